/*
 * Follows the settings file from text to values and back: parsing, repair of unusable values,
 * typed access and saving. File tests go through loadFrom(), which writes the text, builds a fresh
 * GameConfig and loads it; what a save leaves on disk is compared with kDefaultFile. Tests of
 * single values use loadFromText() and toText() and need no file. Text that is read or passed to a
 * typed setter is repaired, while setValue() stores it as given.
 */
#include "base/GameConfig.h"
#include "base/FileUtilities.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is written out before
    // it is loaded.
    std::ofstream(path, std::ios::binary) << text;
}

// A complete save, compared byte for byte: a new setting or a changed default has to be entered
// here too. Keys stand in byte order, which puts FSAA before the lower-case names.
const std::string kDefaultFile =
    "#delvora config file\n\n"
    "FSAA = 2\naudio_buffers = 4096\naudio_channels = 2\naudio_rate = 44100\n"
    "compositors = 1\nfullscreen = No\nghost = on\n"
    "key_back = Escape\nkey_choose = Return\nkey_dig = Space\nkey_face_down = Down\nkey_face_up = Up\n"
    "key_pause = P\nkey_walk_left = Left\nkey_walk_right = Right\n"
    "last_bg_scene = sky\nmusic_volume = 40\n"
    "pad_back = b\npad_choose = a\npad_dig = a\npad_face_down = dpdown\npad_face_up = dpup\n"
    "pad_pause = start\npad_walk_left = dpleft\npad_walk_right = dpright\n"
    "player_model = tom\nplayer_name = player\nrender_system = OpenGL Rendering Subsystem\n"
    "resolution = 640 x 480\nresource_path = media\nsound_volume = 50\n";

class GameConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEngine::get();
        mPath = TestEngine::scratchDir("config") + "/config.cfg";
    }
    // The returned reference lasts only until the next loadFrom(), which replaces the object
    // behind it.
    GameConfig& loadFrom(const std::string& text)
    {
        writeAll(mPath, text);
        mConfig.reset(new GameConfig(mPath));
        mConfig->load();
        return *mConfig;
    }
    std::string mPath;
    std::unique_ptr<GameConfig> mConfig;
};
}

TEST_F(GameConfigTest, AColonSeparatedLineKeepsItsValueAndSaveWritesAllKeysInOrder)
{
    GameConfig& config = loadFrom("resolution: 800 x 600\n");
    EXPECT_EQ("800 x 600", config.getValue("resolution"));
    config.save();
    std::string expected = kDefaultFile;
    expected.replace(expected.find("640 x 480"), 9, "800 x 600");
    EXPECT_EQ(expected, readAll(mPath));
}

TEST_F(GameConfigTest, ReadsTheWaysPlayersEditTheFile)
{
    struct Case { const char* file; const char* key; const char* value; };
    // The first = or : ends the key, so a:b=c survives whole. Blanks around a value and a carriage
    // return are stripped, the first of two equal keys wins, and a key inside a section, in a
    // comment or without a separator leaves the default, player.
    const Case cases[] = {
        {"player_name=   Ana Lucia   \n", "player_name", "Ana Lucia"},
        {"player_name = a:b=c\n", "player_name", "a:b=c"},
        {"player_name = \n", "player_name", ""},
        {"player_name = first\nplayer_name = second\n", "player_name", "first"},
        {"player_name = dos\r\nsound_volume = 7\r\n", "player_name", "dos"},
        {"[section]\nplayer_name = hidden\n", "player_name", "player"},
        {"# player_name = comment\n", "player_name", "player"},
        {"player_name\n", "player_name", "player"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, loadFrom(c.file).getValue(c.key)) << c.file;
}

TEST_F(GameConfigTest, UnknownKeysAreDroppedAtTheNextSave)
{
    loadFrom("mystery = 1\nsound_volume = 80\n").save();
    std::string saved = readAll(mPath);
    EXPECT_EQ(std::string::npos, saved.find("mystery"));
    EXPECT_NE(std::string::npos, saved.find("sound_volume = 80\n"));
}

TEST_F(GameConfigTest, GetIntTakesLeadingDigits)
{
    struct Case { const char* value; int expected; };
    const Case cases[] = {{"42", 42}, {"12abc", 12}, {"  -7", -7}, {"abc", 0}, {"", 0}};
    GameConfig& config = loadFrom("");
    for (const Case& c : cases)
    {
        // setValue() stores the text unrepaired, or 12abc would turn into the default 40 before
        // getInt() saw it.
        config.setValue("music_volume", c.value);
        EXPECT_EQ(c.expected, config.getInt("music_volume")) << c.value;
    }
    // An unknown key reads as empty and 0, and asking for it does not create it.
    EXPECT_EQ("", config.getValue("never_set"));
    EXPECT_EQ(0, config.getInt("never_set"));
    EXPECT_FALSE(config.hasKey("never_set"));
}

TEST_F(GameConfigTest, AMissingFileIsTheEnginesException)
{
    // Constructing with a missing file does not throw; load() does.
    GameConfig config(mPath + ".missing");
    EXPECT_THROW(config.load(), Ogre::FileNotFoundException);
}

TEST_F(GameConfigTest, AnUnwritableFileKeepsWhatIsOnDisk)
{
    GameConfig& config = loadFrom(kDefaultFile);
    config.setValue("sound_volume", "99");
    // A folder where the new file would be written makes the save fail, even as root.
    ASSERT_TRUE(makeDirectory(mPath + ".tmp"));
    // The failure must not escape as an exception, and sound_volume = 50 stays on disk although 99
    // is set in memory.
    config.save();
    EXPECT_EQ(kDefaultFile, readAll(mPath));
}

// A value longer than any setting needs is cut, never inside a character, and
// what is cut reads back the same after a save, even where the cut ends on blanks.
TEST_F(GameConfigTest, AnOverlongValueIsCutToWhatASaveReadsBack)
{
    struct Case { std::string tail; std::string expected; };
    // These 2046 bytes leave 2 of the 2048 a value may have. Below, ab just fits; a space and a
    // tab fit but are then trimmed; of two two-byte characters the second is dropped; after a,
    // only half a character would fit, so it goes entirely.
    const std::string head(2046, 'x');
    const Case cases[] = {
        {"ab" + std::string(100, 'y'), head + "ab"},
        {" \tzz", head},                 // blanks where the cut falls
        {"\xC3\xA9\xC3\xA9", head + "\xC3\xA9"},
        {"a\xC3\xA9", head + "a"},    // a character the cut would split
    };
    for (const Case& c : cases)
    {
        GameConfig read("unused.cfg");
        read.loadFromText("player_name = " + head + c.tail + "\n");
        EXPECT_EQ(c.expected, read.getValue("player_name")) << c.tail;
        GameConfig again("unused.cfg");
        again.loadFromText(read.toText());
        EXPECT_EQ(read.getValue("player_name"), again.getValue("player_name")) << c.tail;
    }
}

// Each setting takes only what the game can use; anything else, as a player
// may type it, becomes the default (long text is cut instead).
TEST_F(GameConfigTest, AValueASettingCannotTakeIsRepaired)
{
    struct Case { const char* key; const char* value; const char* expected; };
    // FSAA takes certain values, not a range: 3 is refused though 4 is taken. Numbers must be
    // whole and free of trailing text, but +70 is kept as typed. Case matters, so yes becomes No.
    // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits, yet must be refused. A
    // resolution needs blanks around the x and may carry text after it.
    const Case cases[] = {
        {"FSAA", "999999999999", "2"},
        {"FSAA", "4", "4"},
        {"FSAA", "3", "2"},
        {"FSAA", "0", "0"},
        {"FSAA", "16", "16"},
        {"music_volume", "5000", "40"},
        {"music_volume", "100", "100"},
        {"music_volume", "0", "0"},
        {"music_volume", "-1", "40"},
        {"music_volume", "12abc", "40"},
        {"music_volume", "", "40"},
        {"music_volume", "+70", "+70"},
        {"sound_volume", "101", "50"},
        {"sound_volume", "99999999999999999999999", "50"},
        {"sound_volume", "7.5", "50"},
        {"fullscreen", "Maybe", "No"},
        {"fullscreen", "yes", "No"},
        {"fullscreen", "Yes", "Yes"},
        {"compositors", "0", "0"},
        {"compositors", "2", "1"},
        {"compositors", "off", "1"},
        {"audio_rate", "22050", "22050"},
        {"audio_rate", "0", "44100"},
        {"audio_rate", "1000000", "44100"},
        {"audio_channels", "0", "2"},
        {"audio_channels", "1", "1"},
        {"audio_buffers", "1024", "1024"},
        {"audio_buffers", "4294967296", "4096"},
        {"resolution", "800x600", "640 x 480"},
        {"resolution", "1024 x 768 @ 32-bit colour", "1024 x 768 @ 32-bit colour"},
        {"player_name", "", ""},
        {"player_name", "Maybe 5000", "Maybe 5000"},
        {"last_bg_scene", "nowhere", "nowhere"},
    };
    for (const Case& c : cases)
    {
        GameConfig config("unused.cfg");
        config.loadFromText(std::string(c.key) + " = " + c.value + "\n");
        EXPECT_EQ(c.expected, config.getValue(c.key)) << c.key << " = " << c.value;
        std::string why;
        EXPECT_EQ(c.expected, GameConfig::repaired(*GameConfig::find(c.key), c.value, why)) << c.key;
        // A reason is given exactly when the value was changed.
        EXPECT_EQ(std::string(c.expected) != c.value, !why.empty()) << c.key << " = " << c.value << ": " << why;
    }
}

TEST_F(GameConfigTest, EveryDefaultIsAValueItsSettingTakes)
{
    for (const GameConfig::Setting& s : GameConfig::kSettings)
    {
        std::string why;
        // A default that failed its own check would be reported as a repair whenever it was read.
        EXPECT_EQ(s.defaultValue, GameConfig::repaired(s, s.defaultValue, why)) << s.key;
        EXPECT_EQ("", why) << s.key;
    }
}

// The repaired file is on disk as soon as the settings are read, with a log
// line for each repair; a file with nothing to repair is left as it was.
TEST_F(GameConfigTest, ARepairedFileIsWrittenBackAtOnce)
{
    loadFrom("FSAA = 999999999999\nmusic_volume = 5000\nfullscreen = Maybe\nplayer_name = Ada\n");
    std::string expected = kDefaultFile;
    // All three bad values fall back to their defaults, so only the name, 20 characters with its
    // key, differs from the default file.
    expected.replace(expected.find("player_name = player"), 20, "player_name = Ada");
    EXPECT_EQ(expected, readAll(mPath));

    // Settings absent from the file take their defaults without counting as repairs.
    const std::string untouched = "player_name = Bo\n";
    loadFrom(untouched);
    EXPECT_EQ(untouched, readAll(mPath)) << "only shutdown writes a file that needed no repair";
}

// The typed accessors read the rows they are named after, and their setters
// never store what the setting cannot take.
TEST_F(GameConfigTest, TheTypedAccessorsReadAndStoreTheirOwnSettings)
{
    // Each value differs from its default, so an accessor that reads the wrong row or misses the
    // file shows up.
    GameConfig& config = loadFrom("FSAA = 4\naudio_buffers = 1024\naudio_channels = 1\naudio_rate = 22050\n"
                                  "compositors = 0\nfullscreen = Yes\nlast_bg_scene = cave\nmusic_volume = 70\n"
                                  "player_model = tux\nplayer_name = Ada\nresolution = 800 x 600\n"
                                  "resource_path = /srv/media\nsound_volume = 20\n");
    EXPECT_EQ(4, config.antiAliasing());
    EXPECT_EQ(1024, config.audioBuffers());
    EXPECT_EQ(1, config.audioChannels());
    EXPECT_EQ(22050, config.audioRate());
    EXPECT_FALSE(config.screenEffects());
    EXPECT_TRUE(config.fullscreen());
    EXPECT_EQ("cave", config.lastBackgroundScene());
    EXPECT_EQ(70, config.musicVolume());
    EXPECT_EQ("tux", config.playerModel());
    EXPECT_EQ("Ada", config.playerName());
    EXPECT_EQ("800 x 600", config.resolution());
    EXPECT_EQ("/srv/media", config.resourcePath());
    EXPECT_EQ(20, config.soundVolume());
    EXPECT_STREQ("render_system", GameConfig::setting(GameConfig::Key::RenderSystem).key);

    config.setMusicVolume(90);
    // Out of range gives the default 50, not the nearest limit 100 or the earlier 20.
    config.setSoundVolume(500);
    // Without blanks around the x this is refused, and the default replaces the earlier 800 x 600.
    config.setResolution("800x600");
    config.setPlayerName("Bo");
    EXPECT_EQ(90, config.musicVolume());
    EXPECT_EQ(50, config.soundVolume()) << "repaired to the default";
    EXPECT_EQ("640 x 480", config.resolution());
    EXPECT_EQ("player_name = Bo", config.toText().substr(config.toText().find("player_name"), 16));

    GameConfig empty("unused.cfg");
    EXPECT_EQ("tom", empty.playerModel()) << "a setting never read has its default";
    EXPECT_EQ(40, empty.musicVolume());
}
