#ifndef DELVORA_TESTS_MEDIA2D_FIXTURE_H
#define DELVORA_TESTS_MEDIA2D_FIXTURE_H

#include "support/TestEngine.h"

#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// The 2D media the game names, by kind.
struct MediaNames
{
    static const std::vector<std::string>& hudMaterials();
    static const std::vector<std::string>& menuMaterials();
    static const std::vector<std::string>& screenMaterials();
    static const std::vector<std::string>& fonts();
    static const std::vector<std::string>& particleTemplates();
};

/// Each test starts from an empty scene with the test camera, and everything
/// a test puts on the screen through these helpers is taken down after it.
class Media2dTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new overlay of this test, z-order 100 unless told, shown.
    Ogre::Overlay* overlay(const std::string& name, unsigned short zOrder = 100);
    /// A panel in relative metrics, added to `parent` (an overlay or a container).
    Ogre::OverlayContainer* panel(Ogre::Overlay* parent, const std::string& name, float x, float y, float w, float h,
                                  const std::string& material);
    Ogre::OverlayElement* text(Ogre::OverlayContainer* parent, const std::string& name, float x, float y,
                               const std::string& font, float height, const std::string& caption,
                               const Ogre::ColourValue& colour = Ogre::ColourValue::White);

    /// A wall of coloured cubes nine wide, like a board seen from the play camera.
    void buildBoard(int rows);

    /// The colour at a point given as fractions of the window.
    static Ogre::ColourValue at(const Ogre::Image& image, float fx, float fy);

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
    Ogre::Camera* camera = nullptr;

private:
    std::vector<std::string> mOverlays;
    std::vector<std::string> mElements;
};

#endif
