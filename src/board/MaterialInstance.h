#ifndef DELVORA_MATERIAL_INSTANCE_H
#define DELVORA_MATERIAL_INSTANCE_H

#include <OgreCommon.h>
#include <OgreMaterial.h>

/// A private, see-through copy of one shared material. The engine shares a
/// material among every entity that uses it, so fading one entity needs its
/// own copy; the shared material itself is never changed. The copy is made on
/// the first transparency above 0 and kept until the instance dies.
class MaterialInstance
{
public:
    MaterialInstance();
    /// Removes the copy from the material manager.
    virtual ~MaterialInstance();
    MaterialInstance(const MaterialInstance&) = delete;
    MaterialInstance& operator=(const MaterialInstance&) = delete;

    /// One of the engine's scene blend types (0 alpha transparency ... 4 replace).
    void setSceneBlending(int type);
    /// 0 is opaque (the shared material shows), 1 fully transparent.
    void setTransparency(float transparency);

    float getTransparency() const { return mTransparency; }
    int getSceneBlending() const { return mSceneBlendType; }
    const Ogre::MaterialPtr& getSharedMaterial() const { return mSharedMaterial; }
    /// Null until the first transparent use.
    const Ogre::MaterialPtr& getCopy() const { return mCopy; }

protected:
    virtual void initSharedMaterial() = 0;
    void removeCopy();

    Ogre::MaterialPtr mSharedMaterial;
    Ogre::MaterialPtr mCopy;
    float mTransparency = 0.0f;
    int mSceneBlendType = Ogre::SBT_TRANSPARENT_ALPHA;

private:
    void createCopy();
    void applyColours();
};

#endif
