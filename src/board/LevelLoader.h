#ifndef DELVORA_LEVEL_LOADER_H
#define DELVORA_LEVEL_LOADER_H

#include "base/Singleton.h"
#include "rules/BrickType.h"
#include "rules/GameModes.h"

#include <OgreColourValue.h>
#include <OgreConfigFile.h>
#include <OgreImage.h>

#include <string>
#include <vector>

/// The level catalogue ("levels.cfg") and the source of every board's layout:
/// a colour-coded level image in Adventure mode, random odds in Infinite mode.
/// It also remembers the level, board, mode and difficulty the menu chose.
class LevelLoader : public Singleton<LevelLoader>
{
public:
    /// Reads the catalogue; a missing file is the engine's exception naming it.
    /// The game reads "levels.cfg" from "General"; tests bring their own group.
    explicit LevelLoader(const std::string& catalogue = "levels.cfg",
                         const std::string& group = "General");
    /// Reads the catalogue from a stream in the format of "levels.cfg"; level
    /// images then come from the group "General".
    explicit LevelLoader(const Ogre::DataStreamPtr& catalogue);
    ~LevelLoader();
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;


    int getLevelCount();
    std::string getLevelName(int index);
    int findLevel(const std::string& name);

    void selectLevel(int index);
    void nextLevel();
    void previousLevel();
    int getCurrentLevel();
    std::string getCurrentLevelName();

    std::string getLevelSetting(const std::string& section, const std::string& key);
    std::string getLongName();

    void setMode(int mode);
    int getMode();
    void setDifficulty(int difficulty);
    int getDifficulty();
    void setBoardIndex(int index);
    int getBoardIndex() const { return mBoardIndex; }
    int getBoardCount();

    /// Fills the grid of the current board; a missing level image is the
    /// engine's exception naming the file.
    bool loadBoard();
    /// Fills the grid of the current board from a decoded level image.
    void loadBoard(const Ogre::Image& image);
    int getRows();
    int getColumns();
    int getCell(int index);

    /// The cell a (rounded) level-image colour stands for, BrickEmpty with
    /// ok = false for a colour outside the code.
    static int classifyColour(const Ogre::ColourValue& colour, bool& ok);
    /// The type a random cell takes for a draw of 0..999 at a difficulty.
    static int randomCell(int difficulty, int draw);

    /// The level names of a catalogue read as "levels.cfg" is, in menu order.
    static std::vector<std::string> levelNames(const Ogre::ConfigFile& catalogue);
    static constexpr const char* kCatalogueSeparators = "\t:=";

    /// The board count that stands for "endless".
    static constexpr int kInfiniteBoards = 32766;
    /// The most cells of a level image that are played (a nine-wide board of 6,666 rows).
    static constexpr int kMaxCells = 60000;
    /// Pixels of no brick colour logged one by one; a count tells the rest.
    static constexpr int kWrongColourLines = 10;

private:
    void readCatalogue(const Ogre::DataStreamPtr& catalogue, const std::string& name);
    void loadImageBoard();
    void limitSize(const std::string& imageName);
    void loadRandomBoard();


    std::string mGroup;
    std::string mCurrentLevelName;
    int mBoardIndex = 0;
    int mBoardCount = 0;
    int mLevelBoardCount = 0; // the last "num_boards" a selected level gave
    int mCurrentLevel = 0;
    int mLevelCount = 0;
    int mMode = ModeInfinite;
    int mDifficulty = DifficultyMedium;
    Ogre::ConfigFile mCatalogue;
    int mRows = 0;
    int mColumns = 0;
    std::vector<int> mCells;
    std::vector<std::string> mLevelNames;
};

#endif
