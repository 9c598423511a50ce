/*
 * Reads a catalogue whose named sections are the levels, keeps track of the chosen level, mode and
 * board index, and produces the cells of one board at a time. selectLevel and setMode decide what
 * loadBoard does: it either reads the level's image, turning each pixel into a brick type, or
 * draws a random layout. Both ways fill mRows, mColumns and mCells, which stay until the next
 * load. The getters for rows, columns and cells therefore describe a board only after loadBoard
 * has run.
 */
#include "board/LevelLoader.h"

#include "base/GameLog.h"
#include "base/NumberUtilities.h"
#include "rules/BrickKinds.h"
#include "rules/GameSession.h"

#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

LevelLoader::LevelLoader(const std::string& catalogue, const std::string& group) : mGroup(group)
{
    readCatalogue(Ogre::ResourceGroupManager::getSingleton().openResource(catalogue, mGroup), catalogue);
}

// The stream is already open, so the name passed on serves only the log; level images are looked
// up in the group "General".
LevelLoader::LevelLoader(const Ogre::DataStreamPtr& catalogue) : mGroup("General")
{
    readCatalogue(catalogue, "levels.cfg");
}

void LevelLoader::readCatalogue(const Ogre::DataStreamPtr& catalogue, const std::string& name)
{
    mMode = ModeInfinite;
    mDifficulty = DifficultyMedium;
    mLevelCount = 0;
    mCatalogue.load(catalogue, kCatalogueSeparators, true);
    mLevelNames = levelNames(mCatalogue);
    mLevelCount = static_cast<int>(mLevelNames.size());
    logLine("LevelLoader: Loaded " + name + ". Number of Levels: " + Ogre::StringConverter::toString(mLevelCount));
    // The last level is the one chosen at the start. With no levels this passes -1, which
    // selectLevel accepts.
    selectLevel(mLevelCount - 1);
    for (int i = 0; i < mLevelCount; ++i)
        logLine("LevelLoader: Level " + Ogre::StringConverter::toString(i) + " = " + mLevelNames[i]);
}

std::vector<std::string> LevelLoader::levelNames(const Ogre::ConfigFile& catalogue)
{
    // The reader always lists the unnamed leading section first; it is no level.
    std::vector<std::string> names;
    // The map sorts sections by name, so level numbers follow that order and not the file's.
    // selectLevel walks the same map, which keeps its numbers in step with mLevelNames.
    const auto& sections = catalogue.getSettingsBySection();
    bool first = true;
    for (const auto& section : sections)
    {
        if (!first)
            names.push_back(section.first);
        first = false;
    }
    return names;
}

LevelLoader::~LevelLoader()
{
}

int LevelLoader::getLevelCount() { return mLevelCount; }

std::string LevelLoader::getLevelName(int index)
{
    if (index < 0 || index >= mLevelCount)
        return "";
    return mLevelNames[index];
}

// Gives -1 for an unknown name. Check it before calling selectLevel, which would take -1 as the
// unnamed section.
int LevelLoader::findLevel(const std::string& name)
{
    for (int i = 0; i < mLevelCount; ++i)
        if (mLevelNames[i] == name)
            return i;
    return -1;
}

void LevelLoader::selectLevel(int index)
{
    mCurrentLevel = index;
    // A new level starts at its first board, whose image name ends in 0.
    mBoardIndex = 0;
    // The unnamed section counts 0, so level i is the section counted i + 1;
    // index -1 of an empty catalogue thus lands on the unnamed one.
    int count = -1;
    for (const auto& section : mCatalogue.getSettingsBySection())
    {
        ++count;
        if (count != index + 1)
            continue;
        mCurrentLevelName = section.first;
        auto found = section.second.find("num_boards");
        if (found != section.second.end())
        {
            // Kept apart from mBoardCount so that setMode can bring the level's own count back
            // after an endless game.
            mLevelBoardCount = Ogre::StringConverter::parseInt(found->second);
            mBoardCount = mLevelBoardCount;
        }
        break;
    }
}

void LevelLoader::nextLevel()
{
    // Wraps round: with 3 levels, 2 is followed by 0.
    int index = mCurrentLevel + 1;
    if (index >= mLevelCount)
        index = 0;
    selectLevel(index);
}

void LevelLoader::previousLevel()
{
    int index = mCurrentLevel - 1;
    // Wraps the other way: with 3 levels, 0 is preceded by 2.
    if (index < 0)
        index = mLevelCount - 1;
    selectLevel(index);
}

int LevelLoader::getCurrentLevel() { return mCurrentLevel; }

std::string LevelLoader::getCurrentLevelName() { return mCurrentLevelName; }

// A missing section or key gives an empty string, which a caller cannot tell from a setting left
// blank.
std::string LevelLoader::getLevelSetting(const std::string& section, const std::string& key)
{
    const auto& sections = mCatalogue.getSettingsBySection();
    auto found = sections.find(section);
    if (found == sections.end())
        return "";
    // Equal keys keep their file order in the multimap: the first one wins.
    auto setting = found->second.find(key);
    return setting == found->second.end() ? std::string() : setting->second;
}

std::string LevelLoader::getLongName() { return getLevelSetting(mCurrentLevelName, "long_name"); }

void LevelLoader::setMode(int mode)
{
    mMode = mode;
    // The count follows the mode both ways: an Adventure chosen after an
    // endless game plays its level's boards, not the endless count.
    mBoardCount = mMode == ModeInfinite ? kInfiniteBoards : mLevelBoardCount;
}

int LevelLoader::getMode() { return mMode; }

void LevelLoader::setDifficulty(int difficulty) { mDifficulty = difficulty; }

int LevelLoader::getDifficulty() { return mDifficulty; }

void LevelLoader::setBoardIndex(int index) { mBoardIndex = index; }

int LevelLoader::getBoardCount() { return mBoardCount; }

bool LevelLoader::loadBoard()
{
    // Any mode other than ModeAdventure gets a random board. Failures to read an image leave as
    // exceptions, not through the result.
    if (mMode == ModeAdventure)
        loadImageBoard();
    else
        loadRandomBoard();
    return true;
}

int LevelLoader::classifyColour(const Ogre::ColourValue& colour, bool& ok)
{
    // A colour of no brick also becomes BrickEmpty, so ok is what tells the caller that the pixel
    // was not recognised.
    const BrickKind* kind = BrickKinds::ofColour(colour.r, colour.g, colour.b, colour.a);
    ok = kind != nullptr;
    return kind ? kind->type : BrickEmpty;
}

void LevelLoader::loadImageBoard()
{
    // The board index is joined directly to the section name: board 2 of a level "Cave" is
    // "Cave2.png".
    std::string name = mCurrentLevelName + Ogre::StringConverter::toString(mBoardIndex) + ".png";
    Ogre::Image image;
    try
    {
        // Loaded into a local image before any member changes, so a failure leaves the previous
        // board's cells and size in place.
        image.load(name, mGroup);
    }
    catch (const Ogre::FileNotFoundException&)
    {
        // This handler must stand before the general one, which would catch the derived exception
        // too and reword it.
        throw; // it names the file
    }
    catch (const Ogre::Exception& e) // the image decoder's words do not
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "The level image " + name + " cannot be read: " + e.getDescription(), "LevelLoader");
    }
    loadBoard(image);
}

void LevelLoader::loadBoard(const Ogre::Image& image)
{
    mCells.clear();
    std::string name = mCurrentLevelName + Ogre::StringConverter::toString(mBoardIndex) + ".png";
    mRows = static_cast<int>(image.getHeight());
    mColumns = static_cast<int>(image.getWidth());
    // May shrink mRows and mColumns, so it must run before the reserve and the loops, which use
    // them as bounds.
    limitSize(name);
    mCells.reserve(static_cast<size_t>(mRows) * mColumns);
    int wrong = 0;
    for (int y = 0; y < mRows; ++y)
        for (int x = 0; x < mColumns; ++x)
        {
            Ogre::ColourValue colour = image.getColourAt(x, y, 0);
            roundColour(colour);
            bool ok = false;
            // Cells are stored row by row from the top: with 9 columns, x = 2 and y = 1 is cell
            // 11, the order in which Board::build reads them.
            mCells.push_back(classifyColour(colour, ok));
            // The count rises only for unrecognised pixels, and goes on past kWrongColourLines so
            // that the closing line can give the total.
            if (ok || ++wrong > kWrongColourLines)
                continue;
            using Ogre::StringConverter;
            logLine("LevelLoader: Wrong color at x=" + StringConverter::toString(x) + " y=" + StringConverter::toString(y) +
                " on level image " + mCurrentLevelName + " : r = " + StringConverter::toString(colour.r) +
                ", g = " + StringConverter::toString(colour.g) + ", b = " + StringConverter::toString(colour.b) +
                ", a = " + StringConverter::toString(colour.a) + ".");
        }
    // A picture that is no level image would otherwise write a line per pixel.
    if (wrong > kWrongColourLines)
        logLine("LevelLoader: level image " + name + " has " + Ogre::StringConverter::toString(wrong) +
            " pixels of no brick colour in all; they are empty cells.");
}

// Cuts the board from the right only when a single row is already too long, and otherwise from the
// bottom.
void LevelLoader::limitSize(const std::string& imageName)
{
    // Every cell becomes an entity and a scene node; an edited image of
    // millions of pixels would exhaust the memory instead of being played.
    if (static_cast<long long>(mRows) * mColumns <= kMaxCells)
        return;
    // At least one column is left here, as an image with none has returned above, so the division
    // is defined. If the limit were 1000 cells, 50 columns by 100 rows would become 50 by 20, and
    // 3000 columns would become 1000 by 1.
    mColumns = std::min(mColumns, kMaxCells);
    mRows = std::max(1, kMaxCells / mColumns);
    logLine("LevelLoader: level image " + imageName + " is too large; only its top " +
        Ogre::StringConverter::toString(mRows) + " rows and first " + Ogre::StringConverter::toString(mColumns) +
        " columns are played.");
}

int LevelLoader::randomCell(int difficulty, int draw) { return BrickKinds::randomCell(difficulty, draw); }

void LevelLoader::loadRandomBoard()
{
    // Each draw is a number from 0 to 999 out of std::rand, so the same seed and difficulty lead
    // to the same draws.
    BoardLayout layout = GameSession::randomBoard(mDifficulty, [] { return std::rand() % 1000; });
    mRows = layout.rows;
    mColumns = layout.columns;
    mCells = std::move(layout.cells);
}

int LevelLoader::getRows() { return mRows; }

int LevelLoader::getColumns() { return mColumns; }

int LevelLoader::getCell(int index)
{
    // An index outside the board, or any index before the first load, reads as an empty cell.
    if (index < 0 || index >= static_cast<int>(mCells.size()))
        return BrickEmpty;
    return mCells[index];
}
