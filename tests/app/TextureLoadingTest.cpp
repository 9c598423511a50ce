// Pictures get their mipmaps from the processor, not from a program the
// software renderer would first compile; pictures never minified get none.
#include "app/TextureLoading.h"
#include "support/TestEngine.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

namespace
{
// The material manager keeps the material after the local pointer is gone, so the returned unit
// stays valid; it also means that each test needs material names of its own.
Ogre::TextureUnitState* materialWith(const std::string& name, const std::string& picture, bool mipmapped)
{
    // The engine has to be up before the material manager singleton can be asked for.
    TestEngine::get();
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(name, "General");
    Ogre::TextureUnitState* unit = m->getTechnique(0)->getPass(0)->createTextureUnitState(picture);
    // FO_NONE as the third filter switches mipmapping off for this unit, which is how a picture
    // counts as never minified.
    if (!mipmapped)
        unit->setTextureFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
    return unit;
}

Ogre::MaterialPtr material(const std::string& name) { return Ogre::MaterialManager::getSingleton().getByName(name); }
}

TEST(TextureLoading, PicturesGetTheirWholeMipmapChainFromTheProcessor)
{
    Ogre::TextureUnitState* first = materialWith("Test/MipsFirst", "rock_2.png", true);
    Ogre::TextureUnitState* second = materialWith("Test/MipsSecond", "rock_2.png", true);
    // The result counts the pictures given mipmaps by this call, so a picture already handled for
    // another material adds nothing.
    EXPECT_EQ(1, TextureLoading::prepare(material("Test/MipsFirst")));
    EXPECT_EQ(0, TextureLoading::prepare(material("Test/MipsSecond"))) << "the second unit shares the first's picture";
    material("Test/MipsFirst")->load();
    material("Test/MipsSecond")->load();

    Ogre::TexturePtr texture = first->_getTexturePtr();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, second->_getTexturePtr());
    EXPECT_TRUE(texture->isLoaded());
    EXPECT_EQ(256u, texture->getWidth());
    // The count leaves out the full-size level: 128, 64, 32, 16, 8, 4, 2 and 1 make eight.
    EXPECT_EQ(8u, texture->getNumMipmaps()) << "256 pixels halve eight times down to one";
    EXPECT_EQ(0, texture->getUsage() & Ogre::TU_AUTOMIPMAP) << "the renderer does not build them";
}

TEST(TextureLoading, PicturesThatAreNeverMinifiedLoadWithoutMipmaps)
{
    Ogre::TextureUnitState* unit = materialWith("Test/NoMips", "rock_3.png", false);
    EXPECT_EQ(0, TextureLoading::prepare(material("Test/NoMips")));
    // Checked before load(), so the zero is already on the unit when the texture is loaded.
    EXPECT_EQ(0, unit->getNumMipmaps());
    material("Test/NoMips")->load();
    ASSERT_TRUE(unit->_getTexturePtr());
    EXPECT_EQ(0u, unit->_getTexturePtr()->getNumMipmaps());
}

TEST(TextureLoading, UnitsWithoutAPictureFileAreLeftAlone)
{
    // Mipmapping stays on here, so the zero below comes from the missing file and not from the
    // filter.
    materialWith("Test/NoFile", "no_such_picture.png", true);
    EXPECT_EQ(0, TextureLoading::prepare(material("Test/NoFile")));
}
