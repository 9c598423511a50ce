#ifndef DELVORA_TEST_LEVEL_FILES_H
#define DELVORA_TEST_LEVEL_FILES_H

#include "board/LevelLoader.h"

#include <OgreImage.h>

#include <memory>
#include <string>
#include <vector>

/// A board layout written one character a cell, top row first:
/// '.' empty, 'g' green, 'r' red, 'b' blue, 'y' yellow, 'o' rock,
/// 'a' air capsule, 'h' heart, '#' fixed block.
using Layout = std::vector<std::string>;

/// The colour-code pixel of a layout character, as the level images store it.
void layoutPixel(char cell, unsigned char rgba[4]);

/// A level image in memory, one pixel per cell (8-bit RGBA).
Ogre::Image layoutImage(const Layout& layout);

/// A folder of level files made by a test, registered as its own resource
/// group, with a level catalogue reading from it.
class LevelFiles
{
public:
    explicit LevelFiles(const std::string& name);
    ~LevelFiles();

    std::string folder() const { return mFolder; }
    std::string group() const { return mGroup; }

    void writeCatalogue(const std::string& text);
    void writeImage(const std::string& fileName, const Ogre::Image& image);
    void writeLayout(const std::string& fileName, const Layout& layout) { writeImage(fileName, layoutImage(layout)); }

    /// Indexes the files written so far and opens the catalogue "levels.cfg".
    LevelLoader& open();
    LevelLoader* loader() const { return mLoader.get(); }
    void closeLoader() { mLoader.reset(); }

private:
    std::string mFolder;
    std::string mGroup;
    std::unique_ptr<LevelLoader> mLoader;
};

#endif
