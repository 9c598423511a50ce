#ifndef DELVORA_TEXTURE_LOADING_H
#define DELVORA_TEXTURE_LOADING_H

#include <OgreMaterial.h>
#include <OgreResource.h>

/// How the game's pictures reach the renderer. A software renderer builds
/// mipmaps with a program it first has to compile, a new one for each pixel
/// format (about half a second for the first on a small machine), while the
/// processor halves a picture in a few milliseconds; and pictures that are
/// never minified need no mipmaps at all.
class TextureLoading : public Ogre::ManualResourceLoader
{
public:
    /// Watches the script parsing of initialiseAllResourceGroups(): after
    /// every material script, its pictures load through prepare(). Call
    /// before the resource groups are initialised; finish() after.
    static void start();
    static void finish();

    /// Texture units that never sample a mipmap (mip filter none, like the
    /// sky boxes') load their pictures without any; every other picture of
    /// the material that is still to load gets its mipmaps from the processor.
    /// Returns the number of pictures handed to the processor.
    static int prepare(const Ogre::MaterialPtr& material);

    /// Decodes the picture and uploads it with its whole chain of mipmaps.
    void loadResource(Ogre::Resource* resource) override;
};

#endif
