/*
 * Fades entities and checks that the change lands on private copies of their materials, leaving
 * the shared materials as they were. SubEntityMaterialInstance handles one sub-entity, and
 * EntityTransparency holds one such instance for each sub-entity of an entity. The test materials
 * and the mesh stay in the engine from one test to the next and are built only once, while the
 * fixture makes a new entity for each test. An instance puts the original material back when it is
 * destroyed, so it must go before its entity does; the local variables and inner blocks here see
 * to that.
 */
#include "board/EntityTransparency.h"

#include "support/TestEngine.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <gtest/gtest.h>

namespace
{
const std::string kGroup = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;

/// Two techniques of two passes each, every pass with its own colours.
Ogre::MaterialPtr sharedMaterial(const std::string& name)
{
    auto& materials = Ogre::MaterialManager::getSingleton();
    // The engine outlives a single test, and creating a second material under the same name and
    // group would throw.
    if (materials.resourceExists(name, kGroup))
        return materials.getByName(name, kGroup);
    Ogre::MaterialPtr m = materials.create(name, kGroup);
    // A newly created material already has one technique with one pass, so only the second pass
    // has to be added here. The other technique starts empty and gets both of its passes below.
    m->getTechnique(0)->getPass(0)->setDiffuse(0.8f, 0.6f, 0.4f, 1.0f);
    m->getTechnique(0)->getPass(0)->setAmbient(0.3f, 0.2f, 0.1f);
    Ogre::Pass* second = m->getTechnique(0)->createPass();
    // Alpha differs between passes so that a fade has to scale each pass's own value: a
    // transparency of 0.25 turns this 0.5 into 0.375, not 0.75.
    second->setDiffuse(0.2f, 0.4f, 0.6f, 0.5f);
    second->setAmbient(0.5f, 0.5f, 0.5f);
    Ogre::Technique* other = m->createTechnique();
    other->createPass()->setDiffuse(1.0f, 1.0f, 1.0f, 0.8f);
    other->createPass()->setDiffuse(0.1f, 0.2f, 0.3f, 1.0f);
    return m;
}

/// A mesh of two quads, one sub-mesh each, so an entity has two sub-entities.
void ensureTwoPartMesh()
{
    if (Ogre::MeshManager::getSingleton().resourceExists("TwoParts.mesh", kGroup))
        return;
    Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
    Ogre::ManualObject* object = scene->createManualObject("TwoPartsBuilder");
    for (int part = 0; part < 2; ++part)
    {
        // Each begin() and end() pair becomes one sub-mesh with its own material. Vertex numbers
        // start again at 0 in each section, so both can use triangle(0, 1, 2).
        object->begin(part == 0 ? "TestSharedA" : "TestSharedB", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
        float x = part * 2.0f;
        object->position(x, 0, 0);
        object->position(x + 1, 0, 0);
        object->position(x + 1, 1, 0);
        object->triangle(0, 1, 2);
        object->end();
    }
    object->convertToMesh("TwoParts.mesh", kGroup);
    // The mesh has its own copy of the geometry by now, so the builder object is no longer needed.
    scene->destroyManualObject(object);
}

class MaterialInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mScene = TestEngine::get().sceneMgr();
        // The materials come first because the mesh sections name them, and the mesh before the
        // entity that is made from it.
        sharedMaterial("TestSharedA");
        sharedMaterial("TestSharedB");
        ensureTwoPartMesh();
        mEntity = mScene->createEntity("TransparencyTestEntity", "TwoParts.mesh");
    }
    // The entity's name is the same in each test, so leaving it in the scene would make the next
    // createEntity() throw.
    void TearDown() override { mScene->destroyEntity(mEntity); }

    Ogre::SceneManager* mScene = nullptr;
    Ogre::Entity* mEntity = nullptr;
};

bool materialExists(const std::string& name)
{
    return Ogre::MaterialManager::getSingleton().resourceExists(name, kGroup);
}
}

TEST_F(MaterialInstanceTest, OpaqueNeedsNoCopy)
{
    SubEntityMaterialInstance instance(mEntity->getSubEntity(0));
    instance.setTransparency(0.0f);
    // A negative transparency counts as 0, so it makes no copy either.
    instance.setTransparency(-0.5f);
    EXPECT_FALSE(instance.getCopy());
    EXPECT_EQ(0.0f, instance.getTransparency());
    EXPECT_EQ("TestSharedA", mEntity->getSubEntity(0)->getMaterialName());
}

TEST_F(MaterialInstanceTest, TransparencyColoursACopyOfEveryPass)
{
    // Names are kept instead of material pointers: they can be looked up after the block has ended
    // and do not keep a copy alive.
    std::vector<std::string> copies;
    {
        EntityTransparency transparency(mEntity);
        ASSERT_EQ(2u, transparency.getInstanceCount());
        // Set before the first fade, while there is no copy yet, so the blending has to be
        // remembered and applied when the copy is made.
        transparency.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        transparency.setTransparency(0.25f);

        Ogre::MaterialPtr copy = transparency.getInstance(0)->getCopy();
        ASSERT_TRUE(copy);
        copies.push_back(copy->getName());
        copies.push_back(transparency.getInstance(1)->getCopy()->getName());
        EXPECT_EQ(copy->getName(), mEntity->getSubEntity(0)->getMaterialName());
        // The copy's name begins with the name of the material it came from.
        EXPECT_EQ(0, copy->getName().find("TestSharedA"));
        Ogre::MaterialPtr shared = Ogre::MaterialManager::getSingleton().getByName("TestSharedA", kGroup);
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < 2; ++p)
            {
                Ogre::Pass* pass = copy->getTechnique(t)->getPass(p);
                Ogre::Pass* original = shared->getTechnique(t)->getPass(p);
                Ogre::ColourValue d = original->getDiffuse();
                // Opacity is 1 - 0.25 = 0.75, multiplied by the pass's own alpha: 1.0, 0.5, 0.8
                // and 1.0 become 0.75, 0.375, 0.6 and 0.75. Both 0.25 and 0.75 are exact as
                // floats, so a plain comparison works.
                EXPECT_EQ(Ogre::ColourValue(d.r, d.g, d.b, 0.75f * d.a), pass->getDiffuse()) << t << "/" << p;
                EXPECT_EQ(original->getAmbient(), pass->getAmbient());
                // A see-through surface that wrote depth would hide things drawn later behind it.
                EXPECT_FALSE(pass->getDepthWriteEnabled());
                EXPECT_EQ(Ogre::SBF_SOURCE_ALPHA, pass->getSourceBlendFactor());
                EXPECT_EQ(Ogre::SBF_ONE_MINUS_SOURCE_ALPHA, pass->getDestBlendFactor());
                // The shared material is never touched.
                EXPECT_TRUE(original->getDepthWriteEnabled());
            }

        // Beyond 1 counts as 1: alpha 0 on every pass.
        transparency.setTransparency(1.7f);
        EXPECT_EQ(1.0f, transparency.getTransparency());
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < 2; ++p)
                EXPECT_EQ(0.0f, copy->getTechnique(t)->getPass(p)->getDiffuse().a);

        // Back to opaque: the shared material shows, the copy stays for later.
        transparency.setTransparency(0.0f);
        EXPECT_EQ("TestSharedA", mEntity->getSubEntity(0)->getMaterialName());
        EXPECT_EQ("TestSharedB", mEntity->getSubEntity(1)->getMaterialName());
        EXPECT_TRUE(materialExists(copies[0]));
        transparency.setTransparency(0.5f);
        // The same name as before shows that the kept copy is used again and no new one was made.
        EXPECT_EQ(copies[0], mEntity->getSubEntity(0)->getMaterialName());
    }
    // Gone with the object: the copies, and the sub-entities show their own again.
    EXPECT_FALSE(materialExists(copies[0]));
    EXPECT_FALSE(materialExists(copies[1]));
    EXPECT_EQ("TestSharedA", mEntity->getSubEntity(0)->getMaterialName());
    EXPECT_EQ("TestSharedB", mEntity->getSubEntity(1)->getMaterialName());
}

TEST_F(MaterialInstanceTest, AddedLightFadesByDarkening)
{
    SubEntityMaterialInstance instance(mEntity->getSubEntity(0));
    instance.setSceneBlending(Ogre::SBT_ADD);
    instance.setTransparency(0.5f);
    Ogre::Pass* pass = instance.getCopy()->getTechnique(0)->getPass(0);
    // Added light ignores alpha, since both blend factors are one, so the colour itself is scaled
    // by 1 - 0.5: 0.8, 0.6 and 0.4 become 0.4, 0.3 and 0.2. Alpha stays at 1, and ambient turns
    // fully black instead of being halved.
    EXPECT_FLOAT_EQ(0.4f, pass->getDiffuse().r);
    EXPECT_FLOAT_EQ(0.3f, pass->getDiffuse().g);
    EXPECT_FLOAT_EQ(0.2f, pass->getDiffuse().b);
    EXPECT_FLOAT_EQ(1.0f, pass->getDiffuse().a);
    EXPECT_EQ(Ogre::ColourValue::Black, pass->getAmbient());
    EXPECT_EQ(Ogre::SBF_ONE, pass->getSourceBlendFactor());
    EXPECT_EQ(Ogre::SBF_ONE, pass->getDestBlendFactor());

    // Changing the blending later reaches the copy too.
    instance.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // Read through the pass pointer fetched earlier, so the existing copy must be changed in
    // place; replacing it would leave this pointer dangling.
    EXPECT_EQ(Ogre::SBF_SOURCE_ALPHA, pass->getSourceBlendFactor());
}

TEST_F(MaterialInstanceTest, InstancesOfOneMaterialGetTheirOwnCopies)
{
    Ogre::Entity* other = mScene->createEntity("TransparencyTestEntity2", "TwoParts.mesh");
    {
        SubEntityMaterialInstance a(mEntity->getSubEntity(0));
        // Both sub-entities use TestSharedA, so a copy name built from the material's name alone
        // would clash.
        SubEntityMaterialInstance b(other->getSubEntity(0));
        a.setTransparency(0.5f);
        b.setTransparency(0.5f);
        ASSERT_TRUE(a.getCopy() && b.getCopy());
        EXPECT_NE(a.getCopy()->getName(), b.getCopy()->getName());
    }
    // Comes after the block, when the instance on this entity has already restored its material.
    mScene->destroyEntity(other);
}

TEST_F(MaterialInstanceTest, AnotherMaterialKeepsTheTransparency)
{
    EntityTransparency transparency(mEntity);
    transparency.setTransparency(0.6f);
    std::string oldCopy = transparency.getInstance(0)->getCopy()->getName();
    transparency.setMaterialName("TestSharedB");
    // Changing the material removes the old copy from the manager. Since the transparency of 0.6
    // still holds, a copy of the new material takes its place at once, without another
    // setTransparency().
    EXPECT_FALSE(materialExists(oldCopy));
    Ogre::MaterialPtr copy = transparency.getInstance(0)->getCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(0, copy->getName().find("TestSharedB"));
    EXPECT_EQ(copy->getName(), mEntity->getSubEntity(0)->getMaterialName());
    // 1 - 0.6 = 0.4, times the pass's alpha of 1. As 0.6 is not exact in a float, the comparison
    // allows for rounding.
    EXPECT_FLOAT_EQ(0.4f, copy->getTechnique(0)->getPass(0)->getDiffuse().a);
}
