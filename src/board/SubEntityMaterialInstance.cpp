/*
 * Shows a sub-entity in its shared material or in the base class's private copy, switching as the
 * transparency leaves or returns to 0.
 */
#include "board/SubEntityMaterialInstance.h"

#include <OgreMaterialManager.h>

SubEntityMaterialInstance::SubEntityMaterialInstance(Ogre::SubEntity* subEntity) : mSubEntity(subEntity)
{
    initSharedMaterial();
}

SubEntityMaterialInstance::~SubEntityMaterialInstance()
{
    if (mSharedMaterial && mSubEntity)
        mSubEntity->setMaterial(mSharedMaterial);
}

void SubEntityMaterialInstance::initSharedMaterial()
{
    mSharedMaterial = Ogre::MaterialManager::getSingleton().getByName(mSubEntity->getMaterialName());
}

void SubEntityMaterialInstance::setMaterialName(const std::string& name)
{
    // The copy came from the old material, so it goes before the new one is looked up; the last
    // call then reapplies the kept transparency.
    removeCopy();
    mSubEntity->setMaterialName(name);
    initSharedMaterial();
    setTransparency(mTransparency);
}

void SubEntityMaterialInstance::setTransparency(float transparency)
{
    MaterialInstance::setTransparency(transparency);
    if (mTransparency > 0.0f && mCopy)
        mSubEntity->setMaterial(mCopy);
    else if (mSharedMaterial)
        mSubEntity->setMaterial(mSharedMaterial);
}
