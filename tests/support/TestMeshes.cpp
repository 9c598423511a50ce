/*
 * Builds a box face by face in a temporary ManualObject and converts it to a mesh.
 */
#include "support/TestMeshes.h"

#include <Ogre.h>

Ogre::MeshPtr makeTestBox(const std::string& meshName, const std::string& material, const Ogre::Vector3& half)
{
    const char* group = "General";
    Ogre::SceneManager* sm = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    Ogre::ManualObject* box = sm->createManualObject();
    box->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST, group);
    const Ogre::Vector3 normals[6] = {Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_X,
                                      Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                      Ogre::Vector3::NEGATIVE_UNIT_Y};
    Ogre::uint32 index = 0;
    for (const Ogre::Vector3& n : normals)
    {
        // With v = n x u, the corners run counterclockwise seen from outside, which Ogre's default
        // culling treats as the front.
        Ogre::Vector3 u = n.perpendicular(), v = n.crossProduct(u);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
        {
            // Scales each axis on its own: with half (2, 1, 1), the +X face lies at x = 2.
            box->position((n + u * c[0] + v * c[1]) * half);
            box->normal(n);
        }
        box->triangle(index, index + 1, index + 2);
        box->triangle(index, index + 2, index + 3);
        // Faces share no corners because each needs its own normal, which makes 24 vertices.
        index += 4;
    }
    box->end();
    Ogre::MeshPtr mesh = box->convertToMesh(meshName, group);
    sm->destroyManualObject(box);
    return mesh;
}
