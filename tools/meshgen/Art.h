#ifndef DELVORA_MESHGEN_ART_H
#define DELVORA_MESHGEN_ART_H

class Media;

/// The generator's areas; each writes its meshes, skeletons and textures.
namespace Art
{
void shared(Media& media);
void bricks(Media& media);
void endPieces(Media& media);
void players(Media& media);
void menuObjects(Media& media);
void introAndCredits(Media& media);
}

#endif
