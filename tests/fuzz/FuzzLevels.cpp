// Any level catalogue, Adventure level source and level image.
//
// The input is text, then optionally a NUL byte and an image. The text is
// read as a catalogue "levels.cfg" by the game and by the level generator,
// and as a level source by the generator; boards the generator accepts go
// through their level image into the game's level reader and must come out
// cell for cell. The image part is a width and a height (16 bits each, low
// byte first), a pixel format (the top bit allows images past the cell cap)
// and pixels, as the image decoder hands them to the level reader: any size
// up to twice the cell cap, any colour and alpha.

#include "board/LevelLoader.h"
#include "rules/BrickKinds.h"

#include "Layout.h"

#include <OgreDataStream.h>
#include <OgreLogManager.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_levels: %s\n", what);
    std::abort();
}

bool quietLog()
{
    auto* logs = new Ogre::LogManager();
    logs->createLog("fuzz.log", true, false, true); // no file, no console
    return true;
}

Ogre::DataStreamPtr streamOf(std::string& text)
{
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(&text[0], text.size(), false, true));
}

void checkCatalogue(LevelLoader& levels)
{
    const int count = levels.getLevelCount();
    if (count < 0 || levels.getLevelName(count) != "" || levels.getLevelName(-1) != "")
        fail("a level outside the catalogue has a name");
    for (int i = 0; i < count; ++i)
    {
        int found = levels.findLevel(levels.getLevelName(i));
        if (found < 0 || found > i)
            fail("a level's name does not find it");
        levels.selectLevel(i);
        if (levels.getCurrentLevel() != i || levels.getCurrentLevelName() != levels.getLevelName(i))
            fail("selecting a level does not make it current");
        levels.getLongName();
        levels.getLevelSetting(levels.getLevelName(i), "background_scene");
    }
    levels.selectLevel(count - 1);
    levels.nextLevel();
    if (count > 0 && levels.getCurrentLevel() != 0)
        fail("the level after the last is not the first");
    levels.previousLevel();
    if (levels.getCurrentLevel() != count - 1)
        fail("the level before the first is not the last");
}

void checkCells(LevelLoader& levels, int width, int height)
{
    const int rows = levels.getRows(), columns = levels.getColumns();
    if (rows < 0 || columns < 0 || rows > height || columns > width)
        fail("the board is larger than its image");
    if (static_cast<long long>(rows) * columns > LevelLoader::kMaxCells)
        fail("the board has more cells than the cap");
    if ((rows == 0 || columns == 0) && width > 0 && height > 0)
        fail("a level image gave an empty board");
    for (int i = -1; i <= rows * columns; ++i)
    {
        int cell = levels.getCell(i);
        if (cell < BrickEmpty || cell > BrickFixed)
            fail("a cell outside the brick types");
        if ((i < 0 || i == rows * columns) && cell != BrickEmpty)
            fail("a cell outside the board is not empty");
    }
}

/// The generator's boards, written as level images and read by the game.
void checkSources(const std::string& text, LevelLoader& levels)
{
    std::vector<Level> catalogue;
    std::string error;
    std::istringstream asCatalogue(text);
    if (!readCatalogue(asCatalogue, "levels.cfg", catalogue, error) && error.empty())
        fail("the generator refused a catalogue without a reason");

    std::vector<Board> boards;
    std::istringstream asSource(text);
    if (!readBoards(asSource, "level.txt", boards, error))
    {
        if (error.empty())
            fail("the generator refused a level source without a reason");
        return;
    }
    for (const Board& board : boards)
    {
        if (!checkBoard(board, error))
            continue;
        const int rows = static_cast<int>(board.size());
        std::vector<unsigned char> pixels(static_cast<size_t>(rows) * 9 * 3);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 9; ++c)
                if (board[r].size() != 9 || !cellColour(board[r][c], &pixels[(r * 9 + c) * 3]))
                    fail("the generator accepted a row it cannot write");
        Ogre::Image image;
        image.loadDynamicImage(pixels.data(), 9, rows, 1, Ogre::PF_BYTE_RGB);
        levels.loadBoard(image);
        if (static_cast<long long>(rows) * 9 > LevelLoader::kMaxCells)
            continue;
        if (levels.getRows() != rows || levels.getColumns() != 9)
            fail("a generated board read back at another size");
        for (int i = 0; i < rows * 9; ++i)
            if (levels.getCell(i) != BrickKinds::ofLetter(board[i / 9][i % 9])->type)
                fail("a generated board read back with another cell");
    }
}

const Ogre::PixelFormat kFormats[] = {
    Ogre::PF_BYTE_RGBA, Ogre::PF_BYTE_RGB, Ogre::PF_BYTE_L, Ogre::PF_BYTE_LA, Ogre::PF_A8R8G8B8,
    Ogre::PF_SHORT_RGBA, Ogre::PF_FLOAT32_RGBA, Ogre::PF_L16, Ogre::PF_R5G6B5, Ogre::PF_FLOAT16_RGB,
};

void checkImage(const std::uint8_t* data, std::size_t size, LevelLoader& levels)
{
    if (size < 5)
        return;
    int width = data[0] | data[1] << 8, height = data[2] | data[3] << 8;
    Ogre::PixelFormat format = kFormats[(data[4] & 0x7f) % (sizeof kFormats / sizeof kFormats[0])];
    // Images past the cell cap cost a thousand small ones; the top bit of the
    // format byte asks for one, so that they stay a small share of the runs.
    const long long kMostPixels = data[4] & 0x80 ? 2LL * LevelLoader::kMaxCells : 1024;
    data += 5;
    size -= 5;
    if (static_cast<long long>(width) * height > kMostPixels)
        height = static_cast<int>(kMostPixels / width);

    size_t bytes = Ogre::PixelUtil::getMemorySize(width, height, 1, format);
    std::vector<std::uint8_t> pixels(bytes);
    for (size_t i = 0; size > 0 && i < bytes; i += size)
        std::memcpy(&pixels[i], data, std::min(size, bytes - i));
    Ogre::Image image;
    image.loadDynamicImage(pixels.data(), width, height, 1, format);
    levels.loadBoard(image);
    checkCells(levels, width, height);

    // An exact 8-bit colour of the code, fully opaque, is its brick (the
    // first pixels, where the input's own bytes lie).
    if (format != Ogre::PF_BYTE_RGBA || levels.getColumns() != width)
        return;
    const int checked = std::min<int>(levels.getRows() * levels.getColumns(), static_cast<int>(size / 4));
    for (int i = 0; i < checked; ++i)
    {
        const std::uint8_t* p = &pixels[static_cast<size_t>(i) * 4];
        for (int t = 0; t < BrickKinds::kCount; ++t)
        {
            const BrickKind& kind = BrickKinds::table()[t];
            if (p[3] == 255 && std::memcmp(p, kind.pixel, 3) == 0 && levels.getCell(i) != kind.type)
                fail("a colour of the code read as another brick");
        }
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool ready = quietLog();
    (void)ready;
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::size_t textSize = nul ? static_cast<std::size_t>(nul - data) : size;
    std::string text(reinterpret_cast<const char*>(data), textSize);

    std::string copy = text;
    LevelLoader levels(streamOf(copy));
    checkCatalogue(levels);
    checkSources(text, levels);
    if (nul)
        checkImage(nul + 1, size - textSize - 1, levels);
    return 0;
}
