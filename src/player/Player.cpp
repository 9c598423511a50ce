/*
 * Turns the state and events of a set of player rules into what is seen and heard: model poses,
 * animations, bursts, sounds and the facing arrow. With rules of its own, update() drives the
 * whole frame; a view of rules kept elsewhere has its halfway(), stepped() and show() called from
 * outside instead. Both ways share the rules' state, which chooseAnimation() also writes to, as
 * the boredom count lives there.
 */
#include "player/Player.h"

#include "base/GameConfig.h"
#include "audio/SoundManager.h"
#include "board/Board.h"
#include "board/SuperBrick.h"
#include "player/FacingArrow.h"
#include "player/PlayerModel.h"

#include <OgreRoot.h>

#include <cmath>
#include <cstdlib>

namespace
{
const int kFallingAnimationMs = 700; // in the air before the fall shows
const float kBoredomMs = 6000;
}

Player::Player(Board* board)
{
    // The model comes first because its node supplies the starting position for the rules.
    makeModel();
    const Ogre::Vector3& start = mModel->getNode()->getPosition();
    mRules->setPosition(start.x, start.y, start.z);
    setBoard(board);
}

Player::Player(Board* board, PlayerRules& rules) : mRules(&rules)
{
    // Here the position flows the other way, from the given rules to the model. The board is only
    // stored, not passed on through setBoard(), so the rules keep the board they already have.
    makeModel();
    mModel->setPosition(getPosition());
    mBoard = board;
}

void Player::makeModel()
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    std::string mesh = GameConfig::getSingletonPtr()->playerModel() + ".mesh";
    mModel = new PlayerModel(mSceneMgr, mesh);
    mHasSkeleton = mModel->hasSkeleton();
    mArrow = new FacingArrow(mSceneMgr);
}

Player::~Player()
{
    delete mArrow;
    delete mModel;
}

void Player::setBoard(Board* board)
{
    mBoard = board;
    mRules->setBoard(board ? &board->rules() : nullptr);
}

void Player::update(unsigned long elapsedMs)
{
    // The end brick's view may have been opened by anyone; the rules ask it.
    mRules->setEndLocked(mBoard && mBoard->getSuperBrick() && mBoard->getSuperBrick()->isLocked());
    // Events of the first half are shown before halfway(), so that a "Dye" started by running out
    // of air is already current when the animation is chosen; the second showing picks up what
    // endFrame() reported.
    mRules->beginFrame(elapsedMs);
    showEvents();
    halfway(elapsedMs);
    mRules->endFrame(elapsedMs);
    stepped(elapsedMs);
    showEvents();
}

void Player::halfway(unsigned long elapsedMs)
{
    // A dead player keeps its last yaw. The turn precedes the squash because setSquash() works out
    // its offset towards the camera from the node's present orientation.
    if (state().alive)
        mModel->setYaw(state().yaw);
    // A squash of 1 is not passed on here; the normal shape comes back with PlayerRespawned.
    if (state().squash < 1)
        mModel->setSquash(state().squash);
    chooseAnimation(elapsedMs);
}

void Player::stepped(unsigned long elapsedMs)
{
    mModel->setPosition(getPosition());
    mArrow->update(getPosition(), state().facing, state().alive && !state().finished);
    if (mHasSkeleton)
        mModel->advanceAnimation(elapsedMs * 0.001f);
}

void Player::showEvents()
{
    if (mBoard)
        mBoard->showEvents();
    show(mRules->events().data(), mRules->events().size());
    // Cleared once shown, or the second showing of the same frame would repeat every sound and
    // burst.
    mRules->events().clear();
}

void Player::show(const PlayerEvent* events, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const PlayerEvent& event = events[i];
        switch (event.kind)
        {
        case PlayerJumped: playSound(SoundJump); break;
        case PlayerSquashed: playSound(SoundSquash); break;
        case PlayerOutOfAir: // as plain to hear as a crush
            playAnimation("Dye");
            playSound(SoundAirOut);
            break;
        case PlayerLifeUp:
            playSound(SoundLifeUp);
            mModel->burst(PlayerModel::BurstHearts);
            break;
        case PlayerAirGained: mModel->burst(PlayerModel::BurstPlus20); break;
        case PlayerLandedFromFall: stopSound(SoundFalling); break;
        case PlayerRespawned:
            mModel->setSquash(1);
            mModel->burst(PlayerModel::BurstStars);
            mModel->setPosition(getPosition());
            playSound(SoundResurrect);
            playAnimation("Idle");
            break;
        case PlayerDug:
            // The event's value is the facing of the blow; left and right share "Front_break".
            playAnimation(event.value == FacingDown ? "Break_down"
                          : event.value == FacingUp ? "Break_up"
                                                    : "Front_break");
            break;
        default: break;
        }
    }
}

// A small state machine keyed on the name of the current animation. Most changes go through
// "Idle": a digging player that walks on is first put back to "Idle" and starts "Walk" on a later
// call.
void Player::chooseAnimation(unsigned long a)
{
    PlayerState& p = mRules->state();
    std::string current = currentAnimation();
    // A death other than by lack of air has no animation, so the current one is switched off.
    // "Dye" matches no branch below and plays to its end.
    if (!p.alive && current != "Dye")
    {
        mModel->disableAnimation();
        return;
    }
    if (current == "Walk")
    {
        if (std::fabs(p.velocityX) < 0.001f)
            playAnimation("Idle");
    }
    else if (current == "Break_up" || current == "Break_down" || current == "Front_break" ||
             current == "Bored_1" || current == "Bored_2" || current == "Bored_3")
    {
        if (mModel->hasAnimationEnded())
            playAnimation("Idle");
    }
    else if (current == "Idle" && p.airTime > kFallingAnimationMs)
    {
        // This branch must stand before the plain "Idle" one, so that boredom does not grow during
        // a long fall. At 700 ms in the air the player still idles, at 701 it falls.
        playAnimation("Falling");
        playSound(SoundFalling);
    }
    else if (current == "Idle")
    {
        // With 16 ms frames the count is 6000 after 375 of them, which is not yet enough; the
        // 376th makes it 6016 and starts a bored animation.
        p.boredom += a;
        if (p.boredom > kBoredomMs)
        {
            static const char* const bored[3] = {"Bored_1", "Bored_2", "Bored_3"};
            playAnimation(bored[std::rand() % 3]);
            p.boredom = 0;
        }
        // Tested after boredom, so a player that sets off in the same frame walks instead of
        // looking bored.
        if (std::fabs(p.velocityX) > 0 && !p.inAir)
            playAnimation("Walk");
    }
    else if (current == "Falling")
    {
        if (!p.inAir)
            playAnimation("Idle");
    }
}

void Player::moveLeft(float speed) { mRules->moveLeft(speed); }

void Player::moveRight(float speed) { mRules->moveRight(speed); }

void Player::faceUp() { mRules->faceUp(); }

void Player::faceDown() { mRules->faceDown(); }

void Player::dig()
{
    mRules->dig();
    // Shown at once, without waiting for the next update().
    showEvents();
}

void Player::respawn()
{
    mRules->respawn();
    showEvents();
}

void Player::startEndSequence() { mRules->startEndSequence(); }

void Player::setAir(float air)
{
    mRules->setAir(air);
    showEvents();
}

void Player::addLife(int count)
{
    mRules->addLife(count);
    showEvents();
}

void Player::setPosition(float x, float y, float z)
{
    mRules->setPosition(x, y, z);
    // The model moves now, so it is right even if no frame follows.
    mModel->setPosition(getPosition());
}

void Player::setVelocity(const Ogre::Vector3& velocity)
{
    // The z component is dropped: the rules' velocity has only x and y here.
    mRules->state().velocityX = velocity.x;
    mRules->state().velocityY = velocity.y;
}

void Player::playAnimation(const std::string& name) { mModel->playAnimation(name); }

std::string Player::currentAnimation() const { return mModel->currentAnimation(); }

void Player::playSound(int id) const
{
    // Without a sound manager the player is simply silent.
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->playSound(static_cast<SoundId>(id));
}

void Player::stopSound(int id) const
{
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->stopSound(static_cast<SoundId>(id));
}

void Player::hideFacingArrow() { mArrow->hide(); }
