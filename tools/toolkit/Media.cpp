/*
 * Hands out paths inside the media folder and keeps a list of them for a final check. A path joins
 * the list when it is asked for, before its file is written, so a write that never happened shows
 * up in verify(). That check wants each listed file present and not empty, and also imports meshes
 * and skeletons again. It needs a running engine and belongs after the last write.
 */
#include "Media.h"
#include "MeshBuilder.h"

#include <OgreMeshSerializer.h>
#include <OgreSkeletonSerializer.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
const Ogre::String& kGroup = Ogre::RGN_DEFAULT;

void makeDir(const std::string& path)
{
    // An existing folder makes mkdir fail, which is fine here. It creates one level only, so the
    // root's parent must exist and the root is made before its subfolders.
    mkdir(path.c_str(), 0755);
}

Ogre::DataStreamPtr openFile(const std::string& path)
{
    auto* in = OGRE_NEW_T(std::ifstream, Ogre::MEMCATEGORY_GENERAL)(path.c_str(), std::ios::binary);
    if (!*in)
    {
        // The macro calls the destructor by name, and ifstream is only a typedef, so the
        // template's own name is needed.
        OGRE_DELETE_T(in, basic_ifstream, Ogre::MEMCATEGORY_GENERAL);
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "generated file missing: " + path, "Media::verify");
    }
    // The final true gives the ifstream to the data stream, which frees it on closing.
    return Ogre::DataStreamPtr(OGRE_NEW Ogre::FileStreamDataStream(path, in, true));
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}

Media::Media(const std::string& root) : mRoot(root)
{
    makeDir(mRoot);
    for (const char* sub : {"models", "textures", "materials"})
        makeDir(mRoot + "/" + sub);
}

std::string Media::remember(const std::string& folder, const std::string& file)
{
    std::string path = mRoot + "/" + folder + "/" + file;
    mFiles.push_back(path);
    return path;
}

std::string Media::texture(const std::string& file)
{
    return remember("textures", file);
}

std::string Media::material(const std::string& file)
{
    return remember("materials", file);
}

void Media::saveMesh(const Ogre::MeshPtr& mesh)
{
    Ogre::MeshSerializer().exportMesh(mesh.get(), remember("models", mesh->getName()));
}

void Media::saveSkeleton(const Ogre::SkeletonPtr& skeleton)
{
    Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), remember("models", skeleton->getName()));
}

void Media::verify() const
{
    int n = 0;
    for (const std::string& path : mFiles)
    {
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || st.st_size == 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "generated file missing or empty: " + path,
                        "Media::verify");
        // A fresh name per file keeps the re-read copy from clashing with the original, which may
        // still be registered under its own name.
        std::string check = "verify_" + std::to_string(n++);
        try
        {
            if (endsWith(path, ".mesh"))
            {
                Ogre::MeshPtr mesh = createManualMesh(check);
                Ogre::DataStreamPtr in = openFile(path);
                Ogre::MeshSerializer().importMesh(in, mesh.get());
                if (mesh->getNumSubMeshes() == 0)
                    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "no sub-meshes", "Media::verify");
                Ogre::MeshManager::getSingleton().remove(mesh);
            }
            else if (endsWith(path, ".skeleton"))
            {
                auto skel = Ogre::static_pointer_cast<Ogre::Skeleton>(
                    Ogre::SkeletonManager::getSingleton().create(check, kGroup, true));
                Ogre::DataStreamPtr in = openFile(path);
                Ogre::SkeletonSerializer().importSkeleton(in, skel.get());
                if (skel->getNumBones() == 0)
                    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "no bones", "Media::verify");
                Ogre::SkeletonManager::getSingleton().remove(skel);
            }
        }
        catch (const Ogre::Exception& e)
        {
            // The serializer's message does not have to name the file, so the error is thrown
            // again with the path in front.
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "generated file broken: " + path + ": " + e.getDescription(),
                        "Media::verify");
        }
    }
}
