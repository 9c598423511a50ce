#ifndef DELVORA_TEST_WIDGET_MEDIA_H
#define DELVORA_TEST_WIDGET_MEDIA_H

#include "support/TestEngine.h"

#include <OgreFontManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreTechnique.h>

/// The engine with the media the widgets name. Where a piece of the game's
/// media is not in the build yet, a plain stand-in of the same name takes its
/// place, so the widgets' own behaviour can be checked meanwhile.
inline TestEngine& widgetEngine()
{
    TestEngine& engine = TestEngine::get();
    static bool done = false;
    if (done)
        return engine;
    done = true;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!Ogre::FontManager::getSingleton().getByName("CoolFont"))
    {
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "General");
        auto font = Ogre::FontManager::getSingleton().create("CoolFont", "General");
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(32);
        font->setTrueTypeResolution(96);
    }
    for (const char* arrow : {"arrow_left", "arrow_right"})
        if (!Ogre::MaterialManager::getSingleton().resourceExists(arrow))
        {
            auto m = Ogre::MaterialManager::getSingleton().create(arrow, "General");
            m->getTechnique(0)->getPass(0)->createTextureUnitState();
        }
    if (!groups.resourceExistsInAnyGroup("doublearrow.mesh"))
        Ogre::MeshManager::getSingleton().getByName("Prefab_Cube", Ogre::RGN_INTERNAL)->clone("doublearrow.mesh");
    return engine;
}

/// Starts a test from an empty scene, as every screen of the game does.
inline void clearScene(TestEngine& engine)
{
    engine.sceneMgr()->clearScene();
    engine.window()->removeAllViewports();
    engine.sceneMgr()->destroyAllCameras();
}

#endif
