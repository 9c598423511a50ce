/*
 * Builds an Ogre skeleton from joints in model space and fills its animations by sampling
 * functions of time. For each key, animate hands an empty Pose to the caller's function, which
 * adds turns and shifts by bone name, and copies the result into the bone tracks. The bones must
 * exist before an animation is made, since the tracks are created from them. The Motion helpers
 * shape the values that such functions use.
 */
#include "Rig.h"

#include <cmath>

void Pose::turn(const std::string& bone, float xDeg, float yDeg, float zDeg)
{
    Ogre::Quaternion qx(Ogre::Degree(xDeg), Ogre::Vector3::UNIT_X);
    Ogre::Quaternion qy(Ogre::Degree(yDeg), Ogre::Vector3::UNIT_Y);
    Ogre::Quaternion qz(Ogre::Degree(zDeg), Ogre::Vector3::UNIT_Z);
    Offset& o = mOffsets[bone];
    // The x turn acts first. Further turns of the same bone add up, each in the axes left by the
    // earlier ones.
    o.rotation = o.rotation * qz * qy * qx;
}

void Pose::shift(const std::string& bone, const Ogre::Vector3& by)
{
    mOffsets[bone].translation += by;
}

Rig::Rig(const std::string& skeletonName, const std::vector<BoneSpec>& bones)
{
    mSkeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().create(skeletonName, Ogre::RGN_DEFAULT, true));
    std::map<std::string, Ogre::Vector3> modelPositions;
    for (const BoneSpec& spec : bones)
    {
        Ogre::Bone* b = mSkeleton->createBone(spec.name);
        Ogre::Vector3 local = spec.position;
        if (spec.parent)
        {
            mSkeleton->getBone(spec.parent)->addChild(b);
            // Bones rest without any turn, so a difference gives the local position: tux's chest
            // at y = -0.06 under hips at -0.2 gets 0.14.
            local -= modelPositions.at(spec.parent);
        }
        b->setPosition(local);
        modelPositions[spec.name] = spec.position;
    }
    mSkeleton->setBindingPose();
}

unsigned short Rig::bone(const std::string& name) const
{
    return mSkeleton->getBone(name)->getHandle();
}

void Rig::animate(const std::string& name, float length, bool loop, const std::function<void(float t, Pose&)>& pose,
                  float keysPerSecond)
{
    Ogre::Animation* anim = mSkeleton->createAnimation(name, length);
    // Counts the intervals, so there is one key more: 0.5 seconds at 24 per second gives 12
    // intervals and 13 keys.
    int keys = std::max(4, int(std::ceil(length * keysPerSecond)));
    std::map<std::string, Ogre::NodeAnimationTrack*> tracks;
    // Every bone gets a track, so that a bone left out of a pose returns to rest.
    for (Ogre::Bone* b : mSkeleton->getBones())
        tracks[b->getName()] = anim->createNodeTrack(b->getHandle(), b);
    for (int k = 0; k <= keys; ++k)
    {
        float t = length * float(k) / float(keys);
        Pose p;
        pose((loop && k == keys) ? 0.0f : t, p);
        for (auto& entry : tracks)
        {
            Ogre::TransformKeyFrame* key = entry.second->createNodeKeyFrame(t);
            auto it = p.offsets().find(entry.first);
            // A new key holds no turn and no shift, which is the rest pose.
            if (it == p.offsets().end())
                continue;
            key->setRotation(it->second.rotation);
            key->setTranslate(it->second.translation);
        }
    }
}

namespace Motion
{
float smooth(float t)
{
    t = std::min(1.0f, std::max(0.0f, t));
    return t * t * (3.0f - 2.0f * t);
}

float ramp(float t, float t0, float t1)
{
    // t0 and t1 must differ, as their gap is the divisor.
    return smooth((t - t0) / (t1 - t0));
}

float wave(float t, float period)
{
    return std::sin(2.0f * float(M_PI) * t / period);
}

float pulse(float t, float t0, float t1)
{
    if (t <= t0 || t >= t1)
        return 0.0f;
    return std::sin(float(M_PI) * (t - t0) / (t1 - t0));
}
}
