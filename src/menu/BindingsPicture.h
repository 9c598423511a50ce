#ifndef DELVORA_BINDINGS_PICTURE_H
#define DELVORA_BINDINGS_PICTURE_H

#include <string>
#include <vector>

namespace Ogre
{
class OverlayContainer;
class TextAreaOverlayElement;
}
class InputBindings;

/// The keys and pad buttons written onto the blank key caps of the controls
/// picture, as they are bound now: the picture always shows the player's own.
class BindingsPicture
{
public:
    /// One key cap of the picture, in the picture's own pixels (1024 x 360).
    struct Cap
    {
        int action; // a GameAction
        float x, y, width, height;
    };
    static const std::vector<Cap>& caps();

    /// Writes onto `picture` (the controls picture, already placed), with
    /// letters that fit a window of that size.
    BindingsPicture(Ogre::OverlayContainer* picture, const InputBindings& bindings, unsigned width, unsigned height);
    ~BindingsPicture();
    BindingsPicture(const BindingsPicture&) = delete;
    BindingsPicture& operator=(const BindingsPicture&) = delete;

    /// What is written on each cap, for the tests: "key|pad" a cap.
    std::vector<std::string> captions() const;

private:
    Ogre::TextAreaOverlayElement* addText(const std::string& name, const std::string& text, float centreX, float top,
                                          float charHeight);

    Ogre::OverlayContainer* mPicture;
    std::vector<Ogre::TextAreaOverlayElement*> mTexts;
};

#endif
