#ifndef DELVORA_TEXT_OUTLINE_H
#define DELVORA_TEXT_OUTLINE_H

#include <OgreColourValue.h>
#include <OgreOverlayElement.h>

#include <string>

namespace Ogre
{
class OverlayContainer;
class OverlayManager;
class TextAreaOverlayElement;
}

/// A dark rim and drop shadow under an overlay text, so white or yellow
/// letters read over the brightest sky and the darkest cave alike. The rim is
/// made of copies of the text in a dark colour, nudged in eight directions,
/// and one more further down and right; they live in the text's container
/// and their names sort before the text's, so they are drawn underneath.
namespace TextOutline
{
extern const Ogre::ColourValue kColour;

/// Adds the copies for a text that is already a child of `parent`.
void add(Ogre::OverlayManager* overlays, Ogre::TextAreaOverlayElement* text, Ogre::OverlayContainer* parent,
         const Ogre::ColourValue& colour = kColour);
/// The text and its rim get the caption.
void setCaption(Ogre::OverlayManager* overlays, const std::string& textName, const Ogre::DisplayString& caption);
/// Removes the copies from their container and destroys them.
void destroy(Ogre::OverlayManager* overlays, const std::string& textName);
/// The name of copy `index` (0 to kCopies - 1) of a text.
std::string copyName(const std::string& textName, int index);
constexpr int kCopies = 9;
}

#endif
