// A rules header as it must never be written: the include check refuses it.
#include <OgreSceneNode.h>
#include "board/Brick.h"
#include "rules/BrickType.h"
#include <vector>

inline void leak() { Ogre::Root::getSingleton(); }
