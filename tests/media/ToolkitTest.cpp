// What the media generators share: noise that tiles where the scenery's walls
// stack, meshes written in the layout the game's materials expect, and
// pictures whose failure to write names the file.
#include "Canvas.h"
#include "Media.h"
#include "MeshBuilder.h"
#include "Noise.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <OgreMeshSerializer.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace
{
// Checks the generators' building blocks by their results: noise is sampled at points whole
// periods apart, a canvas is told to write into a missing folder, and small meshes make a round
// trip through a file. For the meshes, MeshBuilder builds, Media saves, and reload() reads the
// file back with Ogre's own serializer, so the checks see what was written and not what was in
// memory. The helper here sets up the noise options for the first two tests.
NoiseOptions periodic(NoiseOptions::Hash hash, int periodY)
{
    NoiseOptions options;
    options.hash = hash;
    options.periodY = periodY;
    options.octaveSeedStep = 101;
    return options;
}

TEST(ToolkitNoise, StaysInRangeAndTilesInYWithEveryOctave)
{
    for (NoiseOptions::Hash hash : {NoiseOptions::Murmur2, NoiseOptions::Murmur3})
    {
        const int period = 18;
        Noise noise(7, periodic(hash, period));
        // Each starts at the far end of the allowed range, so samples within it pull both towards
        // the true extremes.
        float lowest = 1, highest = -1;
        for (int i = 0; i < 400; ++i)
        {
            // The steps avoid whole numbers, and y runs from -40 to about 171, so negative
            // coordinates and more than eleven periods are covered.
            float x = i * 0.37f, y = i * 0.53f - 40.0f, z = i * 0.11f;
            float v = noise.fractal(x, y, z, 3);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            // Three octaves are summed here, so the sum repeats only if every octave fits the
            // period.
            EXPECT_NEAR(v, noise.fractal(x, y + period, z, 3), 1e-4f) << "hash " << hash << " at y " << y;
            EXPECT_NEAR(noise.at(x, y, z), noise.at(x, y - 2 * period, z), 1e-4f) << "hash " << hash;
        }
        EXPECT_GE(lowest, -1.0f);
        EXPECT_LE(highest, 1.0f);
        // A constant would pass all the checks above; this one demands real variation.
        EXPECT_GT(highest - lowest, 0.5f) << "noise that hardly varies, hash " << hash;
    }
}

TEST(ToolkitNoise, TheTwoHashesAreUnrelatedFamilies)
{
    // Both use seed 11, so a difference has to come from the options and not from the seed.
    Noise a(11), b(11, periodic(NoiseOptions::Murmur3, 0));
    int same = 0;
    // Each comparison adds 0 or 1. Up to four near-equal values in a hundred pass as chance.
    for (int i = 0; i < 100; ++i)
        same += std::fabs(a.at(i * 0.7f, i * 0.3f, 1.5f) - b.at(i * 0.7f, i * 0.3f, 1.5f)) < 1e-3f;
    EXPECT_LT(same, 5);
}

TEST(ToolkitCanvas, APictureItCannotWriteNamesTheFile)
{
    Canvas canvas(8, 8);
    canvas.fill(Rgba{1, 0, 0});
    const std::string path = TestEngine::scratchDir("toolkit_canvas") + "/no/such/folder/red.png";
    try
    {
        canvas.writePng(path);
        // Reached only if writePng returns without throwing. An exception of another type is not
        // caught below and fails the test as well.
        FAIL() << "wrote " << path;
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

/// The mesh as the game loads it from the file `media` wrote.
Ogre::MeshPtr reload(const std::string& path, const std::string& name)
{
    Ogre::MeshPtr mesh = createManualMesh(name);
    // Allocated with Ogre's own macro because the data stream below takes ownership, by its last
    // argument, and frees it with the matching Ogre call. A plain new would not match.
    std::ifstream* in = OGRE_NEW_T(std::ifstream, Ogre::MEMCATEGORY_GENERAL)(path.c_str(), std::ios::binary);
    Ogre::DataStreamPtr stream(OGRE_NEW Ogre::FileStreamDataStream(path, in, true));
    Ogre::MeshSerializer().importMesh(stream, mesh.get());
    return mesh;
}

// One layout and the two semantics to look for. The coloured layout has only one element besides
// the position, so its case names the diffuse colour twice.
struct LayoutCase
{
    MeshBuilder::Layout layout;
    const char* name;
    Ogre::VertexElementSemantic second; // besides the position
    Ogre::VertexElementSemantic third;
};

TEST(ToolkitMeshBuilder, WritesEachLayoutWithItsStreamsAndTightBounds)
{
    TestEngine::get();
    Media media(TestEngine::scratchDir("toolkit_meshes"));
    for (const LayoutCase& c : {LayoutCase{MeshBuilder::Layout::Textured, "toolkit_textured.mesh", Ogre::VES_NORMAL,
                                           Ogre::VES_TEXTURE_COORDINATES},
                                LayoutCase{MeshBuilder::Layout::Coloured, "toolkit_coloured.mesh", Ogre::VES_DIFFUSE,
                                           Ogre::VES_DIFFUSE}})
    {
        MeshBuilder mb(c.name, c.layout);
        mb.setMaterial("ToolkitTest/Material");
        // Moves the corners (0,0,0), (1,0,0) and (0,1,0) by (1,2,3), which gives the bounds
        // (1,2,3) to (2,3,3) expected below. Both have z 3, so any padding would show.
        mb.setTransform(Ogre::Vector3(1, 2, 3));
        const Ogre::ColourValue red(1, 0, 0);
        Ogre::uint32 a, b, d;
        if (c.layout == MeshBuilder::Layout::Textured)
        {
            a = mb.vertex({0, 0, 0}, Ogre::Vector3::UNIT_Z, {0, 0});
            b = mb.vertex({1, 0, 0}, Ogre::Vector3::UNIT_Z, {1, 0});
            d = mb.vertex({0, 1, 0}, Ogre::Vector3::UNIT_Z, {0, 1});
        }
        else
        {
            a = mb.vertex({0, 0, 0}, red);
            b = mb.vertex({1, 0, 0}, red);
            d = mb.vertex({0, 1, 0}, red);
        }
        // This order runs anticlockwise seen from +z, the side the normals point to.
        mb.triangle(a, b, d);
        media.saveMesh(mb.build());
        media.verify();

        // One Media serves both cases, so the file just saved is the last in its list. The prefix
        // gives the mesh read back a name of its own.
        Ogre::MeshPtr mesh = reload(media.files().back(), std::string("reloaded_") + c.name);
        // An ASSERT, since the next line fetches submesh 0.
        ASSERT_EQ(mesh->getNumSubMeshes(), 1u) << c.name;
        Ogre::SubMesh* sub = mesh->getSubMesh(0);
        EXPECT_EQ(sub->getMaterialName(), "ToolkitTest/Material") << c.name;
        EXPECT_EQ(sub->indexData->indexCount, 3u) << c.name;
        const Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        EXPECT_EQ(decl->findElementBySemantic(Ogre::VES_POSITION)->getSource(), 0) << c.name;
        ASSERT_TRUE(decl->findElementBySemantic(c.second)) << c.name;
        ASSERT_TRUE(decl->findElementBySemantic(c.third)) << c.name;
        // The exact count catches an element too many, which the searches above would miss.
        EXPECT_EQ(decl->getElementCount(), c.layout == MeshBuilder::Layout::Textured ? 3u : 2u) << c.name;
        EXPECT_EQ(mesh->getBounds().getMinimum(), Ogre::Vector3(1, 2, 3)) << c.name;
        EXPECT_EQ(mesh->getBounds().getMaximum(), Ogre::Vector3(2, 3, 3)) << c.name;
    }
}
}
