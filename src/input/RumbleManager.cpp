#include "input/RumbleManager.h"

RumbleManager* RumbleManager::msSingleton = nullptr;

RumbleManager::RumbleManager() { msSingleton = this; }

RumbleManager* RumbleManager::getSingletonPtr() { return msSingleton; }

bool RumbleManager::rumble(int) { return false; }
