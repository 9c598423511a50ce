#ifndef DELVORA_TEST_MESH_BOUNDS_H
#define DELVORA_TEST_MESH_BOUNDS_H

#include "support/TestEngine.h"

#include <Ogre.h>

/// The box around a mesh's vertices as stored (the mesh's own bounds carry a
/// margin for animation).
inline Ogre::AxisAlignedBox vertexBounds(const Ogre::MeshPtr& mesh)
{
    Ogre::AxisAlignedBox box;
    for (Ogre::SubMesh* sub : mesh->getSubMeshes())
    {
        Ogre::VertexData* data = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        const Ogre::VertexElement* pos = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(pos->getSource());
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        auto* base = static_cast<unsigned char*>(lock.pData);
        for (size_t i = 0; i < data->vertexCount; ++i)
        {
            float* p = nullptr;
            pos->baseVertexPointerToElement(base + (data->vertexStart + i) * buffer->getVertexSize(), &p);
            box.merge(Ogre::Vector3(p[0], p[1], p[2]));
        }
    }
    return box;
}

/// The generated mesh of that name, the engine started first.
inline Ogre::MeshPtr loadMesh(const std::string& name)
{
    TestEngine::get();
    return Ogre::MeshManager::getSingleton().load(name, Ogre::RGN_DEFAULT);
}

#endif
