/*
 * Runs CDotScene on small XML scene files and checks the Ogre objects it creates. A test passes
 * text to load(), which writes it to a scratch directory, registers that directory as a resource
 * location and has a fresh loader build the scene under the `parent` node. Nodes and billboard
 * sets get the prefix "background_", while entities, lights, cameras and particle systems keep the
 * names from the file. The first tests share one complete document; the later ones feed missing,
 * malformed or hostile values and expect a log line in place of an exception. All tests use the
 * same engine, so SetUp must empty the scene first.
 */
#include "scenery/CDotScene.h"

#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreParticleSystemManager.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace
{
// The scratch directory is registered in this resource group, and load() searches it unless a test
// names another.
const char* kGroup = "SceneTests";

class CDotSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &TestEngine::get();
        sceneMgr = engine->sceneMgr();
        // Each test starts from an empty scene, as every screen of the game does.
        sceneMgr->clearScene();
        // Viewports refer to cameras, and clearScene leaves both in place, so they are removed
        // here in that order.
        engine->window()->removeAllViewports();
        sceneMgr->destroyAllCameras();
        // Created after clearScene, which destroyed the node a previous test made under this name;
        // Ogre does not accept two nodes of one name. Tests count its children to see whether a
        // file built anything.
        parent = sceneMgr->getRootSceneNode()->createChildSceneNode("backgroundSceneNode");
        // The template outlives clearScene, so later tests find it already there; creating it
        // again would throw.
        if (!Ogre::ParticleSystemManager::getSingleton().getTemplate("Test/Sparks"))
        {
            Ogre::ParticleSystem* t = Ogre::ParticleSystemManager::getSingleton().createTemplate("Test/Sparks", kGroup);
            t->addEmitter("Point");
        }
    }

    /// Writes the file where the group "SceneTests" finds it.
    void write(const std::string& name, const std::string& content)
    {
        // The directory is obtained once per process, so files written by earlier tests may still
        // be in it. Writing a name again replaces its content.
        static const std::string dir = TestEngine::scratchDir("scenery_files");
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the directory is indexed below.
        std::ofstream(dir + "/" + name) << content;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // Ogre lists a directory's files when the location is added. Removing and adding it again
        // makes a file written just now visible; without this, only the files of the first listing
        // would be found.
        if (groups.resourceLocationExists(dir, kGroup))
            groups.removeResourceLocation(dir, kGroup);
        groups.addResourceLocation(dir, "FileSystem", kGroup);
    }

    // The file goes into kGroup whatever `group` says; `group` changes just where the loader is
    // told to look.
    void load(const std::string& name, const std::string& content, const std::string& group = kGroup)
    {
        write(name, content);
        CDotScene loader;
        loader.loadScene(name, group, sceneMgr, parent, "background_");
    }

    // getSceneNode throws on an unknown name, so a node that was not built fails the test there
    // and does not come back as null.
    Ogre::SceneNode* node(const std::string& name) { return sceneMgr->getSceneNode(name); }

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
    Ogre::SceneNode* parent = nullptr;
};

// A document with one of each supported element and some deliberate oddities: a second position
// and a second entity in "island", a second <nodes> block, fractional billboard sizes, and
// attributes left out so that defaults show.
const char* kFullScene = R"(<?xml version="1.0"?>
<scene formatVersion="1.0">
  <nodes>
    <node name="island">
      <position x="-6" y="2.5" z="-10"/>
      <position x="99" y="99" z="99"/>
      <rotation qx="0" qy="0.7071068" qz="0" qw="0.7071068"/>
      <scale x="2" y="3" z="4"/>
      <entity name="islandEnt" meshFile="Prefab_Cube">
        <subentities><subentity index="0" materialName="BaseWhiteNoLighting"/></subentities>
      </entity>
      <entity name="secondEnt" meshFile="Prefab_Cube"/>
      <node name="tree">
        <position x="0" y="1" z="0"/>
        <entity name="treeEnt" meshFile="Prefab_Sphere" castShadows="true"/>
        <node name="leaf"/>
      </node>
      <node name="rock"><position x="1" y="0" z="0"/></node>
    </node>
    <node name="sun">
      <light name="sunLight" type="directional" castShadows="false" visible="false">
        <colourDiffuse r="1" g="0.9" b="0.5"/>
        <colourSpecular r="0.2" g="0.3" b="0.4"/>
        <position x="0.5" y="-1" z="-0.5"/>
      </light>
    </node>
    <node name="lamp">
      <position x="3" y="4" z="5"/>
      <light name="lampLight">
        <lightAttenuation range="200" linear="0.5"/>
        <position x="1" z="2"/>
      </light>
    </node>
    <node name="clouds">
      <billboardSet type="bottom_center" name="BaseWhite" width="2.9" height="0.5">
        <billboard><position x="1" y="2" z="3"/><colourDiffuse r="0.5" g="0.25" b="1"/></billboard>
        <billboard/>
      </billboardSet>
    </node>
    <node name="flares">
      <billboardSet type="orientedCommon" name="BaseWhite" width="1" height="1"/>
    </node>
    <node name="eye"><camera name="sceneCamera"/></node>
    <node name="sparks"><particleSystem name="sceneSparks" file="Test/Sparks"/></node>
  </nodes>
  <nodes><node name="ignored"/></nodes>
</scene>
)";
}

TEST_F(CDotSceneTest, BuildsTheNodeTreeWithPrefixedNamesAndTransforms)
{
    load("full.scene", kFullScene);

    Ogre::SceneNode* island = node("background_island");
    EXPECT_EQ(island->getParentSceneNode(), parent);
    EXPECT_EQ(island->getPosition(), Ogre::Vector3(-6, 2.5f, -10)) << "only the first position counts";
    // qy = qw = 0.7071068 is the sine and cosine of 45 degrees, a turn of 90 degrees about Y.
    EXPECT_TRUE(island->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                                                Ogre::Degree(0.01f)));
    EXPECT_EQ(island->getScale(), Ogre::Vector3(2, 3, 4));

    EXPECT_EQ(node("background_tree")->getParentSceneNode(), island);
    EXPECT_EQ(node("background_leaf")->getParentSceneNode(), node("background_tree"));
    // "rock" comes after "tree" has closed, so the loader must have returned from the nested level
    // to "island" before attaching it.
    EXPECT_EQ(node("background_rock")->getParentSceneNode(), island) << "a sibling after a nested node";
    EXPECT_EQ(node("background_sun")->getParentSceneNode(), parent);
    EXPECT_FALSE(sceneMgr->hasSceneNode("background_ignored")) << "only the first <nodes> is read";
    EXPECT_FALSE(sceneMgr->hasSceneNode("island")) << "node names carry the prefix";
}

TEST_F(CDotSceneTest, AttachesEntitiesWithTheirMaterialsAndShadowFlags)
{
    load("full.scene", kFullScene);

    Ogre::Entity* island = sceneMgr->getEntity("islandEnt");
    EXPECT_EQ(island->getParentSceneNode(), node("background_island"));
    EXPECT_EQ(island->getSubEntity(0)->getMaterialName(), "BaseWhiteNoLighting");
    // islandEnt has no castShadows attribute, and an entity without one casts none. For a light
    // the default is the opposite, as lampLight shows.
    EXPECT_FALSE(island->getCastShadows());
    EXPECT_FALSE(sceneMgr->hasEntity("secondEnt")) << "only the first entity of a node counts";
    EXPECT_TRUE(sceneMgr->getEntity("treeEnt")->getCastShadows());
}

TEST_F(CDotSceneTest, CreatesLightsOfTheirTypeWithColoursAndAttenuation)
{
    load("full.scene", kFullScene);

    Ogre::Light* sun = sceneMgr->getLight("sunLight");
    EXPECT_EQ(sun->getType(), Ogre::Light::LT_DIRECTIONAL);
    // The file gives no alpha; it reads as 1.
    EXPECT_EQ(sun->getDiffuseColour(), Ogre::ColourValue(1, 0.9f, 0.5f, 1));
    EXPECT_EQ(sun->getSpecularColour(), Ogre::ColourValue(0.2f, 0.3f, 0.4f, 1));
    // For a directional light the <position> element supplies the direction. Its node has no
    // rotation, so the derived direction equals the numbers in the file, and they are expected
    // without being normalised.
    EXPECT_EQ(sun->getDerivedDirection(), Ogre::Vector3(0.5f, -1, -0.5f));
    EXPECT_FALSE(sun->getCastShadows());
    EXPECT_FALSE(sun->getVisible());

    Ogre::Light* lamp = sceneMgr->getLight("lampLight");
    EXPECT_EQ(lamp->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(lamp->getCastShadows());
    EXPECT_TRUE(lamp->getVisible());
    EXPECT_FLOAT_EQ(lamp->getAttenuationRange(), 200);
    EXPECT_FLOAT_EQ(lamp->getAttenuationConstant(), 1) << "absent values keep the light's own";
    EXPECT_FLOAT_EQ(lamp->getAttenuationLinear(), 0.5f);
    // The node stands at (3, 4, 5) and the light's own position is x=1, z=2 with y absent, so the
    // sum is (4, 4, 7).
    EXPECT_EQ(lamp->getDerivedPosition(), Ogre::Vector3(4, 4, 7))
        << "a missing coordinate reads as 0";
}

TEST_F(CDotSceneTest, BuildsBillboardSetsCamerasAndParticleSystems)
{
    load("full.scene", kFullScene);

    // The set is named after its node, prefix included; the element's `name` attribute holds the
    // material.
    Ogre::BillboardSet* clouds = sceneMgr->getBillboardSet("background_clouds");
    // The pool starts at 20 although the file lists two billboards.
    EXPECT_EQ(clouds->getPoolSize(), 20u);
    // "bottom_center" selects the origin and leaves the billboard type at point. "orientedCommon"
    // below does the reverse: it sets the type and leaves the origin at the centre.
    EXPECT_EQ(clouds->getBillboardType(), Ogre::BBT_POINT);
    EXPECT_EQ(clouds->getBillboardOrigin(), Ogre::BBO_BOTTOM_CENTER);
    EXPECT_EQ(clouds->getMaterialName(), "BaseWhite");
    // Sizes are cut to whole numbers: 2.9 becomes 2 and 0.5 becomes 0.
    EXPECT_FLOAT_EQ(clouds->getDefaultWidth(), 2);
    EXPECT_FLOAT_EQ(clouds->getDefaultHeight(), 0);
    ASSERT_EQ(clouds->getNumBillboards(), 2);
    EXPECT_EQ(clouds->getBillboard(0)->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(clouds->getBillboard(0)->getColour(), Ogre::ColourValue(0.5f, 0.25f, 1, 1));
    // The second <billboard/> is empty, so it takes the zero position and white.
    EXPECT_EQ(clouds->getBillboard(1)->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(clouds->getBillboard(1)->getColour(), Ogre::ColourValue::White);
    EXPECT_TRUE(clouds->isVisible());

    Ogre::BillboardSet* flares = sceneMgr->getBillboardSet("background_flares");
    EXPECT_EQ(flares->getBillboardType(), Ogre::BBT_ORIENTED_COMMON);
    EXPECT_EQ(flares->getBillboardOrigin(), Ogre::BBO_CENTER);

    EXPECT_EQ(sceneMgr->getCamera("sceneCamera")->getParentSceneNode(), node("background_eye"));
    EXPECT_EQ(sceneMgr->getParticleSystem("sceneSparks")->getParentSceneNode(), node("background_sparks"));
}

// Calls the loader directly because load() passes the fixture's `parent` each time.
TEST_F(CDotSceneTest, ANullParentMeansTheRootNode)
{
    write("root.scene", "<scene><nodes><node name='top'/></nodes></scene>");
    CDotScene loader;
    loader.loadScene("root.scene", kGroup, sceneMgr, nullptr, "p_");
    EXPECT_EQ(node("p_top")->getParentSceneNode(), sceneMgr->getRootSceneNode());
}

// The file is stored in "SceneTests" but requested from "General", so the loader has to look
// beyond the group it was given.
TEST_F(CDotSceneTest, FindsTheFileInAnotherGroup)
{
    load("elsewhere.scene", "<scene><nodes><node name='far'/></nodes></scene>", "General");
    EXPECT_TRUE(sceneMgr->hasSceneNode("background_far"));
}

TEST_F(CDotSceneTest, BrokenFilesAreLoggedAndBuildNothing)
{
    // One broken file and the log text it must produce. The cases cover a file that does not
    // exist, an empty name, XML that is not closed, a file of zero length and a wrong root
    // element.
    struct Case
    {
        const char* file;
        const char* content;  // null: the file does not exist
        const char* message;
    };
    const Case cases[] = {
        {"missing.scene", nullptr, "[dotSceneLoader] Error creating TiXmlDocument"},
        {"", nullptr, "[dotSceneLoader] Error creating TiXmlDocument"},
        {"malformed.scene", "<scene><nodes><node name='a'></nodes>", "[dotSceneLoader] The TiXmlDocument reported an error"},
        {"empty.scene", "", "[dotSceneLoader] The TiXmlDocument reported an error"},
        {"wrongroot.scene", "<level><nodes><node name='a'/></nodes></level>",
         "[dotSceneLoader]Error: Invalid .scene File. Missing <scene>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        if (c.content)
            write(c.file, c.content);
        // Made anew for each case, as the first two expect the same message and the second must
        // not pass on the first one's line.
        LogLines log;
        CDotScene loader;
        loader.loadScene(c.file, kGroup, sceneMgr, parent, "background_");
        EXPECT_TRUE(log.contains(c.message));
        // `parent` is shared by all the cases, so a node built by one would also fail the ones
        // after it.
        EXPECT_EQ(parent->numChildren(), 0u);
    }
}

// Well-formed XML that has a <scene> but no <nodes> is an empty scene, not an error.
TEST_F(CDotSceneTest, ASceneWithoutNodesBuildsAndLogsNothing)
{
    LogLines log;
    load("bare.scene", "<scene><environment/></scene>");
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(log.containing("[dotSceneLoader]"), 0);
}

// Each element here lacks something it needs or refers to a mesh or template that does not exist.
// The element is dropped while its node stays, except for the unnamed node, which takes its child
// "orphan" with it.
TEST_F(CDotSceneTest, ElementsMissingRequiredAttributesAreSkippedWithALogLine)
{
    LogLines log;
    load("partial.scene", R"(<scene><nodes>
        <node><node name="orphan"/></node>
        <node name="a">
          <position x="1" z="3"/>
          <scale x="2" y="2"/>
          <entity name="noMesh"/>
        </node>
        <node name="b">
          <entity name="ghost" meshFile="nothing_here.mesh"/>
          <billboardSet type="point" name="BaseWhite" width="1"/>
          <particleSystem name="fizz" file="No/Such/Template"/>
        </node>
        <node name="c"><camera/><light type="spot"/></node>
      </nodes></scene>)");

    EXPECT_FALSE(sceneMgr->hasSceneNode("background_orphan")) << "a node without name is skipped whole";
    // A node position without y is dropped whole and the node stays at zero. A light's position is
    // treated differently: there a missing coordinate counts as 0.
    EXPECT_EQ(node("background_a")->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(node("background_a")->getScale(), Ogre::Vector3::UNIT_SCALE);
    EXPECT_EQ(node("background_a")->numAttachedObjects(), 0u);
    EXPECT_EQ(node("background_b")->numAttachedObjects(), 0u);
    EXPECT_EQ(node("background_c")->numAttachedObjects(), 0u);
    EXPECT_FALSE(sceneMgr->hasParticleSystem("fizz"));
    EXPECT_TRUE(log.contains("partial.scene line 2: <node> without attribute \"name\" skipped"));
    EXPECT_TRUE(log.contains("<position> without attribute \"y\""));
    EXPECT_TRUE(log.contains("<entity> without attribute \"meshFile\""));
    EXPECT_TRUE(log.contains("mesh nothing_here.mesh not found"));
    EXPECT_TRUE(log.contains("<billboardSet> without attribute \"height\""));
    EXPECT_TRUE(log.contains("particle template No/Such/Template not found"));
    EXPECT_TRUE(log.contains("<camera> without attribute \"name\""));
    EXPECT_TRUE(log.contains("<light> without attribute \"name\""));
}

// A player's scene file cannot end the game: what the engine would refuse
// (a second object of a name, a number that is not finite, a file that is no
// mesh) is skipped with a line that names it, and the rest is built.
TEST_F(CDotSceneTest, WhatTheEngineWouldRefuseIsSkippedWithALogLine)
{
    // This file plants the names the second one reuses. Both loads happen in one test with no
    // SetUp between them, so the first file's objects are still in the scene.
    load("first.scene", R"(<scene><nodes><node name='twice'><light name='lamp'/>
        <entity name='cube' meshFile='Prefab_Cube'/><camera name='eye'/>
        <particleSystem name='fizz' file='Test/Sparks'/></node>
        <node name='board'><billboardSet type='point' name='BaseWhite' width='1' height='1'/></node></nodes></scene>)");
    // The file exists but holds plain text, so it is found and then fails while being read as a
    // mesh, a different path from a mesh that is missing.
    write("notamesh.mesh", "this is no mesh");
    LogLines log;
    // "twice" clashes as a node, so it is skipped itself. "again" is a new node whose light,
    // entity, camera and particle system each clash on their own. The non-finite values are spread
    // over several nodes so that each refusal can be seen separately.
    load("second.scene", R"(<scene><nodes>
        <node name='twice'/>
        <node name='again'><light name='lamp'/><entity name='cube' meshFile='Prefab_Cube'/><camera name='eye'/>
          <particleSystem name='fizz' file='Test/Sparks'/></node>
        <node name='board'/>
        <node name='nan'><position x='nan' y='0' z='0'/><scale x='1' y='inf' z='1'/>
          <rotation qx='0' qy='0' qz='0' qw='0'/></node>
        <node name='spin'><rotation qx='nan' qy='0' qz='0' qw='1'/></node>
        <node name='glow'><light name='glowLight'><colourDiffuse r='nan' g='1' b='1'/>
          <lightAttenuation range='inf'/><position x='0' y='-inf' z='0'/></light></node>
        <node name='junk'><entity name='junkEnt' meshFile='notamesh.mesh'/></node>
        <node name='after'/>
      </nodes></scene>)");

    // The node appears in the log with its prefix, the other objects under the plain names from
    // the file.
    for (const char* name : {"\"background_twice\"", "\"lamp\"", "\"cube\"", "\"eye\"", "\"fizz\""})
        EXPECT_TRUE(log.contains(std::string("named ") + name + " like an object that exists already")) << name;
    EXPECT_EQ(node("background_again")->numAttachedObjects(), 0u);
    EXPECT_TRUE(log.contains("<position> with \"x\" not a finite number skipped"));
    EXPECT_TRUE(log.contains("<scale> with \"y\" not a finite number skipped"));
    // A quaternion of four zeros is finite but describes no rotation and cannot be normalised, so
    // it has a message of its own.
    EXPECT_TRUE(log.contains("<rotation> of length 0 skipped"));
    EXPECT_TRUE(log.contains("<rotation> with \"qx\" not a finite number skipped"));
    EXPECT_EQ(node("background_nan")->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(node("background_nan")->getScale(), Ogre::Vector3::UNIT_SCALE);
    EXPECT_EQ(node("background_spin")->getOrientation(), Ogre::Quaternion::IDENTITY);
    // The light itself is still built; just its unusable values are left out, and what remains
    // must be finite.
    Ogre::Light* glow = sceneMgr->getLight("glowLight");
    EXPECT_TRUE(std::isfinite(glow->getDiffuseColour().r));
    EXPECT_TRUE(std::isfinite(glow->getAttenuationRange()));
    EXPECT_TRUE(std::isfinite(glow->getPosition().y));
    EXPECT_TRUE(log.contains("notamesh.mesh is not a usable mesh"));
    EXPECT_FALSE(sceneMgr->hasEntity("junkEnt"));
    EXPECT_TRUE(sceneMgr->hasSceneNode("background_after")) << "the rest of the file is built";
}

TEST_F(CDotSceneTest, ADocumentNestedDeeperThanAnySceneIsRefusedBeforeParsing)
{
    // 50000 opening tags that are not closed. The text is malformed as well, so getting the
    // nesting message and not the parser's error shows that the depth is checked first.
    std::string deep;
    for (int i = 0; i < 50000; ++i)
        deep += "<node name='n" + std::to_string(i) + "'>";
    LogLines log;
    load("deep.scene", "<scene><nodes>" + deep + "</nodes></scene>");
    EXPECT_TRUE(log.contains("deep.scene: its elements nest deeper than 64 levels"));
    EXPECT_FALSE(sceneMgr->hasSceneNode("background_n0"));

    // Thirty nested nodes inside <scene> and <nodes> make 32 levels, half of the 64 allowed.
    // Finding the innermost, m29, proves that the whole chain was built.
    std::string fine = "<scene><nodes>";
    for (int i = 0; i < 30; ++i)
        fine += "<node name='m" + std::to_string(i) + "'>";
    for (int i = 0; i < 30; ++i)
        fine += "</node>";
    load("fine.scene", fine + "</nodes></scene>");
    EXPECT_TRUE(sceneMgr->hasSceneNode("background_m29")) << "thirty levels are still a scene";
}

// Unlike an unknown mesh or particle template, an unknown material does not cost the object: the
// set is attached with a substitute.
TEST_F(CDotSceneTest, ABillboardSetOfAnUnknownMaterialStaysPlainWhite)
{
    LogLines log;
    load("glow.scene", "<scene><nodes><node name='glow'>"
                       "<billboardSet type='point' name='NoSuchMaterial' width='1' height='1'/></node></nodes></scene>");
    EXPECT_TRUE(log.contains("material NoSuchMaterial not found, plain white used"));
    EXPECT_EQ(node("background_glow")->numAttachedObjects(), 1u) << "the set is built all the same";
}

// The XML reader takes a character's length from its first byte; one cut off
// by the end of the file would send it past the end (the sanitizer build sees it).
TEST_F(CDotSceneTest, ACharacterCutOffByTheEndOfTheFileIsReadAsABrokenFile)
{
    LogLines log;
    // The byte CA begins a two-byte UTF-8 character, and the file ends right after it, inside an
    // attribute value.
    load("cut.scene", "<scene><nodes><node name='a'/><node name='b\xCA");
    EXPECT_TRUE(log.contains("The TiXmlDocument reported an error"));
    // Node "a" is complete and stands before the damage, yet it is absent, because a document with
    // a parse error builds nothing at all.
    EXPECT_FALSE(sceneMgr->hasSceneNode("background_a"));
}
