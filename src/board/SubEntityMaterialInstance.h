#ifndef DELVORA_SUB_ENTITY_MATERIAL_INSTANCE_H
#define DELVORA_SUB_ENTITY_MATERIAL_INSTANCE_H

#include "board/MaterialInstance.h"

#include <OgreSubEntity.h>

#include <string>

/// The private copy of one sub-entity's material: while transparent the
/// sub-entity shows the copy, while opaque its shared material.
class SubEntityMaterialInstance : public MaterialInstance
{
public:
    explicit SubEntityMaterialInstance(Ogre::SubEntity* subEntity);
    /// Gives the sub-entity its shared material back.
    ~SubEntityMaterialInstance() override;
    /// The sub-entity is gone with its scene; the copy is still dropped.
    void forgetSubEntity() { mSubEntity = nullptr; }

    /// Switches to another shared material and keeps the transparency.
    void setMaterialName(const std::string& name);
    void setTransparency(float transparency);

protected:
    void initSharedMaterial() override;

private:
    Ogre::SubEntity* mSubEntity;
};

#endif
