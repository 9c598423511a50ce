#ifndef DELVORA_MENU_STATE_H
#define DELVORA_MENU_STATE_H

#include "base/GameState.h"
#include "base/Singleton.h"
#include "menu/MenuPageTable.h"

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
class LetterPicker;
class TextInput;

/// The main menu: a column of buttons over the background scene of the last
/// level played. Up and down move the selection, left and right change the
/// selected value, return chooses and escape goes back one page. From here the
/// player starts a game, changes the settings, browses the high scores,
/// watches the credits or quits.
class OverlayCaption;
class BindingsPicture;
class InputBindings;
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
    void padPressed(int button) override;
    void padReleased(int) override {}
    void actionPressed(GameAction action) override;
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

    /// Every page with its buttons and keys, as the menu builds and runs them.
    static const std::vector<MenuPageSpec>& pageTable();
    static const MenuPageSpec& pageSpec(MenuPage page);

    // What the screen shows, for the game's scripted runs and the tests.
    MenuPage getPage() const { return mPage; }
    /// A change of screen is under way, so keys are no longer taken.
    bool isLeaving() const { return mLeaving; }
    /// R on the high-score browser: the best entry's game, played again.
    void watchBestReplay();
    /// The browser on one table, as after watching its best game.
    void showHighScores(const std::string& mode, const std::string& level);
    std::string bestReplayPath(bool& kept) const;
    int getSelected() const { return mSelected; }
    const std::vector<MenuButton*>& getItems() const { return mItems; }
    MenuButton* getTitle() const { return mTitle; }
    ArrowsOverlay* getArrows() const { return mArrows; }
    RingSwitcher* getRing() const { return mRing; }
    PlayerModelSelector* getModelSelector() const { return mModelSelector; }
    HighScoreTable* getHighScoreTable() const { return mHighScoreTable; }
    TextInput* getNameInput() const { return mNameInput; }
    /// The player page's letters for a pad; null on the other pages.
    LetterPicker* getLetterPicker() const { return mPicker; }
    BindingsPicture* getBindingsPicture() const { return mBindingsPicture; }
    /// The action the bindings page waits for a key for; GameAction::Count when none.
    GameAction getCapturing() const { return mCapturing; }
    MenuButton* getNameHint() const { return mNameHint; }
    MenuButton* getModeHint() const { return mModeHint; }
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

    // Building a page from its entry, the selection and the keys (MenuStatePages.cpp).
    void clearPage();
    MenuButton* addButton(const std::string& caption, int alignment, unsigned features, float x, float y);
    void addTitle(const std::string& caption);
    void buildPage();
    std::string textOf(const MenuText& text) const;
    void run(const MenuAction& action);
    void moveSelection(bool down);
    void changeValue(bool right);
    MenuButton* selectedButton() const;
    void showLogo();
    void showCredits();
    void quit();

    // The options pages (MenuStateOptions.cpp).
    void showStepped(GameConfig::Key key, const std::string& next);
    void changeResolution(bool right);
    void changeAntiAliasing(bool right);
    void toggleFullscreen(bool right);
    void toggleGhost(bool right);
    void changeMusicVolume(bool right);
    void changeSoundVolume(bool right);
    void changeVolume(bool music, bool right);
    void createModelSelector();
    std::string modelName() const;
    void changeModel(bool right);
    void createNameField();
    void showNameHint();

    // The letter picker on the player page (MenuStatePicker.cpp).
    void createLetterPicker();
    bool isPicking() const;
    /// Whether the picker took the action (it opens on choose over the name).
    bool pickerTakes(GameAction action);
    void pickLetter();
    void showModeHint();
    void storePlayerName();
    void showKeyboard();
    // The bindings page (MenuStateBindings.cpp).
    void showBindings();
    static std::string bindingText(GameAction action);
    void captureBinding();
    void restoreDefaultBindings();
    /// The key or button pressed while an action waits for one.
    void takeCapturedKey(OIS::KeyCode key);
    void takeCapturedPad(int button);
    void storeBindings(const InputBindings& bindings, const std::string& logLine);
    void applyWindowSettings();

    // Choosing a game: the carousels and the level page (MenuStateSelection.cpp).
    void createModeRing();
    void createDifficultyRing();
    void createRing(bool difficulty);
    std::string ringName() const;
    std::string levelName() const;
    void showLevelInfo();
    void changeCarousel(bool right);
    void changeLevel(bool right);
    void chooseMode();
    void chooseDifficulty();
    void startGame();
    /// Fades out to `next`; from then on the menu takes no keys.
    void leaveFor(GameState* next);

    // The high-score browser (MenuStateHighScores.cpp).
    void selectFirstLevel();
    void createScoreTable();
    void changeScoreMode(bool right);
    void changeScoreLevel(bool right);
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
    LetterPicker* mPicker = nullptr;
    MenuButton* mNameHint; // the player page's word on an empty name; made last, so deleted first
    MenuButton* mModeHint = nullptr; // the mode page's word on a mode that cannot be played yet
    BindingsPicture* mBindingsPicture = nullptr; // the keys on the controls picture
    GameAction mCapturing = GameAction::Count;   // the action waiting for a key, or Count
    MenuPage mPage;
    int mSelected;
    bool mLeaving = false; // a change of screen is under way
};

#endif
