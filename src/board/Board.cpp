/*
 * Joins the rules of a board to what the player sees and hears. The rules are stepped or struck
 * first, then the bricks copy their new state, and the events the rules queued become sounds,
 * brick animations or the unlocking of the end brick. Brick indexes are the same in the rules, the
 * layout and mBricks. Calls that pass through to the rules' actions end in showEvents, so their
 * effects appear at once.
 */
#include "board/Board.h"

#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "board/SuperBrick.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

namespace
{
// The most events kept for the views that read them; older ones are dropped.
const size_t kHistoryLimit = 4096;
}

BoardLayout Board::levelLayout()
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    levels->loadBoard();
    BoardLayout layout;
    layout.rows = levels->getRows();
    layout.columns = levels->getColumns();
    layout.cells.reserve(static_cast<size_t>(layout.rows) * layout.columns);
    for (int i = 0; i < layout.rows * layout.columns; ++i)
        layout.cells.push_back(levels->getCell(i));
    return layout;
}

Board::Board()
{
    // One layout feeds both the rules and the bricks: outside ModeAdventure a second call to
    // levelLayout would draw a different random board.
    BoardLayout layout = levelLayout();
    mOwnRules.reset(new BoardRules(layout));
    mRules = mOwnRules.get();
    mRules->takeEvents(mEvents); // unknown kinds break as they are made, silently
    // Dropped before build, while mBricks and mSuperBrick are still null and could show nothing;
    // these events never reach mHistory.
    mEvents.clear();
    build(layout);
}

// The rules are borrowed, not owned: they must outlive this board, whose bricks point into their
// state.
Board::Board(BoardRules& rules, const BoardLayout& layout) : mRules(&rules) { build(layout); }

void Board::build(const BoardLayout& layout)
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    mBricks = new Brick[static_cast<size_t>(layout.rows) * layout.columns];
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
        {
            int index = r * layout.columns + c;
            std::string name = "Brick_" + Ogre::StringConverter::toString(c) + ":" + Ogre::StringConverter::toString(r);
            // Column 4 stands at x = 0 and rows go down: column 0 of row 3 is at (-4, -3).
            mBricks[index].create(name, mSceneMgr, layout.cells[index],
                                  Ogre::Vector3(static_cast<float>(c - 4), static_cast<float>(-r), 0.0f));
            // Empty cells are attached too, though create gave them no entity, so every index has
            // a state to read.
            mBricks[index].attach(mRules, index);
            if (layout.cells[index] == BrickAir)
                mCapsules.push_back(index);
        }
    // One row below the last: with 100 rows the last lies at y = -99 and the end brick at -100.
    mSuperBrick = new SuperBrick(Ogre::Vector3(0.0f, static_cast<float>(-layout.rows), 0.0f));
}

Board::~Board()
{
    // Rules owned by the board are still alive here, since members are destroyed after this body.
    delete[] mBricks;
    delete mSuperBrick;
}

Brick* Board::getBrickAt(int column, int row) const
{
    int index = mRules->brickAt(column, row);
    return index < 0 ? nullptr : &mBricks[index];
}

void Board::update(unsigned long elapsedMs)
{
    mRules->step(elapsedMs);
    follow(elapsedMs);
    showEvents();
    mSuperBrick->update(elapsedMs);
}

void Board::follow(unsigned long elapsedMs)
{
    // Only bricks the rules list as stepped are updated; capsules turn even while they rest, so
    // they have their own list.
    for (int index : mRules->stepped())
        mBricks[index].follow(elapsedMs);
    for (int index : mCapsules)
        mBricks[index].spin(elapsedMs);
}

void Board::showEvents()
{
    mRules->takeEvents(mEvents);
    show(mEvents.data(), mEvents.size());
    mEvents.clear();
}

void Board::show(const BoardEvent* events, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const BoardEvent& event = events[i];
        switch (event.kind)
        {
        case EventGroupBroken: SoundManager::playIfOpen(SoundBreak); break;
        case EventJoined: SoundManager::playIfOpen(SoundJoin); break;
        case EventEndUnlocked: mSuperBrick->unlock(); break;
        default:
            // A negative index means the event belongs to no single brick.
            if (event.brick >= 0)
                mBricks[event.brick].show(event);
            break;
        }
    }
    // The whole history goes, not just its oldest part: 4090 events plus 10 new ones leaves only
    // the 10. A reader that keeps a position in it must expect it to shrink.
    if (mHistory.size() + count > kHistoryLimit)
        mHistory.clear();
    mHistory.insert(mHistory.end(), events, events + count);
}

int Board::digDown(float x, float y)
{
    int type = mRules->digDown(x, y);
    showEvents();
    return type;
}

int Board::digLeft(float x, float y)
{
    int type = mRules->digLeft(x, y);
    showEvents();
    return type;
}

int Board::digRight(float x, float y)
{
    int type = mRules->digRight(x, y);
    showEvents();
    return type;
}

int Board::digUp(float x, float y)
{
    int type = mRules->digUp(x, y);
    showEvents();
    return type;
}

Brick* Board::findCollision(const Ogre::AxisAlignedBox& box)
{
    const Ogre::Vector3& low = box.getMinimum();
    const Ogre::Vector3& high = box.getMaximum();
    int index = mRules->findCollision(Box{low.x, low.y, low.z, high.x, high.y, high.z});
    return index < 0 ? nullptr : &mBricks[index];
}

void Board::clearColumnAbove(float x, float y)
{
    mRules->clearColumnAbove(x, y);
    showEvents();
}

void Board::breakAt(int column, int row)
{
    mRules->breakAt(column, row);
    showEvents();
}

void Board::joinAt(int column, int row)
{
    mRules->joinAt(column, row);
    showEvents();
}

void Board::shakeGroup(int column, int row, bool on)
{
    mRules->shakeGroup(column, row, on);
    showEvents();
}

bool Board::canFall(int column, int row)
{
    // The question may leave events in the rules as well, so they are shown before the answer goes
    // back.
    bool free = mRules->canFall(column, row);
    showEvents();
    return free;
}

int Board::groupSize(int column, int row)
{
    int size = mRules->groupSize(column, row);
    showEvents();
    return size;
}
