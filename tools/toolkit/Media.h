#ifndef DELVORA_TOOLKIT_MEDIA_H
#define DELVORA_TOOLKIT_MEDIA_H

#include <Ogre.h>

#include <string>
#include <vector>

/// The media folder being written: file paths by kind, the export of meshes
/// and skeletons, and the final check that every file came out whole.
class Media
{
public:
    explicit Media(const std::string& root);

    /// Path of a texture file in media/textures, remembered for the check.
    std::string texture(const std::string& file);
    /// Path of a material script in media/materials, remembered for the check.
    std::string material(const std::string& file);
    void saveMesh(const Ogre::MeshPtr& mesh);
    void saveSkeleton(const Ogre::SkeletonPtr& skeleton);

    /// Reads every written file back (meshes and skeletons through the engine's
    /// own serializers); throws naming the first file that is missing or broken.
    void verify() const;

    const std::vector<std::string>& files() const { return mFiles; }

private:
    std::string remember(const std::string& folder, const std::string& file);

    std::string mRoot;
    std::vector<std::string> mFiles;
};

#endif
