#ifndef DELVORA_COLORED_TEXT_AREA_OVERLAY_ELEMENT_FACTORY_H
#define DELVORA_COLORED_TEXT_AREA_OVERLAY_ELEMENT_FACTORY_H

#include <OgreOverlayElementFactory.h>

/// Makes "ColoredTextArea" elements for code and overlay scripts. Register it
/// with the overlay manager before the resource groups are initialised, or the
/// scripts that name the type lose those elements. The overlay system deletes
/// its factories when it goes, so nobody else may delete this one.
class ColoredTextAreaOverlayElementFactory : public Ogre::OverlayElementFactory
{
public:
    ~ColoredTextAreaOverlayElementFactory() override = default;
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& instanceName) override;
    const Ogre::String& getTypeName() const override;
};

#endif
