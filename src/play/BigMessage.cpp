#include "play/BigMessage.h"

#include "base/SceneTeardown.h"

#include "widgets/MovableText.h"

#include <OgreSceneNode.h>

namespace
{
const float kLifeSeconds = 1.5f; // grows from 1x to 2x over this time
}

BigMessage::BigMessage(Ogre::SceneNode* parent, const std::string& text, float raise)
{
    std::string name = text + "_bigMessage";
    mNodeName = name + "_Node";
    mSceneMgr = parent->getCreator();
    mNode = parent->createChildSceneNode(mNodeName, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    mText = new MovableText(name + "_MovableText", text, "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    mText->setOutline(); // the yellow letters read on the yellow end floor and the bright skies
    mNode->attachObject(mText);
    mNode->translate(0, raise, -5, Ogre::Node::TS_PARENT); // five units in front of the camera
}

BigMessage::~BigMessage()
{
    if (!SceneTeardown::holds(mSceneMgr, mNodeName, mNode))
    {
        delete mText; // its node went with the scene
        return;
    }
    mNode->detachObject(mText);
    delete mText;
    static_cast<Ogre::SceneNode*>(mNode->getParent())->removeAndDestroyChild(mNode->getName());
}

float BigMessage::getScale() const { return mAge / kLifeSeconds + 1; }

void BigMessage::update(unsigned long elapsedMs)
{
    mAge += elapsedMs / 1000.0f;
    mNode->setScale(Ogre::Vector3(getScale()));
    if (mAge > kLifeSeconds)
        mFinished = true;
}
