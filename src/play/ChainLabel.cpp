#include "play/ChainLabel.h"

#include <cmath>

#include "base/SceneTeardown.h"

#include "widgets/MovableText.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace
{
const float kRise = 1.1f; // units over the label's life
const float kInFront = 0.8f; // units towards the camera from the bricks' centres
const float kLabelCharHeight = 0.75f; // units: as tall as three quarters of a brick
const float kFadeFrom = 0.4f; // of the life: solid until then, then fading to nothing
const float kPopMs = 120; // grows to full size this fast
const Ogre::ColourValue kColour(1.0f, 0.97f, 0.75f, 1.0f); // warm white: reads over bricks of every colour

int gLabels = 0; // names stay unique however many labels live at once
}

std::string ChainLabel::caption(int level) { return "Chain \u00d7" + std::to_string(level); }

ChainLabel::ChainLabel(Ogre::SceneManager* sceneMgr, const Ogre::Vector3& at, int level)
    : mSceneMgr(sceneMgr), mStart(at + Ogre::Vector3(0, 0, kInFront))
{
    std::string name = "ChainLabel_" + std::to_string(++gLabels);
    mNodeName = name + "_Node";
    mNode = mSceneMgr->getRootSceneNode()->createChildSceneNode(mNodeName);
    mText = new MovableText(name, caption(level), "CoolFont", kLabelCharHeight, kColour);
    mText->setOutline();
    mNode->attachObject(mText);
    place();
}

ChainLabel::~ChainLabel()
{
    if (!SceneTeardown::holds(mSceneMgr, mNodeName, mNode))
    {
        delete mText; // its node went with the scene
        return;
    }
    mNode->detachObject(mText);
    delete mText;
    mSceneMgr->destroySceneNode(mNode);
}

void ChainLabel::update(unsigned long elapsedMs)
{
    mAgeMs = std::min(kLifeMs, mAgeMs + static_cast<int>(elapsedMs));
    place();
}

Ogre::Vector3 ChainLabel::clearOf(const Ogre::Vector3& at, const std::vector<Ogre::Vector3>& others)
{
    // A label is about two and a half units wide and one letter tall.
    const float apartX = 2.6f, apartY = kLabelCharHeight * 1.1f;
    Ogre::Vector3 start = at;
    // Each step up may meet another label: look again until none is touched.
    for (size_t round = 0; round <= others.size(); ++round)
    {
        bool moved = false;
        for (const Ogre::Vector3& o : others)
            if (std::abs(o.x - start.x) < apartX && std::abs(o.y - start.y) < apartY)
            {
                start.y = o.y + apartY;
                moved = true;
            }
        if (!moved)
            break;
    }
    return start;
}

void ChainLabel::place()
{
    float t = static_cast<float>(mAgeMs) / kLifeMs;
    mNode->setPosition(mStart + Ogre::Vector3(0, kRise * t, 0));
    mNode->setScale(Ogre::Vector3(0.6f + 0.4f * std::min(1.0f, mAgeMs / kPopMs)));
    Ogre::ColourValue c = kColour;
    c.a = t < kFadeFrom ? 1.0f : 1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom);
    mText->setColour(c);
}
