/*
 * Turns a caption into textured quads in a hardware buffer and draws them facing the camera.
 * Setters mostly record what changed in two flags, one for geometry and one for colours; the
 * rebuild waits until the render queue or the render operation is asked for. The outline is made
 * of shifted copies of the letters, placed ahead of them in the same buffer, so fillColours can
 * tell the two apart by a single count. Local units are twice the final size, which
 * getWorldTransforms halves again.
 */
#include "widgets/MovableText.h"

#include <OgreCamera.h>
#include <OgreFontManager.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgreRenderQueue.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cmath>

namespace
{
const Ogre::UTFString::code_point kSpace = ' ';
const Ogre::UTFString::code_point kNewLine = '\n';
const unsigned short kPositionBufferBinding = 0;
// Colours have a buffer of their own, so a fade rewrites them without touching positions and
// texture coordinates.
const unsigned short kColourBufferBinding = 1;
}

const Ogre::ColourValue MovableText::kRimColour(0.12f, 0.05f, 0.2f, 0.95f);

// The font must come first, since buildGeometry takes its glyph proportions from it. The colour
// flag starts out true, so this first build fills the colours as well.
MovableText::MovableText(const std::string& name, const Ogre::UTFString& caption, const std::string& fontName,
                         float charHeight, const Ogre::ColourValue& colour)
    : Ogre::MovableObject(name), mCaption(caption), mColour(colour), mCharHeight(charHeight)
{
    if (name.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without name",
                    "MovableText::MovableText");
    if (caption.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without caption",
                    "MovableText::MovableText");
    setFontName(fontName);
    buildGeometry();
}

MovableText::~MovableText()
{
    // The text owns its vertex data and its private copy of the font's material, and both go with
    // it.
    delete mRenderOp.vertexData;
    if (mMaterial)
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
}

const Ogre::String& MovableText::getMovableType() const { return mType; }

void MovableText::setFontName(const std::string& fontName)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // The copy is named after the object, so two living texts need different names.
    std::string copyName = mName + "Material";
    // Frees the name for the clone below.
    if (materials.resourceExists(copyName, Ogre::RGN_DEFAULT))
    {
        materials.remove(copyName, Ogre::RGN_DEFAULT);
        mMaterial.reset();
    }
    if (fontName == mFontName && mMaterial && mFont)
        return;

    mFontName = fontName;
    mFont = Ogre::FontManager::getSingleton().getByName(fontName);
    if (!mFont)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName,
                    "MovableText::setFontName");
    // Loading the font creates its material and glyph table, which the clone and the geometry
    // need.
    mFont->load();
    if (mMaterial)
    {
        materials.remove(mMaterial);
        mMaterial.reset();
    }
    // A clone, because the depth settings below would otherwise change the material that overlay
    // texts with this font use.
    mMaterial = mFont->getMaterial()->clone(copyName);
    if (!mMaterial->isLoaded())
        mMaterial->load();
    // With mOnTop set, the text ignores what is already in front of it yet writes its own depth,
    // so depth-checked objects drawn later behind it don't paint over it.
    mMaterial->setDepthCheckEnabled(!mOnTop);
    mMaterial->setDepthBias(1.0f, 1.0f);
    mMaterial->setDepthWriteEnabled(mOnTop);
    mMaterial->setLightingEnabled(false);
    // Glyph widths and texture coordinates belong to the font, so the old quads no longer fit.
    mNeedsGeometry = true;
}

void MovableText::setOutline(const Ogre::ColourValue& colour, float width)
{
    mOutlineColour = colour;
    mOutlineWidth = width;
    // Both flags, because the number of copies may change: buildGeometry then makes a new colour
    // buffer, which has to be filled again with the new rim.
    mNeedsGeometry = mNeedsColours = true;
}

void MovableText::setColour(const Ogre::ColourValue& colour)
{
    // Setting the same colour again costs no buffer write.
    if (colour == mColour)
        return;
    mColour = colour;
    mNeedsColours = true;
}

// Lays the letters out once, then writes them out once per copy. Buffers are sized for the whole
// caption before the layout, and the vertex count shrinks as spaces and line breaks turn up.
void MovableText::buildGeometry()
{
    // Eight copies around the letters and one further down and right, under them.
    static const float kOutlineSteps[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},
                                             {-1, 1},  {0, 1},  {1, 1},  {2, -2}};
    const size_t copies = mOutlineWidth > 0 ? 1 + sizeof(kOutlineSteps) / sizeof(kOutlineSteps[0]) : 1;
    // An upper bound at first. "AB C" with an outline has 10 copies, so 6 * 4 * 10 = 240; the
    // space later takes off 60 and leaves 180.
    size_t vertexCount = 6 * mCaption.size() * copies;
    delete mRenderOp.vertexData;
    mRenderOp.vertexData = new Ogre::VertexData();
    mRenderOp.indexData = nullptr;
    mRenderOp.useIndexes = false;
    mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.vertexData->vertexStart = 0;

    Ogre::VertexDeclaration* decl = mRenderOp.vertexData->vertexDeclaration;
    size_t offset = 0;
    decl->addElement(kPositionBufferBinding, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    offset += Ogre::VertexElement::getTypeSize(Ogre::VET_FLOAT3);
    // Position and texture coordinates are interleaved, five floats a vertex, in the order in
    // which `data` is filled below.
    decl->addElement(kPositionBufferBinding, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    decl->addElement(kColourBufferBinding, 0, Ogre::VertexElement::getBestColourVertexElementType(), Ogre::VES_DIFFUSE);

    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    auto positions = buffers.createVertexBuffer(decl->getVertexSize(kPositionBufferBinding), vertexCount,
                                                Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
    auto colours = buffers.createVertexBuffer(decl->getVertexSize(kColourBufferBinding), vertexCount,
                                              Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
    mRenderOp.vertexData->vertexBufferBinding->setBinding(kPositionBufferBinding, positions);
    mRenderOp.vertexData->vertexBufferBinding->setBinding(kColourBufferBinding, colours);

    // Unless a width is set, a space is as wide as an 'A'. The factor 2 here and in the height
    // makes up for the halved scale in getWorldTransforms: a character height of 1 is 2 local
    // units and 1 world unit at node scale 1.
    const float spaceWidth = mSpaceWidth != 0.0f ? mSpaceWidth : mFont->getGlyphAspectRatio('A') * mCharHeight * 2.0f;
    const float height = mCharHeight * 2.0f;
    auto glyphWidth = [&](Ogre::UTFString::code_point c) {
        return c == kSpace ? spaceWidth : mFont->getGlyphAspectRatio(c) * mCharHeight * 2.0f;
    };
    auto lineWidth = [&](size_t from) {
        float w = 0;
        for (size_t i = from; i < mCaption.size() && mCaption[i] != kNewLine; ++i)
            w += glyphWidth(mCaption[i]);
        return w;
    };

    std::vector<float> glyphs; // x, y, u, v of every vertex of the letters
    glyphs.reserve(mCaption.size() * 6 * 4);
    mPositions.clear();
    // The first line runs from 1 down to 1 - height, so at character height 1 it is centred on the
    // origin.
    float left = 0, top = 1, maxX = 0, maxSquared = 0;
    // Half the line's width moves it to the middle: two glyphs of width 1 run from -1 to 1 instead
    // of 0 to 2.
    float shift = lineWidth(0) / 2;
    for (size_t i = 0; i < mCaption.size(); ++i)
    {
        Ogre::UTFString::code_point c = mCaption[i];
        if (c == kNewLine)
        {
            // Each line is centred on its own width, one line height below the last.
            left = 0;
            top -= height;
            // Measures from the character after the break; a break at the very end gives width 0.
            shift = lineWidth(i + 1) / 2;
            vertexCount -= 6 * copies;
            continue;
        }
        if (c == kSpace)
        {
            left += spaceWidth;
            // Moves the pen on but draws nothing, so its six vertices are taken off for every
            // copy.
            vertexCount -= 6 * copies;
            continue;
        }
        float width = glyphWidth(c);
        const Ogre::Font::UVRect& uv = mFont->getGlyphTexCoords(c);
        float x0 = left - shift, x1 = left + width - shift, y0 = top, y1 = top - height;
        // Two triangles, top left, bottom left, top right and top right, bottom left, bottom
        // right, both counter-clockwise so that they face the viewer. getQuadCorner's corner
        // numbers follow this order.
        const float corners[6][4] = {{x0, y0, uv.left, uv.top},    {x0, y1, uv.left, uv.bottom},
                                     {x1, y0, uv.right, uv.top},   {x1, y0, uv.right, uv.top},
                                     {x0, y1, uv.left, uv.bottom}, {x1, y1, uv.right, uv.bottom}};
        for (const auto& v : corners)
        {
            glyphs.insert(glyphs.end(), {v[0], v[1], v[2], v[3]});
            mPositions.insert(mPositions.end(), {v[0], v[1], -1.0f});
            // The 1.0 is the square of z = -1.
            maxSquared = std::max(maxSquared, v[0] * v[0] + v[1] * v[1] + 1.0f);
        }
        left += width;
        maxX = std::max(maxX, (left + 1) / 2);
    }
    std::vector<float> data;
    data.reserve(vertexCount * 5);
    // The width is a share of the letters' height: 0.05 at character height 1 gives 0.1 local
    // units, and the drop shadow moves by 0.2 each way.
    const float rim = mOutlineWidth * height;
    for (size_t copy = 0; copy < copies; ++copy)
    {
        bool letters = copy + 1 == copies; // the letters themselves come last, on top
        float dx = letters ? 0 : kOutlineSteps[copy][0] * rim, dy = letters ? 0 : kOutlineSteps[copy][1] * rim;
        for (size_t i = 0; i < glyphs.size(); i += 4)
            data.insert(data.end(), {glyphs[i] + dx, glyphs[i + 1] + dy, -1.0f, glyphs[i + 2], glyphs[i + 3]});
    }
    // The vertices ahead of the last copy: 180 - 180 / 10 = 162 are outline and 18 are letters.
    // Without an outline copies is 1 and this is 0.
    mOutlineVertices = vertexCount - vertexCount / copies;
    mRenderOp.vertexData->vertexCount = vertexCount;
    // A caption of nothing but spaces and breaks leaves no data to write.
    if (!data.empty())
        positions->writeData(0, data.size() * sizeof(float), data.data(), true);

    // The shadow's step of (2, -2) rims is about 2.83 long, so 3 covers it.
    mRadius = std::sqrt(maxSquared) + 3 * rim; // the shadow reaches furthest
    mAABB = Ogre::AxisAlignedBox(Ogre::Vector3(-mCharHeight, -mCharHeight / 2, -1),
                                 Ogre::Vector3(maxX, mCharHeight / 2, -1));
    if (mNeedsColours)
        fillColours();
    mNeedsGeometry = false;
}

void MovableText::fillColours()
{
    auto buffer = mRenderOp.vertexData->vertexBufferBinding->getBuffer(kColourBufferBinding);
    const Ogre::VertexElementType format = Ogre::VertexElement::getBestColourVertexElementType();
    // Sized by the buffer, which still has room for spaces and breaks; the surplus entries lie
    // past the drawn vertices. Everything gets the letters' colour first, then the outline's share
    // at the front is overwritten.
    std::vector<Ogre::RGBA> colours(buffer->getNumVertices(), Ogre::VertexElement::convertColourValue(mColour, format));
    Ogre::ColourValue rim = mOutlineColour;
    // Keeps rim and letters fading together: at letter alpha 0.5 the standard rim has 0.95 * 0.5 =
    // 0.475.
    rim.a *= mColour.a;
    std::fill(colours.begin(), colours.begin() + std::min(mOutlineVertices, colours.size()),
              Ogre::VertexElement::convertColourValue(rim, format));
    if (!colours.empty())
        buffer->writeData(0, colours.size() * sizeof(Ogre::RGBA), colours.data(), true);
    mNeedsColours = false;
}

// Geometry goes first, because it makes the colour buffer and the outline count that fillColours
// relies on. If it has already filled the colours, the flag is clear and the second step is
// skipped.
void MovableText::rebuildIfNeeded()
{
    if (mNeedsGeometry)
        buildGeometry();
    if (mNeedsColours)
        fillColours();
}

// Six corners a quad and three floats a corner: quad 2, corner 5 starts at (12 + 5) * 3 = 51.
// Quads count drawn glyphs without spaces and breaks, and outline offsets are not included. The
// caller keeps quad within the drawn glyphs and corner within 0 to 5.
Ogre::Vector3 MovableText::getQuadCorner(size_t quad, int corner) const
{
    size_t i = (quad * 6 + corner) * 3;
    return Ogre::Vector3(mPositions[i], mPositions[i + 1], mPositions[i + 2]);
}

// Kept for getWorldTransforms, which needs the camera's orientation.
void MovableText::_notifyCurrentCamera(Ogre::Camera* camera) { mCamera = camera; }

void MovableText::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!isVisible())
        return;
    // Several setter calls between two frames thus cost one rebuild, and a hidden text costs none.
    rebuildIfNeeded();
    queue->addRenderable(this, mRenderQueueID, 100);
}

void MovableText::getRenderOperation(Ogre::RenderOperation& op)
{
    if (isVisible())
        rebuildIfNeeded();
    // The copy shares the vertex data pointer, which this object still owns and replaces at the
    // next geometry build.
    op = mRenderOp;
}

void MovableText::getWorldTransforms(Ogre::Matrix4* xform) const
{
    // Needs a camera from _notifyCurrentCamera and a parent node; otherwise xform stays as the
    // caller passed it.
    if (!isVisible() || !mCamera || !mParentNode)
        return;
    // The camera's turn and the node's place: the text always faces the viewer.
    Ogre::Matrix3 rotation;
    mCamera->getDerivedOrientation().ToRotationMatrix(rotation);
    // Halves the doubled local units that buildGeometry works in.
    Ogre::Vector3 scale = mParentNode->_getDerivedScale() / 2;
    // Scale applies first, along the text's own axes, and the camera's rotation after it. The
    // other order would stretch a turned text along the world's axes when the scale is uneven.
    Ogre::Matrix3 scaled = rotation * Ogre::Matrix3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z);
    *xform = Ogre::Matrix4(scaled);
    // The node gives place and scale; its own rotation has no effect on the text.
    xform->setTrans(mParentNode->_getDerivedPosition());
}
