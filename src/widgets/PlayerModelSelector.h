#ifndef DELVORA_PLAYER_MODEL_SELECTOR_H
#define DELVORA_PLAYER_MODEL_SELECTOR_H

#include <string>

namespace Ogre
{
class AnimationState;
class Entity;
class SceneManager;
class SceneNode;
}

/// The player character on a slowly turning pedestal, on the menu's player
/// page. Each step left or right stores the new choice in "player_model" at
/// once; a model left idle for a while plays one of its bored animations.
class PlayerModelSelector
{
public:
    static constexpr int kModelCount = 2;
    /// Identifiers (the setting's value and the mesh name) and display names.
    static const char kIdentifiers[kModelCount][10];
    static const char kDisplayNames[kModelCount][10];

    /// The row "player_model" names. A setting that names none (an edited
    /// file) becomes the first row, so the game plays the model this page
    /// shows; start-up settles it before any game.
    static int settleSetting();

    PlayerModelSelector();
    ~PlayerModelSelector();
    PlayerModelSelector(const PlayerModelSelector&) = delete;
    PlayerModelSelector& operator=(const PlayerModelSelector&) = delete;

    /// Moves the model (the pedestal stays).
    void setPosition(float x, float y, float z);
    void selectPrevious();
    void selectNext();
    std::string getModelName() const;
    void update(unsigned long elapsedMs);

    int getModelIndex() const { return mModelIndex; }
    Ogre::AnimationState* getAnimation() const { return mAnimation; }
    /// Seconds the model has stood idle; shared by every selector of the process.
    static float getIdleTime() { return msIdleTime; }
    static void setIdleTime(float seconds) { msIdleTime = seconds; }

private:
    void switchModel();
    void createModelEntity();
    void startAnimation(const std::string& name, bool loop);

    Ogre::SceneManager* mSceneMgr;
    int mModelIndex = 0;
    Ogre::SceneNode* mModelNode;
    Ogre::Entity* mModelEntity = nullptr;
    Ogre::SceneNode* mBaseNode;
    Ogre::Entity* mBaseEntity;
    Ogre::AnimationState* mAnimation = nullptr;

    static float msIdleTime;
};

#endif
