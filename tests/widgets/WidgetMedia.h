#ifndef DELVORA_TEST_WIDGET_MEDIA_H
#define DELVORA_TEST_WIDGET_MEDIA_H

#include "support/TestEngine.h"

#include <OgreFontManager.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

/// The engine with the game's media, which the widgets name.
inline TestEngine& widgetEngine() { return TestEngine::get(); }

/// Starts a test from an empty scene, as every screen of the game does.
inline void clearScene(TestEngine& engine)
{
    engine.sceneMgr()->clearScene();
    engine.window()->removeAllViewports();
    engine.sceneMgr()->destroyAllCameras();
}

#endif
