#ifndef DELVORA_RULES_GAME_SESSION_H
#define DELVORA_RULES_GAME_SESSION_H

#include "rules/AutoPlayer.h"
#include "rules/BoardRules.h"
#include "rules/GameCommand.h"
#include "rules/PlayerRules.h"

#include <functional>
#include <memory>
#include <vector>

/// What the views of a game do at each point of its frame; every call may
/// read the session, and `fresh()` holds what the rules reported since the
/// last call. A session without views keeps the events for whoever asks.
class GameSessionViews
{
public:
    virtual ~GameSessionViews() = default;
    /// A blow, a column cleared or a return to life made something happen.
    virtual void reported() {}
    /// The board's rules moved on; the bricks they moved are in `stepped()`.
    virtual void boardStepped(unsigned long elapsedMs) { (void)elapsedMs; }
    /// Between the two halves of the player's frame, where its animation is chosen.
    virtual void playerHalfway(unsigned long elapsedMs) { (void)elapsedMs; }
    virtual void playerStepped(unsigned long elapsedMs) { (void)elapsedMs; }
    /// The frame's rules are done, the clock and the depth counted; the board
    /// may still change under the player.
    virtual void frameStepped(unsigned long elapsedMs) { (void)elapsedMs; }
    /// The player fell `shift` units onto a new board (the old one's rules stay until the next frame).
    virtual void boardChanged(float shift) { (void)shift; }
    /// Under the last board: the end floor lies ten units below the player.
    virtual void endFloorReached() {}
    /// The game is over, on the end floor or at the last life.
    virtual void ended() {}
};

/// One game on the rules alone, frame by frame, as the play screen, the
/// simulator, the replays and the digger's tests all run it: the boards of a
/// source (a level's layouts, or random boards of a difficulty), the player
/// dropped onto each from ten units above, one step never longer than 100 ms,
/// brought back three seconds after a death with the column over it cleared,
/// the next board when the player is ten rows under the bottom, the end floor
/// under a level's last board, game over at the last life, and the two
/// seconds of an ending. Each frame it takes one command from whatever steers.
class GameSession
{
public:
    static constexpr unsigned long kLongestStepMs = 100;
    static constexpr int kRespawnMs = 3000;  // from a death to coming back, ms
    static constexpr float kDropHeight = 10; // units above a board the player starts
    static constexpr int kBoardGapRows = 10; // under the bottom row, where the next board begins
    static constexpr int kEndingMs = 2000;   // the result shown before the game leaves
    static constexpr int kEndlessBoards = 32766;

    static constexpr int kRandomRows = 10; // of every random board
    static constexpr int kRandomColumns = 9;

    /// A draw of 0..999 for each cell, row by row.
    using Draw = std::function<int()>;
    static BoardLayout randomBoard(int difficulty, const Draw& draw);

    /// The layout of board `index` (from 0) of the game.
    using BoardSource = std::function<BoardLayout(int index)>;
    /// Random boards of a difficulty from a generator of its own, so games on
    /// different seeds can run side by side.
    static BoardSource randomBoards(int difficulty, unsigned seed);
    /// The boards of a level, one after another.
    static BoardSource levelBoards(std::vector<BoardLayout> boards);

    /// Board 0 is made at once; `boardCount` ends the game on the end floor
    /// under the last (kEndlessBoards for Infinite, which ends at the last life).
    GameSession(BoardSource boards, int boardCount);
    /// An Infinite game of random boards.
    GameSession(int difficulty, unsigned seed);

    void setViews(GameSessionViews* views) { mViews = views; }

    /// Chooses a frame's command from what the board and the player show after the board's step.
    using Pilot = std::function<GameCommand(const BoardRules&, const PlayerState&, unsigned long)>;
    /// One frame of `elapsedMs` (at most 100 count). The command's blows are
    /// struck as it begins, even in a frame of 0 ms; its moves once the board has moved.
    void frame(unsigned long elapsedMs, const GameCommand& command);
    /// A frame steered by `pilot` once the board has moved; the command's blows still count.
    void frame(unsigned long elapsedMs, const GameCommand& command, const Pilot& pilot);
    /// A frame played by the game's own digger.
    void frame(unsigned long elapsedMs);

    /// Runs every board's rules in full (see BoardRules::setFullScans), boards to come included.
    void setFullScans(bool on);

    /// The player has finished: on the end floor or without lives.
    bool isOver() const { return mFinished; }
    /// On the end floor alive: the level is done (else the last life is lost).
    bool isWon() const { return mFinished && mPlayer.state().alive; }
    /// The two seconds of the ending have passed: the game can leave.
    bool isEndingOver() const { return mEndingOver; }
    /// Depth over all boards, as the HUD shows and the score table records it.
    int totalDepth() const { return mTotalDepth; }
    int boardCounter() const { return mBoardCounter; }
    int boardCount() const { return mBoardCount; }
    int playTimeMs() const { return mPlayTime; }
    /// Whole seconds on the clock, which stops as the game ends.
    int shownSeconds() const { return mShownSeconds; }
    bool reachedEndFloor() const { return mEndFloor; }

    const BoardRules& board() const { return *mBoard; }
    BoardRules& board() { return *mBoard; }
    const BoardLayout& boardLayout() const { return mLayout; }
    const PlayerState& player() const { return mPlayer.state(); }
    PlayerRules& playerRules() { return mPlayer; }

    /// What the board made happen in the last frame; after a change of board
    /// these are the events of the board left, which stays readable until the next frame.
    const BoardEvents& events() const { return mEvents; }
    const std::vector<PlayerEvent>& playerEvents() const { return mPlayerEvents; }
    /// The board's and the player's events since the views were last called.
    struct Fresh
    {
        const BoardEvent* board;
        size_t boardCount;
        const PlayerEvent* player;
        size_t playerCount;
    };
    Fresh fresh();
    /// Whether the last frame moved on to a new board.
    bool changedBoard() const { return mChangedBoard; }
    const BoardRules& boardLeft() const { return mBoardLeft ? *mBoardLeft : *mBoard; }

private:
    void apply(const GameCommand::Steer& steer);
    void strike(int blows);
    void stepPlayer(unsigned long a);
    void respawnIfDue(unsigned long a);
    void count(unsigned long a);
    void nextBoard();
    void makeBoard();
    /// Takes what the rules reported into the frame's events.
    void drain();
    void report();

    BoardSource mSource;
    int mBoardCount;
    BoardLayout mLayout;
    std::unique_ptr<BoardRules> mBoard;
    std::unique_ptr<BoardRules> mBoardLeft; // in the last frame
    PlayerRules mPlayer;
    AutoPlayer mAutoPlayer;
    GameSessionViews* mViews = nullptr;
    BoardEvents mEvents;
    std::vector<PlayerEvent> mPlayerEvents;
    size_t mEventsShown = 0, mPlayerEventsShown = 0;
    int mBoardCounter = 0;
    int mDepthOffset = 0;
    int mTotalDepth = 0;
    int mPlayTime = 0; // ms
    int mShownSeconds = 0;
    int mRespawnTimer = 0; // ms
    int mEndingMs = 0;
    bool mFinished = false;
    bool mEndingOver = false;
    bool mEndFloor = false;
    bool mChangedBoard = false;
    bool mFullScans = false;
};

#endif
