/*
 * Passes each material change on to one SubEntityMaterialInstance per sub-entity, made in the
 * constructor and deleted in the destructor. If the scene has already destroyed the entity,
 * forgetEntity must be called before the deletion, as Brick's destructor does.
 */
#include "board/EntityTransparency.h"

#include <algorithm>

EntityTransparency::EntityTransparency(Ogre::Entity* entity)
{
    for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
        mInstances.push_back(new SubEntityMaterialInstance(entity->getSubEntity(i)));
}

EntityTransparency::~EntityTransparency()
{
    for (SubEntityMaterialInstance* instance : mInstances)
        delete instance;
}

void EntityTransparency::forgetEntity()
{
    for (SubEntityMaterialInstance* instance : mInstances)
        instance->forgetSubEntity();
}

void EntityTransparency::setMaterialName(const std::string& name)
{
    for (SubEntityMaterialInstance* instance : mInstances)
        instance->setMaterialName(name);
}

void EntityTransparency::setSceneBlending(int type)
{
    for (SubEntityMaterialInstance* instance : mInstances)
        instance->setSceneBlending(type);
}

void EntityTransparency::setTransparency(float transparency)
{
    // Clamped before it is stored, so 1.2 reaches both the instances and getTransparency as 1.
    mTransparency = std::min(1.0f, std::max(0.0f, transparency));
    for (SubEntityMaterialInstance* instance : mInstances)
        instance->setTransparency(mTransparency);
}
