/*
 * Builds closed solids, such as boxes, ellipsoids, turned profiles, tubes and extruded outlines,
 * as vertices and triangles in a MeshBuilder. Each shape notes the builder's current vertex mark,
 * adds rows of vertices and then joins neighbouring rows by indices counted from that mark, so
 * shapes can be added one after another to the same mesh. Triangles wind counter-clockwise seen
 * from outside. Vertices are repeated wherever the texture has a seam or the surface a hard edge.
 * Flat outlines may come in either direction and are first put in counter-clockwise order.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const float kPi = 3.14159265358979f;

// Positions along one axis of a rounded box: the rounding, the flat middle, the rounding.
std::vector<float> boxSteps(float half, float radius, int bevelSteps, int flatSteps)
{
    std::vector<float> steps;
    float flat = std::max(0.0f, half - radius);
    // Each loop stops before the value with which the next one starts, so no position comes twice.
    // With half 0.5, radius 0.1, two bevel steps and one flat step the result is -0.5, -0.45,
    // -0.4, 0.4, 0.45, 0.5. If the radius takes up the whole half, the flat part is left out.
    for (int i = 0; i < bevelSteps; ++i)
        steps.push_back(-half + (half - flat) * float(i) / float(bevelSteps));
    if (flat > 1e-5f)
        for (int i = 0; i < flatSteps; ++i)
            steps.push_back(-flat + 2.0f * flat * float(i) / float(flatSteps));
    for (int i = 0; i <= bevelSteps; ++i)
        steps.push_back(flat + (half - flat) * float(i) / float(bevelSteps));
    return steps;
}

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// last corner is joined to the first by the modulo.
float signedArea(const std::vector<Vector2>& poly)
{
    float a = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i)
    {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// Expects a, b, c counter-clockwise. A point exactly on an edge counts as outside, so it does not
// stop an ear from being cut.
bool insideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c)
{
    auto side = [](const Vector2& u, const Vector2& v, const Vector2& w) {
        return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
    };
    return side(a, b, p) > 0 && side(b, c, p) > 0 && side(c, a, p) > 0;
}

// Ear clipping of a simple counter-clockwise polygon; returns index triples.
std::vector<int> triangulate(const std::vector<Vector2>& poly)
{
    std::vector<int> left(poly.size());
    for (size_t i = 0; i < poly.size(); ++i)
        left[i] = int(i);
    std::vector<int> out;
    // Each round cuts one corner or leaves the loop, so this bound is only a backstop against
    // running on.
    int guard = int(poly.size() * poly.size()) + 10;
    while (left.size() > 3 && guard-- > 0)
    {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i)
        {
            int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const Vector2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
            // A corner that bends inwards or lies on a straight line is no ear.
            if ((b - a).crossProduct(c - b) <= 0)
                continue;
            bool empty = true;
            for (int j : left)
                if (j != ia && j != ib && j != ic && insideTriangle(poly[j], a, b, c))
                    empty = false;
            if (!empty)
                continue;
            // The ear's tip goes and its two neighbours become adjacent. For a square 0, 1, 2, 3
            // the first ear is (3, 0, 1), and the remaining 1, 2, 3 form the last triangle.
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        // With no ear left to cut, the triangles found so far are returned without a final one.
        if (!clipped)
            break;
    }
    if (left.size() == 3)
        out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

// Moves each corner inwards so that both of its edges shift by the distance. Expects
// counter-clockwise order, as the normals (e.y, -e.x) point outwards only then.
std::vector<Vector2> inset(const std::vector<Vector2>& poly, float distance)
{
    std::vector<Vector2> out;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
    {
        Vector2 prev = poly[(i + n - 1) % n], p = poly[i], next = poly[(i + 1) % n];
        Vector2 e1 = (p - prev).normalisedCopy(), e2 = (next - p).normalisedCopy();
        Vector2 n1(e1.y, -e1.x), n2(e2.y, -e2.x);
        Vector2 m = (n1 + n2).normalisedCopy();
        // A corner has to move further than its edges: at a right angle the dot product is 0.707,
        // so a distance of 0.1 becomes 0.141 along the diagonal. The floor of 0.3 limits the move
        // at sharp corners to about 3.3 times the distance.
        float len = distance / std::max(0.3f, m.dotProduct(n1));
        out.push_back(p - m * len);
    }
    return out;
}
}

namespace Shapes
{
void roundedBox(MeshBuilder& mb, const Vector3& half, float radius, int bevelSteps, int flatSteps,
                const Displace& displace)
{
    struct Face
    {
        Vector3 n, r, u;
    };
    // In each row r cross u gives n, so one order of corners in the quads below faces outwards on
    // all six sides.
    const Face faces[6] = {
        {Vector3::UNIT_Z, Vector3::UNIT_X, Vector3::UNIT_Y},
        {Vector3::NEGATIVE_UNIT_Z, Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y},
        {Vector3::UNIT_X, Vector3::NEGATIVE_UNIT_Z, Vector3::UNIT_Y},
        {Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Z, Vector3::UNIT_Y},
        {Vector3::UNIT_Y, Vector3::UNIT_X, Vector3::NEGATIVE_UNIT_Z},
        {Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_X, Vector3::UNIT_Z},
    };
    // The box shrunk by the radius; the surface lies at that distance around it. The radius must
    // be above 0, or a grid point and its nearest point in here coincide and give no direction.
    Vector3 inner(std::max(0.0f, half.x - radius), std::max(0.0f, half.y - radius), std::max(0.0f, half.z - radius));
    Ogre::uint32 first = mb.mark();
    for (const Face& f : faces)
    {
        auto extent = [&](const Vector3& axis) { return std::abs(axis.dotProduct(half)); };
        float hr = extent(f.r), hu = extent(f.u), hn = extent(f.n);
        std::vector<float> rs = boxSteps(hr, radius, bevelSteps, flatSteps);
        std::vector<float> us = boxSteps(hu, radius, bevelSteps, flatSteps);
        Ogre::uint32 base = mb.mark();
        for (float b : us)
            for (float a : rs)
            {
                Vector3 p = f.n * hn + f.r * a + f.u * b;
                // The grid point on the sharp box is moved to the rounded one. With half 0.5 and
                // radius 0.1, a face's middle stays at 0.5, while the corner (0.5, 0.5, 0.5) has
                // its core at 0.4 on each axis and ends at about 0.458.
                Vector3 core(std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                             std::clamp(p.z, -inner.z, inner.z));
                Vector3 dir = (p - core).normalisedCopy();
                Vector3 pos = core + dir * radius;
                // Neighbouring faces reach the same position and direction along their common
                // edge, so a displacement that depends on these alone opens no gap there.
                if (displace)
                    pos += dir * displace(pos, dir);
                mb.vertex(pos, dir, Vector2((a + hr) / (2 * hr), 1.0f - (b + hu) / (2 * hu)));
            }
        Ogre::uint32 w = Ogre::uint32(rs.size());
        for (Ogre::uint32 j = 0; j + 1 < us.size(); ++j)
            for (Ogre::uint32 i = 0; i + 1 < w; ++i)
                mb.quad(base + j * w + i, base + j * w + i + 1, base + (j + 1) * w + i + 1, base + (j + 1) * w + i);
    }
    // The directions used as normals no longer fit once the surface has been moved, so they are
    // worked out again for this box's vertices, from first on.
    if (displace)
        mb.smoothNormals(first);
}

void ellipsoid(MeshBuilder& mb, const Vector3& radii, int rings, int segments)
{
    Ogre::uint32 base = mb.mark();
    for (int i = 0; i <= rings; ++i)
    {
        float theta = kPi * float(i) / float(rings);
        // One column more than there are segments: the last lies on the first but has u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j)
        {
            float phi = 2.0f * kPi * float(j) / float(segments);
            Vector3 unit(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
            Vector3 pos = unit * radii;
            // Dividing by the radii keeps the normal at right angles to a stretched surface, which
            // the direction from the centre would not be. No radius may be 0.
            Vector3 normal(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z);
            mb.vertex(pos, normal.normalisedCopy(), Vector2(float(j) / float(segments), float(i) / float(rings)));
        }
    }
    Ogre::uint32 w = Ogre::uint32(segments + 1);
    for (Ogre::uint32 i = 0; i < Ogre::uint32(rings); ++i)
        for (Ogre::uint32 j = 0; j < Ogre::uint32(segments); ++j)
        {
            Ogre::uint32 a = base + i * w + j, b = base + (i + 1) * w + j;
            // At the poles a whole row falls on one point, so each segment needs a single triangle
            // there and not a quad.
            if (i == 0)
                mb.triangle(a, b, b + 1);
            else if (i + 1 == Ogre::uint32(rings))
                mb.triangle(a, b, a + 1);
            else
                mb.quad(a, b, b + 1, a + 1);
        }
}

void lathe(MeshBuilder& mb, const std::vector<Vector2>& profile, int segments)
{
    size_t n = profile.size();
    auto degenerate = [&](size_t i) { return (profile[i + 1] - profile[i]).squaredLength() < 1e-12f; };
    auto segmentNormal = [&](size_t i) {
        Vector2 t = (profile[i + 1] - profile[i]).normalisedCopy();
        // Points away from the axis when the profile runs from top to bottom: going straight down,
        // t = (0, -1) gives (1, 0).
        return Vector2(-t.y, t.x);
    };
    std::vector<Vector2> normals(n, Vector2::ZERO);
    std::vector<float> along(n, 0.0f);
    for (size_t i = 0; i + 1 < n; ++i)
    {
        along[i + 1] = along[i] + (profile[i + 1] - profile[i]).length();
        // A doubled point adds nothing to the normals, so its first copy keeps the normal of the
        // part above and its second that of the part below, which makes a hard edge. A single
        // point averages both.
        if (degenerate(i))
            continue;
        normals[i] += segmentNormal(i);
        normals[i + 1] += segmentNormal(i);
    }
    float total = std::max(along.back(), 1e-6f);
    Ogre::uint32 base = mb.mark();
    for (size_t i = 0; i < n; ++i)
    {
        Vector2 nn = normals[i].normalisedCopy();
        for (int j = 0; j <= segments; ++j)
        {
            float phi = 2.0f * kPi * float(j) / float(segments);
            float s = std::sin(phi), c = std::cos(phi);
            mb.vertex(Vector3(profile[i].x * s, profile[i].y, profile[i].x * c), Vector3(nn.x * s, nn.y, nn.x * c),
                      Vector2(float(j) / float(segments), along[i] / total));
        }
    }
    Ogre::uint32 w = Ogre::uint32(segments + 1);
    for (size_t i = 0; i + 1 < n; ++i)
    {
        if (degenerate(i))
            continue;
        for (Ogre::uint32 j = 0; j < Ogre::uint32(segments); ++j)
        {
            Ogre::uint32 a = base + Ogre::uint32(i) * w + j, b = a + w;
            // A profile point on the axis stands for a whole row at one place, so the strip beside
            // it closes with triangles.
            if (profile[i].x < 1e-6f)
                mb.triangle(a, b, b + 1);
            else if (profile[i + 1].x < 1e-6f)
                mb.triangle(a, b, a + 1);
            else
                mb.quad(a, b, b + 1, a + 1);
        }
    }
}

void tube(MeshBuilder& mb, const std::vector<Vector3>& path, float radius, int sides, bool closed)
{
    size_t n = path.size();
    std::vector<Vector3> tangents(n), normals(n);
    for (size_t i = 0; i < n; ++i)
    {
        // The direction at a point is taken from its two neighbours. An open path uses the end
        // point itself for the missing one, a closed path wraps round.
        Vector3 prev = (i == 0) ? (closed ? path[n - 1] : path[0]) : path[i - 1];
        Vector3 next = (i + 1 == n) ? (closed ? path[0] : path[n - 1]) : path[i + 1];
        tangents[i] = (next - prev).normalisedCopy();
    }
    // Parallel transport keeps the tube from twisting along the way.
    Vector3 seed = std::abs(tangents[0].y) < 0.9f ? Vector3::UNIT_Y : Vector3::UNIT_X;
    // Any vector not close to the tangent will do as a start; the part along the tangent is
    // removed to set it at right angles.
    normals[0] = (seed - tangents[0] * seed.dotProduct(tangents[0])).normalisedCopy();
    for (size_t i = 1; i < n; ++i)
    {
        Vector3 v = normals[i - 1] - tangents[i] * normals[i - 1].dotProduct(tangents[i]);
        normals[i] = v.normalisedCopy();
    }
    float twist = 0.0f;
    if (closed)
    {
        // After one turn round a closed path the carried normal need not meet the first one. This
        // carries it over the last step and measures the signed angle between them about the first
        // tangent.
        Vector3 back = normals[n - 1] - tangents[0] * normals[n - 1].dotProduct(tangents[0]);
        back.normalise();
        twist = std::atan2(tangents[0].dotProduct(normals[0].crossProduct(back)), normals[0].dotProduct(back));
    }
    // A closed tube repeats its first ring at the end, so that u can reach 1 there.
    size_t rings = closed ? n + 1 : n;
    std::vector<float> along(rings, 0.0f);
    for (size_t i = 1; i < rings; ++i)
        along[i] = along[i - 1] + (path[i % n] - path[i - 1]).length();
    Ogre::uint32 base = mb.mark();
    for (size_t r = 0; r < rings; ++r)
    {
        size_t i = r % n;
        // Spread the closing mismatch over the whole loop.
        float untwist = closed ? -twist * float(r) / float(n) : 0.0f;
        // The last ring reuses the first normal, which already fits. Turning it as well would
        // bring the mismatch back; with a twist of 0.4 and 20 points, ring 1 turns by -0.02 and
        // ring 19 by -0.38.
        if (r == n)
            untwist = 0.0f;
        Vector3 t = tangents[i];
        Vector3 nn = Ogre::Quaternion(Ogre::Radian(untwist), t) * normals[i];
        Vector3 bb = t.crossProduct(nn);
        for (int k = 0; k <= sides; ++k)
        {
            float a = 2.0f * kPi * float(k) / float(sides);
            Vector3 dir = nn * std::cos(a) + bb * std::sin(a);
            // The u coordinate follows the length along the path, so the path must have some
            // length.
            mb.vertex(path[i] + dir * radius, dir, Vector2(along[r] / along.back(), float(k) / float(sides)));
        }
    }
    Ogre::uint32 w = Ogre::uint32(sides + 1);
    for (Ogre::uint32 r = 0; r + 1 < rings; ++r)
        for (Ogre::uint32 k = 0; k < Ogre::uint32(sides); ++k)
        {
            Ogre::uint32 a = base + r * w + k;
            mb.quad(a, a + 1, a + w + 1, a + w);
        }
    if (closed)
        return;
    for (int end = 0; end < 2; ++end)
    {
        size_t i = end == 0 ? 0 : n - 1;
        // The caps face away from the tube at both ends, so the triangles of the first one are
        // wound the other way round.
        Vector3 normal = end == 0 ? -tangents[i] : tangents[i];
        Ogre::uint32 centre = mb.vertex(path[i], normal, Vector2(0.5f, 0.5f));
        Ogre::uint32 ring = mb.mark();
        for (int k = 0; k < sides; ++k)
        {
            // Reuse the ring's positions with the cap's flat normal.
            float a = 2.0f * kPi * float(k) / float(sides);
            Vector3 t = tangents[i], nn = normals[i], bb = t.crossProduct(nn);
            mb.vertex(path[i] + (nn * std::cos(a) + bb * std::sin(a)) * radius, normal, Vector2(0.5f, 0.5f));
        }
        for (Ogre::uint32 k = 0; k < Ogre::uint32(sides); ++k)
        {
            Ogre::uint32 a = ring + k, b = ring + (k + 1) % Ogre::uint32(sides);
            if (end == 0)
                mb.triangle(centre, b, a);
            else
                mb.triangle(centre, a, b);
        }
    }
}

void prism(MeshBuilder& mb, const std::vector<Vector2>& outlineIn, float depth, float bevel, float uvScale)
{
    std::vector<Vector2> outline = outlineIn;
    // The inset, the ear clipping and the outward wall normals all rely on counter-clockwise
    // order.
    if (signedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    size_t n = outline.size();
    std::vector<Vector2> face = bevel > 0 ? inset(outline, bevel) : outline;
    auto uv = [&](const Vector2& p) { return Vector2(0.5f + p.x * uvScale, 0.5f - p.y * uvScale); };
    // The faces lie at zf and the walls end at zs, with the bevel between them: depth 0.2 and
    // bevel 0.03 give 0.1 and 0.07. The bevel must stay below half the depth for the walls to keep
    // any height.
    float zf = depth * 0.5f, zs = depth * 0.5f - bevel;
    std::vector<int> tris = triangulate(face);
    for (int side = 0; side < 2; ++side)
    {
        float s = side == 0 ? 1.0f : -1.0f;
        Ogre::uint32 base = mb.mark();
        for (const Vector2& p : face)
            mb.vertex(Vector3(p.x, p.y, s * zf), Vector3(0, 0, s), uv(p));
        // Both faces share one triangulation; the back one swaps two corners to face the other
        // way.
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
        {
            if (side == 0)
                mb.triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
            else
                mb.triangle(base + tris[t], base + tris[t + 2], base + tris[t + 1]);
        }
    }
    for (size_t i = 0; i < n; ++i)
    {
        size_t j = (i + 1) % n;
        Vector2 e = (outline[j] - outline[i]).normalisedCopy();
        Vector3 out(e.y, -e.x, 0.0f);
        Vector3 a(outline[i].x, outline[i].y, 0), b(outline[j].x, outline[j].y, 0);
        // Each wall has its own four vertices, so that the edges between walls stay sharp.
        Ogre::uint32 w0 = mb.vertex(a + Vector3(0, 0, zs), out, uv(outline[i]));
        Ogre::uint32 w1 = mb.vertex(b + Vector3(0, 0, zs), out, uv(outline[j]));
        Ogre::uint32 w2 = mb.vertex(b - Vector3(0, 0, zs), out, uv(outline[j]));
        Ogre::uint32 w3 = mb.vertex(a - Vector3(0, 0, zs), out, uv(outline[i]));
        mb.quad(w3, w2, w1, w0);
        if (bevel <= 0)
            continue;
        for (int side = 0; side < 2; ++side)
        {
            float s = side == 0 ? 1.0f : -1.0f;
            // The bevel goes in as far as it goes back, so its normal leans halfway between the
            // wall's and the face's.
            Vector3 n2 = (out + Vector3(0, 0, s)).normalisedCopy();
            Vector3 fa(face[i].x, face[i].y, s * zf), fb(face[j].x, face[j].y, s * zf);
            Ogre::uint32 b0 = mb.vertex(a + Vector3(0, 0, s * zs), n2, uv(outline[i]));
            Ogre::uint32 b1 = mb.vertex(b + Vector3(0, 0, s * zs), n2, uv(outline[j]));
            Ogre::uint32 b2 = mb.vertex(fb, n2, uv(face[j]));
            Ogre::uint32 b3 = mb.vertex(fa, n2, uv(face[i]));
            if (side == 0)
                mb.quad(b0, b1, b2, b3);
            else
                mb.quad(b3, b2, b1, b0);
        }
    }
}

void cushion(MeshBuilder& mb, const std::vector<Vector2>& outlineIn, float depth, int rings, float uvScale)
{
    std::vector<Vector2> outline = outlineIn;
    if (signedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    size_t n = outline.size();
    // The height follows the distance to the edge, not the distance to the
    // middle, so that narrow parts (a heart's notch and tip) stay as round as
    // the wide ones instead of folding into creases.
    auto edgeDistance = [&](const Vector2& p) {
        float best = 1e9f;
        for (size_t i = 0; i < n; ++i)
        {
            Vector2 a = outline[i], b = outline[(i + 1) % n], ab = b - a;
            // The clamp keeps the nearest point on the edge itself and not on the line beyond it;
            // the small floor covers an edge of no length.
            float t = std::clamp((p - a).dotProduct(ab) / std::max(ab.squaredLength(), 1e-12f), 0.0f, 1.0f);
            best = std::min(best, (a + ab * t - p).length());
        }
        return best;
    };
    // The origin must lie inside the outline, not on it: its distance to the edge is the divisor
    // in height.
    float reach = edgeDistance(Vector2::ZERO);
    auto height = [&](const Vector2& p) {
        float t = std::min(1.0f, edgeDistance(p) / reach);
        // A quarter circle over that distance: 0 at the edge, about 0.87 of the depth halfway to
        // reach, and the full depth from reach inwards, which matches the centre vertex.
        return depth * std::sqrt(std::max(0.0f, 1.0f - (1.0f - t) * (1.0f - t)));
    };
    Ogre::uint32 first = mb.mark();
    for (int side = 0; side < 2; ++side)
    {
        float s = side == 0 ? 1.0f : -1.0f;
        Ogre::uint32 centre = mb.vertex(Vector3(0, 0, s * depth), Vector3(0, 0, s), Vector2(0.5f, 0.5f));
        Ogre::uint32 base = mb.mark();
        for (int k = 1; k <= rings; ++k)
        {
            // Rings crowd towards the edge, where the surface turns fastest.
            float f = std::sin(0.5f * kPi * float(k) / float(rings));
            for (const Vector2& o : outline)
            {
                // The rings are the outline shrunk towards the origin, so each outline point must
                // be reachable from there in a straight line within the shape. With four rings the
                // factors are about 0.38, 0.71, 0.92 and 1.
                Vector2 p = o * f;
                // The outermost ring is set to exactly 0, so that the front and back halves meet
                // without a gap.
                float z = k == rings ? 0.0f : s * height(p);
                mb.vertex(Vector3(p.x, p.y, z), Vector3(0, 0, s), Vector2(0.5f + p.x * uvScale, 0.5f - p.y * uvScale));
            }
        }
        Ogre::uint32 w = Ogre::uint32(n);
        for (Ogre::uint32 i = 0; i < w; ++i)
        {
            Ogre::uint32 i2 = (i + 1) % w;
            if (side == 0)
                mb.triangle(centre, base + i, base + i2);
            else
                mb.triangle(centre, base + i2, base + i);
            for (Ogre::uint32 k = 0; k + 1 < Ogre::uint32(rings); ++k)
            {
                Ogre::uint32 a = base + k * w + i, b = base + (k + 1) * w + i;
                Ogre::uint32 c = base + (k + 1) * w + i2, d = base + k * w + i2;
                if (side == 0)
                    mb.quad(a, b, c, d);
                else
                    mb.quad(d, c, b, a);
            }
        }
    }
    // The vertices were given plain front and back normals, so the domed ones are worked out here,
    // once both halves exist.
    mb.smoothNormals(first);
}

// Runs counter-clockwise from (radius, 0) and does not repeat the first point, as the outline
// functions close the loop themselves.
std::vector<Vector2> circle(float radius, int points)
{
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i)
    {
        float a = 2.0f * kPi * float(i) / float(points);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}
}
