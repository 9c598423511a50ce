#ifndef DELVORA_ENGINE_RANDOM_H
#define DELVORA_ENGINE_RANDOM_H

#include <OgreMath.h>

#include <random>

/// The engine's own dice (particle emitters draw from them every frame, as
/// many times as the real frame time asks). Keeping them apart from rand(),
/// which deals the random boards, makes a seeded game the same every time.
class EngineRandom : public Ogre::Math::RandomValueProvider
{
public:
    explicit EngineRandom(unsigned int seed) : mGenerator(seed) {}
    void reseed(unsigned int seed) { mGenerator.seed(seed); }
    Ogre::Real getRandomUnit() override
    {
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(mGenerator);
    }

private:
    std::minstd_rand mGenerator;
};

#endif
