#ifndef DELVORA_TEST_BOARD_FIXTURE_H
#define DELVORA_TEST_BOARD_FIXTURE_H

#include "support/LevelFiles.h"

#include "base/GameConfig.h"
#include "audio/SoundManager.h"
#include "board/Board.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

/// The real engine with the game's media, the settings and the sound manager
/// on SDL's dummy driver (effects play in real time, so a count of playing
/// copies right after a frame shows what that frame started), and a board
/// built from a layout written as a level image.
class BoardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void TearDown() override;

    /// A one-board level of that layout, built as the game builds a board,
    /// after a first frame of 0 ms.
    Board& build(const Layout& layout);
    /// Updates the board for `ms` milliseconds in frames of `frameMs`.
    void run(int ms, int frameMs = 10);
    Brick* at(int column, int row) const { return mBoard->getBrickAt(column, row); }
    /// One brick's steps, taken by the board's rules and shown by the board
    /// as the game's own steps are.
    void shake(Brick* brick, bool on);
    void breakNow(Brick* brick);
    void scheduleBreak(Brick* brick);

    /// Forgets every effect playing; the counts then start from 0.
    void quiet();
    int playing(SoundId id) const;

    std::unique_ptr<LevelFiles> mFiles;
    std::unique_ptr<Board> mBoard;
};

#endif
