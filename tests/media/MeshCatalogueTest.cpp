// Every generated mesh loads through the engine with the size, origin,
// materials and animations the game relies on.
#include "MeshBounds.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
// One brick mesh with an outer and an inner limit: no vertex may lie outside min and max, and each
// side must come within fill of them. A small fill asks for a full cell, a larger one lets the
// model stand clear of its cell.
struct BoxCase
{
    const char* mesh;
    Ogre::Vector3 min, max; // the vertices must lie inside
    float fill;             // and reach this close to the box on every side
};

class BrickBounds : public ::testing::TestWithParam<BoxCase>
{
};

// Each axis is held from both sides. For rock.mesh, with a fill of 0.07, the lowest vertex must
// lie between -0.5001 and -0.43 and the highest between 0.43 and 0.5001. The 1e-4 only absorbs
// rounding in the stored floats.
TEST_P(BrickBounds, FillTheirCellCentredOnTheOrigin)
{
    const BoxCase& c = GetParam();
    Ogre::MeshPtr mesh = loadMesh(c.mesh);
    Ogre::AxisAlignedBox box = vertexBounds(mesh);
    for (int axis = 0; axis < 3; ++axis)
    {
        EXPECT_GE(box.getMinimum()[axis], c.min[axis] - 1e-4f) << c.mesh << " axis " << axis;
        EXPECT_LE(box.getMaximum()[axis], c.max[axis] + 1e-4f) << c.mesh << " axis " << axis;
        EXPECT_LE(box.getMinimum()[axis], c.min[axis] + c.fill) << c.mesh << " axis " << axis;
        EXPECT_GE(box.getMaximum()[axis], c.max[axis] - c.fill) << c.mesh << " axis " << axis;
    }
    // The mesh's own bounds are stored apart from its vertices, so they could be too small even
    // when the vertices are right; the engine would then cull a brick that is still in view.
    EXPECT_TRUE(mesh->getBounds().contains(box)) << c.mesh;
}

// Half the edge of a cell, so a cell is one unit wide. Vector3(kCell) puts the same value on all
// three axes; endsupercube.mesh spans nine cells along x, from -4.5 to 4.5.
const float kCell = 0.5f;
INSTANTIATE_TEST_SUITE_P(
    Bricks, BrickBounds,
    ::testing::Values(BoxCase{"cube.mesh", Ogre::Vector3(-kCell), Ogre::Vector3(kCell), 0.001f},
                      BoxCase{"fijo.mesh", Ogre::Vector3(-kCell), Ogre::Vector3(kCell), 0.001f},
                      BoxCase{"rock.mesh", Ogre::Vector3(-kCell), Ogre::Vector3(kCell), 0.07f},
                      // The capsule and the heart stand in their cell with room around.
                      BoxCase{"O2.mesh", Ogre::Vector3(-kCell), Ogre::Vector3(kCell), 0.26f},
                      BoxCase{"corazon.mesh", Ogre::Vector3(-kCell, -kCell, -0.25f),
                              Ogre::Vector3(kCell, kCell, 0.25f), 0.12f},
                      BoxCase{"endsupercube.mesh", Ogre::Vector3(-4.5f, -kCell, -kCell),
                              Ogre::Vector3(4.5f, kCell, kCell), 0.001f}));

TEST(MeshCatalogue, BrickMeshesAreSinglePartAndCheapToDrawByTheHundred)
{
    for (const char* name : {"cube.mesh", "rock.mesh", "fijo.mesh", "O2.mesh", "corazon.mesh", "endsupercube.mesh"})
    {
        Ogre::MeshPtr mesh = loadMesh(name);
        // One part: a brick's material is set on the whole entity.
        EXPECT_EQ(mesh->getNumSubMeshes(), 1u) << name;
        // Three indices make a triangle only in a triangle list, so the count relies on the meshes
        // being stored that way. The lower limit is strict because a plain box already has 12
        // triangles: a brick must have more shape than that.
        size_t triangles = mesh->getSubMesh(0)->indexData->indexCount / 3;
        EXPECT_LE(triangles, 1500u) << name;
        EXPECT_GT(triangles, 12u) << name;
    }
}

TEST(MeshCatalogue, BricksThatFallShareOneBoneThatShakes)
{
    // One bone under every vertex: the rest pose is the model as drawn, and
    // the rocked model stays within the bounds the engine culls by.
    for (const char* name : {"cube.mesh", "rock.mesh", "O2.mesh", "corazon.mesh"})
    {
        Ogre::MeshPtr mesh = loadMesh(name);
        // Asserted, not expected: the lines below use the skeleton and would have none to work on.
        // A failure here ends the test, so the names later in the list go unchecked.
        ASSERT_TRUE(mesh->hasSkeleton()) << name;
        EXPECT_EQ("brick.skeleton", mesh->getSkeletonName()) << name;
        const Ogre::SkeletonPtr& skeleton = mesh->getSkeleton();
        EXPECT_EQ(1u, skeleton->getNumBones()) << name;
        ASSERT_TRUE(skeleton->hasAnimation("Shake")) << name;
        EXPECT_NEAR(0.09f, skeleton->getAnimation("Shake")->getLength(), 1e-4f);
        // The eight corners stand for all the vertices. Both the vertex box and the mesh bounds
        // are boxes, so if the rolled corners lie within the bounds, everything between them does
        // too.
        const Ogre::AxisAlignedBox::Corners corners = vertexBounds(mesh).getAllCorners();
        // These are radians about z, unrelated to the 0.09 seconds of the animation's length
        // above. Rolling a corner at (0.5, 0.5) carries one coordinate out to about 0.543, so a
        // full-cell brick needs bounds with a margin beyond 0.5.
        for (float roll : {-0.09f, 0.09f})
            for (int i = 0; i < 8; ++i)
            {
                Ogre::Vector3 p = Ogre::Quaternion(Ogre::Radian(roll), Ogre::Vector3::UNIT_Z) * corners[i];
                EXPECT_TRUE(mesh->getBounds().contains(p)) << name << " rolled " << roll << " corner " << i;
            }
    }
    for (const char* name : {"fijo.mesh", "endsupercube.mesh"})
        EXPECT_FALSE(loadMesh(name)->hasSkeleton()) << name << " never shakes";
}

TEST(MeshCatalogue, EndFloorIsAWidePlatformTopAtHalfAUnit)
{
    Ogre::MeshPtr mesh = loadMesh("finalbase.mesh");
    Ogre::AxisAlignedBox box = vertexBounds(mesh);
    EXPECT_LE(box.getMinimum().x, -4.5f);
    EXPECT_GE(box.getMaximum().x, 4.5f);
    EXPECT_NEAR(box.getMinimum().y, -0.5f, 1e-3f);
    // The platform part (first) tops out where the player's feet land.
    Ogre::MeshPtr platform = mesh;
    // Only part 0 is measured, as the box above takes in every part and its top could belong to
    // another one. The part must have its own vertex data: with shared vertices this pointer would
    // be null.
    Ogre::SubMesh* top = platform->getSubMesh(0);
    Ogre::VertexData* data = top->vertexData;
    const Ogre::VertexElement* pos = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(pos->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Starts far below the floor, so that the first vertex replaces it.
    float highest = -100.0f;
    for (size_t i = 0; i < data->vertexCount; ++i)
    {
        float* p = nullptr;
        pos->baseVertexPointerToElement(static_cast<unsigned char*>(lock.pData) + i * buffer->getVertexSize(), &p);
        highest = std::max(highest, p[1]);
    }
    EXPECT_NEAR(highest, 0.5f, 1e-3f);
}

TEST(MeshCatalogue, EveryNamedMaterialLoadsWithItsPictures)
{
    // No mesh is loaded here, so the engine has to be started by hand before the material manager
    // is used.
    TestEngine::get();
    const char* names[] = {"verde", "rojo", "azul", "amarillo", "roca", "roca2", "roca3", "roca4", "O2",
                           "corazon", "fijo", "endsupercube", "finalbase", "finalbase_deco"};
    for (const char* name : names)
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
        ASSERT_TRUE(m) << name;
        // Loading compiles the material. Until then Ogre counts no supported technique, and the
        // check below would fail for a good material.
        m->load();
        ASSERT_GT(m->getNumSupportedTechniques(), 0u) << name;
        for (Ogre::Pass* pass : m->getBestTechnique()->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
            {
                const Ogre::TexturePtr& tex = unit->_getTexturePtr();
                ASSERT_TRUE(tex) << name << " " << unit->getTextureName();
                EXPECT_TRUE(tex->isLoaded()) << name << " " << unit->getTextureName();
                // Being loaded is not enough, since Ogre can put a tiny warning texture in place
                // of a picture it cannot find. The width tells a real picture from that.
                EXPECT_GT(tex->getWidth(), 8u) << name << " " << unit->getTextureName();
            }
    }
}

TEST(MeshCatalogue, FadingMaterialsAreOnePassWithLighting)
{
    // A fading brick lowers the diffuse alpha of its copy's passes: that only
    // shows through lighting, on every pass there is.
    TestEngine::get();
    for (const char* name : {"verde", "rojo", "azul", "amarillo", "roca", "roca2", "roca3", "roca4", "O2", "corazon",
                             "fijo", "endsupercube", "corazon"})
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
        ASSERT_TRUE(m) << name;
        // With exactly one technique and one pass, the lighting check on pass 0 covers the whole
        // material. A second pass would need its own check.
        ASSERT_EQ(m->getNumTechniques(), 1u) << name;
        ASSERT_EQ(m->getTechnique(0)->getNumPasses(), 1u) << name;
        EXPECT_TRUE(m->getTechnique(0)->getPass(0)->getLightingEnabled()) << name;
    }
}
}
