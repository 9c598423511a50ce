#ifndef DELVORA_RULES_PLAYER_RULES_H
#define DELVORA_RULES_PLAYER_RULES_H

#include <vector>

class BoardRules;

/// Which way the player looks, and so where its next blow goes.
enum Facing
{
    FacingUp = 0,
    FacingDown = 1,
    FacingLeft = 2,
    FacingRight = 3
};

/// What one call into the player's rules made happen, for the view.
enum PlayerEventKind
{
    PlayerJumped,        // a hop onto a step
    PlayerSquashed,      // a brick pressed on the head: a life is lost
    PlayerOutOfAir,      // the air ran out: a life is lost
    PlayerLifeUp,        // a heart (counted even at the most lives)
    PlayerAirGained,     // a capsule (also when the air was full)
    PlayerLandedFromFall,// landed after more than 700 ms in the air
    PlayerRespawned,
    PlayerDug            // `value` is the facing of the blow
};

struct PlayerEvent
{
    PlayerEventKind kind;
    int value = 0;
};

/// The player as the rules see it. Units: world units (one brick is one),
/// milliseconds, speeds in units per millisecond; standing on a brick whose
/// centre is at y = b the player's y is b + 1.0001.
struct PlayerState
{
    int facing = FacingDown;
    float velocityX = 0, velocityY = 0;
    float yaw = 0; // degrees
    float air = 1;
    float boredom = 0; // ms since the last blow or bored look
    int lives = 3;
    int depth = 0;
    int previousDepth = 0;
    float squash = 1; // below 1 a brick presses on the head
    bool leftInput = false, rightInput = false;
    float speedFactor = 1;
    float pushTimer = 0; // seconds, negative to the left
    bool inAir = false;
    // Starts high so the fall animation and sound begin on the first frame.
    int airTime = 1000; // ms
    bool alive = true;
    bool finished = false;
    bool endSequence = false;
    float endTarget = 0;
    float x = 0, y = 2, z = 0;
    // How often a brick met the head in the air and lifted the player onto
    // itself, or took it down ahead of itself (the cell over it was taken).
    long liftsInAir = 0, pushesInAir = 0;
};

/// The player's rules: physics, collision probes into the board's rules,
/// blows, air, lives, death and coming back. A frame runs in two halves
/// around the view's choice of animation, which sees the state in between.
class PlayerRules
{
public:
    void setBoard(BoardRules* board) { mBoard = board; }
    /// Whether the end brick still carries the player (the board's view may unlock it).
    void setEndLocked(bool locked) { mEndLocked = locked; }

    /// Steps 1 to 7 of a frame: probes, crushing, turning, movement, the end sequence.
    void beginFrame(unsigned long elapsedMs);
    /// The rest: moving on, the inputs cleared, depth and air, running out of air.
    void endFrame(unsigned long elapsedMs);
    void step(unsigned long elapsedMs)
    {
        beginFrame(elapsedMs);
        endFrame(elapsedMs);
    }

    void moveLeft(float speed);
    void moveRight(float speed);
    void faceUp();
    void faceDown();
    /// One blow in the facing direction; returns what the board's blow returned (-2 for none).
    int dig();
    void respawn();
    void startEndSequence();
    void setAir(float air);
    void addLife(int count);
    void setPosition(float x, float y, float z);

    PlayerState& state() { return mState; }
    const PlayerState& state() const { return mState; }
    std::vector<PlayerEvent>& events() { return mEvents; }

private:
    void probeHead(unsigned long a);
    void meetInTheAir(int brick);
    bool cellOverIsFree(int brick) const;
    void pushDown(int brick);
    void checkCrushed();
    void turn(unsigned long a);
    void move(unsigned long a);
    void applyGravity(unsigned long a);
    void probeFloor(unsigned long a);
    void accelerate(float direction, unsigned long a);
    void probeUpper(unsigned long a);
    void probeLeftWall(unsigned long a);
    void probeRightWall(unsigned long a);
    void keepInside();
    void climb(unsigned long a);
    void fallDead(unsigned long a);
    void checkEndSequence();
    void breathe(unsigned long a);

    /// Where from the player's centre a brick that stops or carries the player
    /// must lie for a probe to see it (below it and under it, or in a column to
    /// that side); capsules and hearts are seen anywhere.
    enum class Side
    {
        Any,
        Below,
        Left,
        Right
    };
    /// The first present brick whose cell box meets x0..x1 by y0..y1 (one unit deep), or -1.
    int probe(float x0, float x1, float y0, float y1, Side side = Side::Any) const;
    /// The same, collecting every capsule and heart met on the way: the first other brick, or -1.
    int meet(float x0, float x1, float y0, float y1, Side side, bool& collected);
    bool liesOn(Side side, int brick) const;
    bool isPickUp(int brick) const;
    void collect(int brick);
    void land(float y);
    bool endBrickCarries() const { return mBoard && mEndLocked; }
    int rows() const;
    int columns() const;

    PlayerState mState;
    BoardRules* mBoard = nullptr;
    bool mEndLocked = true;
    std::vector<PlayerEvent> mEvents;
};

#endif
