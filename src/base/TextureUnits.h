#ifndef DELVORA_TEXTURE_UNITS_H
#define DELVORA_TEXTURE_UNITS_H

/// The OpenGL render system keeps a note of which texture units are on, so
/// that it only switches off what it switched on. Loading a texture whose
/// pictures the engine has to scale (a sky box's smaller faces) draws with the
/// units behind that note's back and leaves unit 0 switched on while the note
/// says off; the next pass without textures then shows black where its colours
/// should be. This switches every unit off for real, as the note says.
namespace TextureUnits
{
void resync();
}

#endif
