#ifndef DELVORA_MOVABLE_TEXT_H
#define DELVORA_MOVABLE_TEXT_H

#include <OgreFont.h>
#include <OgreMovableObject.h>
#include <OgreRenderable.h>
#include <OgreUTFString.h>

#include <string>

/// A line of text in the 3D scene, drawn with the glyphs of an overlay font,
/// always turned towards the camera and drawn over everything else. The big
/// messages of the play screen are made of it.
class MovableText : public Ogre::MovableObject, public Ogre::Renderable
{
public:
    /// The engine's exception for an empty name or caption, or a missing font.
    MovableText(const std::string& name, const Ogre::UTFString& caption, const std::string& fontName = "CoolFont",
                float charHeight = 1.0f, const Ogre::ColourValue& colour = Ogre::ColourValue::White);
    ~MovableText() override;

    void setFontName(const std::string& fontName);
    /// A dark rim of `width` (a share of the letters' height) and a drop shadow
    /// under the letters, drawn before them; width 0 takes it away. The rim
    /// fades with the letters' alpha.
    void setOutline(const Ogre::ColourValue& colour = kRimColour, float width = kRimWidth);
    /// The game's 3D texts all wear this rim, so they read on every backdrop.
    static const Ogre::ColourValue kRimColour;
    static constexpr float kRimWidth = 0.05f;
    /// The colour of every glyph; its alpha fades the text.
    void setColour(const Ogre::ColourValue& colour);

    const Ogre::UTFString& getCaption() const { return mCaption; }
    const std::string& getFontName() const { return mFontName; }
    float getCharHeight() const { return mCharHeight; }
    const Ogre::ColourValue& getColour() const { return mColour; }
    /// Vertices drawn: six for every character but spaces and line breaks,
    /// and as many again for every copy of the outline.
    size_t getVertexCount() const { return mRenderOp.vertexData ? mRenderOp.vertexData->vertexCount : 0; }
    /// Corners of the n-th drawn glyph in local units, as built.
    Ogre::Vector3 getQuadCorner(size_t quad, int corner) const;

    // Movable object.
    const Ogre::String& getMovableType() const override;
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return mAABB; }
    Ogre::Real getBoundingRadius() const override { return mRadius; }
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override {}

    // Renderable.
    const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
    void getRenderOperation(Ogre::RenderOperation& op) override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override { return 0; }
    const Ogre::LightList& getLights() const override { return mLightList; }

private:
    void buildGeometry();
    void fillColours();
    void rebuildIfNeeded();

    std::string mFontName;
    std::string mType = "MovableText";
    Ogre::UTFString mCaption;
    Ogre::ColourValue mColour;
    Ogre::RenderOperation mRenderOp;
    Ogre::AxisAlignedBox mAABB;
    Ogre::LightList mLightList;
    float mCharHeight;
    float mSpaceWidth = 0.0f;
    bool mNeedsGeometry = false;
    bool mNeedsColours = true;
    bool mOnTop = true;
    float mRadius = 0.0f;
    Ogre::Camera* mCamera = nullptr;
    Ogre::FontPtr mFont;
    Ogre::MaterialPtr mMaterial;
    std::vector<float> mPositions;  // the glyph corners as last written, for inspection
    Ogre::ColourValue mOutlineColour = Ogre::ColourValue::Black;
    float mOutlineWidth = 0.0f;     // of the letters' height; 0 draws no outline
    size_t mOutlineVertices = 0;    // the first vertices, drawn in the outline's colour
};

#endif
