#ifndef SCENEGEN_SCENES_H
#define SCENEGEN_SCENES_H

class Media;

/// Every backdrop is a stack of strips, each kStripHeight tall and centred on
/// its node; the walls repeat seamlessly from strip to strip and the props
/// on them differ between the variants a, b and c.
const float kStripHeight = 60.0f;  // world units

/// Writes scenery_<scene>_strip_<variant>.mesh for the five scenes.
void buildSceneStrips(Media& media);

#endif
