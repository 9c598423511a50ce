// A screen that leaves clears its whole scene at once. When an engine error
// stops a change of screens half-way, the shutdown lets the newer screen
// leave first, and the play screen then deletes its board, its player and its
// labels after their nodes and entities are gone: each must go without
// touching what the scene took with it.
#include "PlayerFixture.h"

#include "play/BigMessageSlot.h"
#include "play/ChainLabel.h"
#include "support/TestEngine.h"

#include <Ogre.h>

TEST_F(PlayerTest, TheBoardThePlayerAndTheLabelsGoAfterTheSceneWasCleared)
{
    Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
    Board& board = makeBoard({
        ".........",
        ".........",
        "gggg.gggg",
        "ggggrgggg",
        "#########",
    });
    Player& player = makePlayer(standingOn(4, 3), "testrig");
    // A brick half-way through its vanish has a see-through copy of its materials.
    Brick* red = board.getBrickAt(4, 3);
    ASSERT_NE(nullptr, red);
    player.faceDown();
    player.dig();
    board.update(16);
    player.update(16);
    board.update(100);
    ASSERT_NE(nullptr, red->getTransparency());
    Ogre::SceneNode* camera = scene->getRootSceneNode()->createChildSceneNode("ClearedCameraNode");
    std::unique_ptr<BigMessageSlot> message(new BigMessageSlot(camera));
    message->show("Start");
    std::unique_ptr<ChainLabel> label(new ChainLabel(scene, Ogre::Vector3(0, -1, 0), 2));

    scene->clearScene();
    label.reset();
    message.reset();
    mPlayer.reset();
    mBoard.reset();

    // The scene is whole again for the next screen: a board and a player of the same names.
    makeBoard({".........", "#########"});
    makePlayer(standingOn(4, 0));
    EXPECT_TRUE(scene->hasSceneNode("Player"));
    EXPECT_TRUE(scene->hasSceneNode("SuperBrick"));
}
