#ifndef DELVORA_MESHGEN_RIG_H
#define DELVORA_MESHGEN_RIG_H

#include <Ogre.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A pose: for each bone that moves, its turn and shift from the rest pose.
class Pose
{
public:
    struct Offset
    {
        Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
        Ogre::Vector3 translation = Ogre::Vector3::ZERO;
    };

    /// Turns a bone by Euler angles in degrees about its rest axes (x, then y, then z).
    void turn(const std::string& bone, float xDeg, float yDeg = 0.0f, float zDeg = 0.0f);
    void shift(const std::string& bone, const Ogre::Vector3& by);
    const std::map<std::string, Offset>& offsets() const { return mOffsets; }

private:
    std::map<std::string, Offset> mOffsets;
};

/// A skeleton under construction: bones at rest with no turn (their axes are
/// the model's), and animations sampled from a pose function of time.
class Rig
{
public:
    struct BoneSpec
    {
        const char* name;
        const char* parent; // nullptr for the root
        Ogre::Vector3 position; // in model space
    };

    Rig(const std::string& skeletonName, const std::vector<BoneSpec>& bones);

    unsigned short bone(const std::string& name) const;
    const Ogre::SkeletonPtr& skeleton() const { return mSkeleton; }

    /// Samples `pose` over `length` seconds. A looping animation gets its last
    /// key from the pose at time 0, so that the loop joins without a seam.
    void animate(const std::string& name, float length, bool loop, const std::function<void(float t, Pose&)>& pose,
                 float keysPerSecond = 24.0f);

private:
    Ogre::SkeletonPtr mSkeleton;
};

/// Easing helpers for the pose functions.
namespace Motion
{
float smooth(float t);                     // 0..1 ease in and out
float ramp(float t, float t0, float t1);   // 0 before t0, 1 after t1, smooth between
float wave(float t, float period);         // sine of a full turn per period
float pulse(float t, float t0, float t1);  // 0 -> 1 -> 0 across t0..t1, smooth
}

#endif
