#ifndef DELVORA_TEST_SCREEN_MEDIA_H
#define DELVORA_TEST_SCREEN_MEDIA_H

#include <string>

/// Stand-ins for the intro's and the credits' media, made in memory on the
/// running engine only where the game's media lack them, so the screens can be
/// checked before the art exists and on the real art once it does.
namespace ScreenMedia
{
/// "logotorv3d.mesh" and the textured material "logoTorv".
void ensureIntroMedia();
/// "quimbel.mesh" with its animation "rotate", the material "fondo_nubes" and
/// the overlay "CreditsOverlay" with its panel and two texts.
void ensureCreditsMedia();
/// Whether the named media came from the game's media folder.
bool isReal(const std::string& what);
/// Silent "intro_music.ogg" and "credits_music.ogg" under folder/sounds.
void writeSilentMusic(const std::string& folder, float seconds);
}

#endif
