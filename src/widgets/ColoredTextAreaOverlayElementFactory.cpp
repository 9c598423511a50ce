/*
 * Creates the self-colouring text areas on the heap.
 */
#include "widgets/ColoredTextAreaOverlayElementFactory.h"

#include "widgets/ColoredTextAreaOverlayElement.h"

Ogre::OverlayElement* ColoredTextAreaOverlayElementFactory::createOverlayElement(const Ogre::String& instanceName)
{
    return new ColoredTextAreaOverlayElement(instanceName);
}

const Ogre::String& ColoredTextAreaOverlayElementFactory::getTypeName() const
{
    // Returned by reference, so the string has to outlive the call.
    static const Ogre::String type = ColoredTextAreaOverlayElement::kTypeName;
    return type;
}
