#ifndef DELVORA_RULES_BOX_H
#define DELVORA_RULES_BOX_H

/// An axis-aligned box in board units, as the collision probes use it.
struct Box
{
    float minX, minY, minZ;
    float maxX, maxY, maxZ;

    /// The box of one cell around a brick's centre.
    static Box around(float x, float y, float z)
    {
        return {x - 0.5f, y - 0.5f, z - 0.5f, x + 0.5f, y + 0.5f, z + 0.5f};
    }
    float centreX() const { return (maxX + minX) * 0.5f; }
    float centreY() const { return (maxY + minY) * 0.5f; }
    /// Touching boxes meet.
    bool intersects(const Box& b) const
    {
        return !(maxX < b.minX || maxY < b.minY || maxZ < b.minZ || minX > b.maxX || minY > b.maxY ||
                 minZ > b.maxZ);
    }
};

#endif
