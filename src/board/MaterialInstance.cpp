/*
 * Fades one user of a shared material by working on a clone. setTransparency drives it: it clamps
 * the value, clones the shared material on first need, then writes faded colours into the clone.
 * The colours are read from the shared material on each call, so repeated fades do not add up. A
 * subclass supplies mSharedMaterial and decides which of the two materials is shown.
 */
#include "board/MaterialInstance.h"

#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgrePass.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>

MaterialInstance::MaterialInstance() = default;

MaterialInstance::~MaterialInstance() { removeCopy(); }

void MaterialInstance::removeCopy()
{
    if (mCopy)
        Ogre::MaterialManager::getSingleton().remove(mCopy);
    mCopy.reset();
}

void MaterialInstance::setSceneBlending(int type)
{
    // Kept even without a copy, because createCopy reads it later. With a copy, only the blend
    // mode changes here; the colours that suit it are computed by the next setTransparency.
    mSceneBlendType = type;
    if (!mCopy)
        return;
    for (Ogre::Technique* technique : mCopy->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            pass->setSceneBlending(static_cast<Ogre::SceneBlendType>(type));
}

void MaterialInstance::setTransparency(float transparency)
{
    mTransparency = transparency;
    // Written as a negated test so that NaN, like zero and negative values, ends up as 0.
    if (!(mTransparency > 0.0f))
    {
        // The copy is kept for the next fade; the user shows the shared one.
        mTransparency = 0.0f;
        return;
    }
    if (mTransparency > 1.0f)
        mTransparency = 1.0f;
    if (!mSharedMaterial)
        return;
    if (!mCopy)
        createCopy();
    applyColours();
}

void MaterialInstance::createCopy()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    std::string name;
    // Resource names must be unique, so another random suffix is drawn while the name is taken.
    do
        name = mSharedMaterial->getName() + Ogre::StringConverter::toString(Ogre::Math::UnitRandom());
    while (materials.resourceExists(name, mSharedMaterial->getGroup()));
    mCopy = mSharedMaterial->clone(name);
    for (Ogre::Technique* technique : mCopy->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
        {
            // Without this the faded entity would hide what lies behind it.
            pass->setDepthWriteEnabled(false);
            pass->setSceneBlending(static_cast<Ogre::SceneBlendType>(mSceneBlendType));
        }
}

void MaterialInstance::applyColours()
{
    const auto& copyTechniques = mCopy->getTechniques();
    const auto& sharedTechniques = mSharedMaterial->getTechniques();
    // Techniques and passes are paired by index, and both sizes bound the loops in case the two
    // lists differ in length.
    for (size_t t = 0; t < copyTechniques.size() && t < sharedTechniques.size(); ++t)
    {
        const auto& copyPasses = copyTechniques[t]->getPasses();
        const auto& sharedPasses = sharedTechniques[t]->getPasses();
        for (size_t p = 0; p < copyPasses.size() && p < sharedPasses.size(); ++p)
        {
            Ogre::ColourValue d = sharedPasses[p]->getDiffuse();
            if (mSceneBlendType == Ogre::SBT_ADD)
            {
                // Added light fades by darkening; alpha means nothing there.
                copyPasses[p]->setDiffuse(d.r - d.r * mTransparency, d.g - d.g * mTransparency,
                                          d.b - d.b * mTransparency, d.a);
                copyPasses[p]->setAmbient(Ogre::ColourValue::Black);
            }
            else
            {
                // Fades relative to the material's own alpha: at alpha 0.8, a transparency of 0.25
                // gives 0.75 * 0.8 = 0.6.
                copyPasses[p]->setDiffuse(d.r, d.g, d.b, (1.0f - mTransparency) * d.a);
                copyPasses[p]->setAmbient(sharedPasses[p]->getAmbient());
            }
        }
    }
}
