/*
 * Replaces the textures of parsed materials with ones whose mipmaps are computed here. start()
 * registers the watcher, and after each material script it passes the known materials to
 * prepare(), which swaps suitable textures for manual ones tied to gLoader. No picture is read at
 * that point: Ogre calls loadResource() when such a texture is loaded, and only then is the file
 * decoded and its chain built. finish() ends the watching and logs the total.
 */
#include "app/TextureLoading.h"

#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

namespace
{
// One loader without state serves all these textures. Ogre keeps only its address, so it must
// outlive them.
TextureLoading gLoader;

/// Prepares the materials of every material script as soon as it is parsed,
/// before the particle scripts load their materials while they are parsed.
class ScriptWatcher : public Ogre::ResourceGroupListener
{
public:
    void scriptParseEnded(const Ogre::String& scriptName, bool) override
    {
        if (!Ogre::StringUtil::endsWith(scriptName, ".material"))
            return;
        // This visits every material known so far, not just those of the script that ended.
        // Repeats do no harm: a texture already replaced is only assigned again and not counted.
        for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
            mPrepared += TextureLoading::prepare(Ogre::static_pointer_cast<Ogre::Material>(entry.second));
    }
    void resourceGroupScriptingStarted(const Ogre::String&, size_t) override {}
    void scriptParseStarted(const Ogre::String&, bool&) override {}
    void resourceGroupScriptingEnded(const Ogre::String&) override {}
    void resourceGroupLoadStarted(const Ogre::String&, size_t) override {}
    void resourceLoadStarted(const Ogre::ResourcePtr&) override {}
    void resourceLoadEnded() override {}
    void worldGeometryStageStarted(const Ogre::String&) override {}
    void worldGeometryStageEnded() override {}
    void resourceGroupLoadEnded(const Ogre::String&) override {}

    int mPrepared = 0;
};

ScriptWatcher gWatcher;

/// The picture with all its levels down to one pixel, each the previous one halved.
Ogre::Image withMipmaps(const Ogre::Image& picture, Ogre::uint32 wanted)
{
    // Counts the levels below the full picture: 100 x 40 gives 50, 25, 12, 6, 3, 1, so 6.
    Ogre::uint32 levels = 0;
    for (Ogre::uint32 size = std::max(picture.getWidth(), picture.getHeight()); size > 1; size /= 2)
        ++levels;
    // An unlimited request is a huge number, so the picture's own count wins.
    levels = std::min(levels, wanted);
    Ogre::Image chain;
    chain.create(picture.getFormat(), picture.getWidth(), picture.getHeight(), 1, 1, levels);
    Ogre::PixelUtil::bulkPixelConversion(picture.getPixelBox(), chain.getPixelBox(0, 0));
    for (Ogre::uint32 level = 1; level <= levels; ++level)
        Ogre::Image::scale(chain.getPixelBox(0, level - 1), chain.getPixelBox(0, level), Ogre::Image::FILTER_BILINEAR);
    return chain;
}
}

void TextureLoading::start() { Ogre::ResourceGroupManager::getSingleton().addResourceGroupListener(&gWatcher); }

void TextureLoading::finish()
{
    Ogre::ResourceGroupManager::getSingleton().removeResourceGroupListener(&gWatcher);
    Ogre::LogManager::getSingleton().logMessage("TextureLoading: " + std::to_string(gWatcher.mPrepared) +
                                                " pictures get their mipmaps from the processor");
}

int TextureLoading::prepare(const Ogre::MaterialPtr& material)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const Ogre::String& group = material->getGroup();
    int prepared = 0;
    for (Ogre::Technique* technique : material->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
            {
                // Zero mipmaps also makes the next test skip this unit, so its texture stays with
                // the usual loading.
                if (unit->getTextureFiltering(Ogre::FT_MIP) == Ogre::FO_NONE)
                    unit->setNumMipmaps(0);
                const Ogre::String name = unit->getTextureName();
                if (unit->getNumMipmaps() == 0 || unit->getTextureType() != Ogre::TEX_TYPE_2D ||
                    unit->getNumFrames() != 1 || name.empty() || !groups.resourceExists(group, name))
                    continue;
                // Parsing the script made the texture already, to be loaded the usual way.
                Ogre::TexturePtr texture = textures.getByName(name, group);
                if (texture && texture->isManuallyLoaded()) // ours, made for an earlier unit
                {
                    // This unit may still hold the texture that was removed when the earlier unit
                    // got its replacement.
                    unit->setTexture(texture);
                    continue;
                }
                if (texture && texture->isLoaded())
                    continue;
                // The name must be free in its group, or create() would throw.
                if (texture)
                    textures.remove(texture);
                // The flag marks the texture as manual, so Ogre asks gLoader for its content
                // instead of opening the file itself.
                texture = textures.create(name, group, true, &gLoader);
                // A negative count is the engine's default setting; here it means the full chain,
                // which withMipmaps() cuts to what the size allows.
                texture->setNumMipmaps(unit->getNumMipmaps() < 0 ? Ogre::MIP_UNLIMITED : unit->getNumMipmaps());
                unit->setTexture(texture);
                ++prepared;
            }
    return prepared;
}

void TextureLoading::loadResource(Ogre::Resource* resource)
{
    // The cast holds because gLoader is given only to textures.
    auto* texture = static_cast<Ogre::Texture*>(resource);
    Ogre::Image picture;
    picture.load(texture->getName(), texture->getGroup());
    Ogre::Image chain = withMipmaps(picture, texture->getNumMipmaps());
    // The texture is loading already: loadImage() would wait for that and do nothing.
    texture->_loadImages({&chain});
}
