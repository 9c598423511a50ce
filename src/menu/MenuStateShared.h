#ifndef DELVORA_MENU_STATE_SHARED_H
#define DELVORA_MENU_STATE_SHARED_H

// What the files of MenuState share: the menu's layout columns and short ways
// to the managers every page talks to (and the game's logLine).

#include "base/GameConfig.h"
#include "base/GameLog.h"
#include "audio/SoundManager.h"
#include "board/LevelLoader.h"

#include <string>

namespace MenuShared
{
const float kTopRow = -0.45f;     // screen heights from the centre: titles and the carousels' captions
const float kValueColumn = -0.4f; // screen widths from the centre: the left edge of value buttons

inline void play(SoundId id)
{
    if (SoundManager* sound = SoundManager::getSingletonPtr())
        sound->playSound(id);
}

inline GameConfig* config() { return GameConfig::getSingletonPtr(); }
inline LevelLoader* levels() { return LevelLoader::getSingletonPtr(); }
}

#endif
