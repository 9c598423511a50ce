#ifndef DELVORA_TEST_PLAYER_FIXTURE_H
#define DELVORA_TEST_PLAYER_FIXTURE_H

#include "base/GameConfig.h"
#include "app/Managers.h"
#include "audio/SoundManager.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "player/Player.h"

#include <OgreVector.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A board written one character a cell, top row first: '.' empty, 'g' green,
/// 'r' red, 'b' blue, 'y' yellow, 'o' rock, 'a' air capsule, 'h' heart,
/// '#' fixed block.
using Layout = std::vector<std::string>;

/// The real engine, the real mixer (dummy driver, silent effects that last long
/// enough to be seen playing), a board built from a layout through a level
/// image, and a player on it. Frames run board first, as in play.
class PlayerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Board& makeBoard(const Layout& layout);
    /// The player on the current board, at a position; the model "testbox" has no skeleton.
    Player& makePlayer(const Ogre::Vector3& position, const std::string& model = "testbox");
    /// Where a player standing on the brick of cell (column, row) is.
    static Ogre::Vector3 standingOn(int column, int row);
    static Ogre::Vector3 cellCentre(int column, int row);

    /// Frames of `ms` each: the board's rules, the input, then the player.
    void run(int frames, unsigned long ms, const std::function<void(Player&)>& input = {});
    /// Runs until the condition holds, at most maxFrames; the frames it took, or -1.
    int runUntil(int maxFrames, unsigned long ms, const std::function<bool(Player&)>& condition,
                 const std::function<void(Player&)>& input = {});

    /// Whether the effect has been started since the last quiet().
    bool playing(SoundId id) const;
    void quiet();
    bool burstStarted(const std::string& name) const;
    /// Puts every burst back to sleep.
    void calmBursts();

    std::unique_ptr<Managers> mManagers; // the settings and the sound
    GameConfig* mConfig = nullptr;
    SoundManager* mSound = nullptr;
    std::unique_ptr<LevelLoader> mLevels;
    std::unique_ptr<Board> mBoard;
    std::unique_ptr<Player> mPlayer;
    std::string mScratch;
    std::string mGroup;
};

#endif
