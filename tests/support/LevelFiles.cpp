/*
 * Turns character layouts into level images and serves them to a LevelLoader from a scratch
 * folder. Files are written first; open() then builds a resource group over what the folder holds
 * by then.
 */
#include "support/LevelFiles.h"

#include "support/TestEngine.h"
#include "levelgen/LevelCodes.h"

#include <OgreResourceGroupManager.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

void layoutPixel(char cell, unsigned char rgba[4])
{
    if (!cellColour(cell, rgba))
        throw std::invalid_argument(std::string("no level code for '") + cell + "'");
    rgba[3] = 255;
}

Ogre::Image layoutImage(const Layout& layout)
{
    const uint32_t rows = static_cast<uint32_t>(layout.size());
    // The first row sets the width, so no later row may be shorter.
    const uint32_t columns = rows ? static_cast<uint32_t>(layout[0].size()) : 0;
    Ogre::Image image(Ogre::PF_BYTE_RGBA, columns, rows);
    for (uint32_t y = 0; y < rows; ++y)
        for (uint32_t x = 0; x < columns; ++x)
            layoutPixel(layout[y][x], image.getData(x, y));
    return image;
}

LevelFiles::LevelFiles(const std::string& name)
{
    static int counter = 0;
    // The engine comes up first because open() and the destructor use its ResourceGroupManager.
    TestEngine::get();
    mFolder = TestEngine::scratchDir("levels_" + name);
    // The counter keeps groups apart (TestLevels1, TestLevels2) even when two objects are given
    // the same name.
    mGroup = "TestLevels" + std::to_string(++counter);
}

LevelFiles::~LevelFiles()
{
    // The loader goes before the group it reads from.
    mLoader.reset();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceGroupExists(mGroup))
        groups.destroyResourceGroup(mGroup);
}

void LevelFiles::writeCatalogue(const std::string& text) { std::ofstream(mFolder + "/levels.cfg") << text; }

void LevelFiles::writeImage(const std::string& fileName, const Ogre::Image& image)
{
    // The engine's image writer picks its codec from the extension.
    const_cast<Ogre::Image&>(image).save(mFolder + "/" + fileName);
}

LevelLoader& LevelFiles::open()
{
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceGroupExists(mGroup))
        groups.destroyResourceGroup(mGroup);
    groups.createResourceGroup(mGroup);
    groups.addResourceLocation(mFolder, "FileSystem", mGroup);
    groups.initialiseResourceGroup(mGroup);
    // Frees the old loader before the new one is constructed; a reference from an earlier open()
    // is dead from here on.
    mLoader.reset();
    mLoader.reset(new LevelLoader("levels.cfg", mGroup));
    return *mLoader;
}
