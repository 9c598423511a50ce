#ifndef DELVORA_TEST_PLAYER_MEDIA_H
#define DELVORA_TEST_PLAYER_MEDIA_H

#include <string>

/// Stand-in media for the player's tests, made in memory on the running
/// engine, so the rules can be checked on models whose animations we know.
namespace PlayerMedia
{
/// "testbox.mesh": a coloured box one unit tall, without a skeleton.
void makePlainModel();
/// "testrig.mesh": the same box on a one-bone skeleton with every animation
/// the player uses; the ones played once last animationLength(name) seconds.
void makeRiggedModel();
float animationLength(const std::string& name);
/// Silent WAV files of `seconds` under folder/sounds, one per effect, so the
/// real mixer can be watched playing them.
void writeSilentSounds(const std::string& folder, float seconds);
}

#endif
