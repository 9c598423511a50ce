#ifndef DELVORA_MENU_STATE_H
#define DELVORA_MENU_STATE_H

#include "app/GameState.h"
#include "app/Singleton.h"

#include <ostream>
#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class Overlay;
class OverlayContainer;
class OverlayElement;
class OverlayManager;
class Root;
class SceneManager;
class TextAreaOverlayElement;
class Viewport;
}
class ArrowsOverlay;
class HighScoreTable;
class MenuButton;
class PlayerModelSelector;
class RingSwitcher;
class TextInput;

/// The pages of the main menu. The numbers are fixed; 2 is not used.
enum MenuPage
{
    PageMain = 0,
    PageOptions = 1,
    PageQuit = 3,
    PageLevel = 4,
    PageGraphics = 5,
    PageAudio = 6,
    PagePlayer = 7,
    PageMode = 8,
    PageControls = 9,
    PageHighScores = 10,
    PageDifficulty = 11
};

/// The main menu: a column of buttons over the background scene of the last
/// level played. Up and down move the selection, left and right change the
/// selected value, return chooses and escape goes back one page. From here the
/// player starts a game, changes the settings, browses the high scores,
/// watches the credits or quits.
class OverlayCaption;
class MenuState : public GameState, public Singleton<MenuState>
{
public:
    static MenuState* getInstance();

    void enter() override;
    void exit() override;
    void pause() override {}
    void resume() override {}
    void update(unsigned long elapsedMs) override;

    void keyPressed(const OIS::KeyEvent& e) override;
    void keyReleased(const OIS::KeyEvent&) override {}
    void mouseMoved(const OIS::MouseEvent&) override { mIdleMs = 0; }
    void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { mIdleMs = 0; }
    void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {}
    /// The graphics page shows the size the window manager gave the window.
    void windowResized() override;

    /// Tears the current page down and builds the given one.
    void showMenu(MenuPage page);
    /// Puts the arrows on the selected button, or hides them when it has none.
    void placeArrows(bool immediate);
    /// Shows the current level's name, picture and facts on the level page.
    void refreshLevelInfo();

    // What the screen shows, for the game's scripted runs and the tests.
    MenuPage getPage() const { return mPage; }
    /// R on the high-score browser: the best entry's game, played again.
    void watchBestReplay();
    /// The browser on one table, as after watching its best game.
    void showHighScores(const std::string& mode, const std::string& level);
    std::string bestReplayPath() const;
    int getSelected() const { return mSelected; }
    const std::vector<MenuButton*>& getItems() const { return mItems; }
    MenuButton* getTitle() const { return mTitle; }
    ArrowsOverlay* getArrows() const { return mArrows; }
    RingSwitcher* getRing() const { return mRing; }
    PlayerModelSelector* getModelSelector() const { return mModelSelector; }
    HighScoreTable* getHighScoreTable() const { return mHighScoreTable; }
    TextInput* getNameInput() const { return mNameInput; }
    MenuButton* getNameHint() const { return mNameHint; }
    Ogre::Camera* getCamera() const { return mCamera; }
    Ogre::Viewport* getViewport() const { return mViewport; }
    void dump(std::ostream& out) const;

private:
    friend class Singleton<MenuState>;
    MenuState();

    void createScene();
    void createLights();
    void createOverlay();
    Ogre::OverlayContainer* createPanel(const std::string& name, const std::string& material, float left,
                                        float top, float width, float height, bool centred);
    void destroyOverlay();

    // The page tree and its keys (MenuStatePages.cpp).
    void clearPage();
    MenuButton* addButton(const std::string& caption, int alignment, bool hasOptionText, bool showArrows,
                          float x, float y);
    void addTitle(const std::string& caption);
    void buildPage();
    void buildMain();
    void buildOptions();
    void buildQuit();
    void moveSelection(int step);
    void changeValue(bool right);
    void choose();
    void goBack();
    void choosePageMain(const std::string& caption);
    void choosePageOptions(const std::string& caption);
    MenuButton* selectedButton() const;
    bool selectedIs(const std::string& caption) const;

    // The options pages (MenuStateOptions.cpp).
    void buildGraphics();
    void buildAudio();
    void buildPlayer();
    void showNameHint();
    void buildControls();
    void changeGraphics(bool right);
    void changeAudio(bool right);
    void changePlayer(bool right);
    void applyWindowSettings();

    // Choosing a game: the carousels and the level page (MenuStateSelection.cpp).
    void buildCarousel(bool difficulty);
    void buildLevel();
    void changeCarousel(bool right);
    void changeLevel(bool right);
    void chooseMode();
    void chooseDifficulty();
    void startGame();
    /// Fades out to `next`; from then on the menu takes no keys.
    void leaveFor(GameState* next);

    // The high-score browser (MenuStateHighScores.cpp).
    void buildHighScores();
    void changeHighScores(bool right);
    void refillHighScores();
    void createScoreShadow();
    void followHighScoreTable();

    Ogre::Root* mRoot;
    Ogre::Camera* mCamera;
    Ogre::SceneManager* mSceneMgr;
    Ogre::Viewport* mViewport;
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    Ogre::Overlay* mCardOverlay; // drawn before every other overlay of the menu
    Ogre::OverlayContainer* mLogoPanel;
    Ogre::OverlayContainer* mInfoPanel;
    Ogre::OverlayContainer* mScreenshot;
    Ogre::OverlayContainer* mScreenshotShadow;
    Ogre::TextAreaOverlayElement* mInfoText;
    Ogre::OverlayContainer* mInfoCard;  // the light card under the level's facts
    Ogre::OverlayContainer* mScoreCard; // the light card under the high-score table
    Ogre::OverlayContainer* mScoreShadowPanel;  // a whole-screen frame, as the table's own
    Ogre::TextAreaOverlayElement* mScoreShadow; // a dark shadow under the coloured rows
    Ogre::OverlayContainer* mBigImage;
    std::vector<MenuButton*> mItems;
    MenuButton* mTitle;
    ArrowsOverlay* mArrows;
    RingSwitcher* mRing;
    PlayerModelSelector* mModelSelector;
    HighScoreTable* mHighScoreTable;
    OverlayCaption* mWatchHint = nullptr;
    /// Time on the front page without a key, a button or the mouse; the demo starts after kDemoAfterMs.
    unsigned long mIdleMs = 0;
    bool mDemoAsked = false;
    void startDemo();
    TextInput* mNameInput;
    MenuButton* mNameHint; // the player page's word on an empty name; made last, so deleted first
    MenuPage mPage;
    int mSelected;
    bool mLeaving = false; // a change of screen is under way
};

#endif
