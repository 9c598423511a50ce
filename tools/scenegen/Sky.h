#ifndef SCENEGEN_SKY_H
#define SCENEGEN_SKY_H

class Media;

/// Paints the six faces of each scene's sky box, scenery_<scene>_<face>.png
/// with the faces fr, bk, lf, rt, up, dn, and the small particle sprites.
void paintSkies(Media& media);
void paintSprites(Media& media);

#endif
