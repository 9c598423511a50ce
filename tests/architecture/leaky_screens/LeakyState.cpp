// A screen that reaches back up: refused by the include check (see tests/CMakeLists.txt).
#include "screens/LeakyState.h"

#include "app/GameManager.h"
#include "menu/MenuState.h"
