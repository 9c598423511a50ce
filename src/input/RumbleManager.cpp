/*
 * Answers false to each request without looking at the effect number.
 */
#include "input/RumbleManager.h"

RumbleManager::RumbleManager() = default;

bool RumbleManager::rumble(int) { return false; }
