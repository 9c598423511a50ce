/*
 * Sets the version text from DELVORA_VERSION, which must be defined when this compiles.
 */
#include "base/ScreenHost.h"

const char* ScreenHost::kVersion = DELVORA_VERSION;
