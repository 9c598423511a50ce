#ifndef DELVORA_ENTITY_TRANSPARENCY_H
#define DELVORA_ENTITY_TRANSPARENCY_H

#include "board/SubEntityMaterialInstance.h"

#include <OgreEntity.h>

#include <string>
#include <vector>

/// Makes one entity see-through without touching the materials it shares
/// with other entities: one private material copy per sub-entity.
class EntityTransparency
{
public:
    explicit EntityTransparency(Ogre::Entity* entity);
    /// Restores every sub-entity's shared material and drops the copies.
    ~EntityTransparency();
    EntityTransparency(const EntityTransparency&) = delete;
    EntityTransparency& operator=(const EntityTransparency&) = delete;

    /// The entity is gone with its scene: the copies go without touching it.
    void forgetEntity();

    void setMaterialName(const std::string& name);
    void setSceneBlending(int type);
    /// Limited to 0 (opaque) .. 1 (invisible).
    void setTransparency(float transparency);
    float getTransparency() const { return mTransparency; }

    size_t getInstanceCount() const { return mInstances.size(); }
    SubEntityMaterialInstance* getInstance(size_t index) const { return mInstances[index]; }

private:
    std::vector<SubEntityMaterialInstance*> mInstances;
    float mTransparency = 0.0f;
};

#endif
