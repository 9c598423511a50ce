/*
 * Starts the real binary with chosen settings files, options, scripts and environments and judges
 * it from outside: by exit status, standard output and error, the log, and the config.cfg it
 * leaves behind. GameRun::run does most launches and returns once the game has ended; the signal
 * test needs a game that is still running, so it uses ChildProcess. Tests that edit the settings
 * first run the game once or make the folder by hand, then write the file and pass false as the
 * fourth argument so that the next run keeps the folder. Status 0 is an orderly end, 1 a start or
 * script that failed, and 2 a command line turned down.
 */
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <utility>

using Lines = std::vector<std::string>;

TEST(Startup, FirstRunCopiesTheDefaultsStartsInOrderAndRewritesTheSettings)
{
    GameRun r = GameRun::run("startup", "--frame-ms 16 --seed 1", {"3 log three frames in", "4 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    // These are line beginnings in the order the log must show them. The scene count and the frame
    // rate at the end of their lines are left open, while the joystick and level counts are fixed.
    Lines expected = {
        "Delvora v" DELVORA_VERSION,
        "Copying default config file: plugins.cfg",
        "Copying default config file: resources.cfg",
        "Copying default config file: config.cfg",
        "Loading " + r.configDir + "/config.cfg",
        "Initializing Input Manager...",
        "Initializing keyboard listener...",
        "Initializing mouse listener...",
        "Initializing joystick listener...",
        "Number of joysticks = 0",
        "Creating BackgroundSceneManager...",
        "SceneManager: Loaded scenes.cfg. Number of Scenes: ",
        "Creating LevelLoader...",
        "LevelLoader: Loaded levels.cfg. Number of Levels: 5",
        "Loading Highcores...",
        "Creating Fader...",
        "Creating RumbleManager...",
        "Entering IntroState...",
        "Script: three frames in",
        "Everage FPS: ",
    };
    // The search text for the last line drops the colon, so a line with a changed ending is still
    // picked up and then fails the stricter comparison below, where the message shows it.
    Lines needles = expected;
    needles.back() = "Everage FPS";
    EXPECT_EQ(expected.front(), r.logLines({""}).front());
    Lines found = r.logLines(needles);
    // Equal counts mean that no line is missing and none is logged twice; without this the loop
    // could also read past the end of found.
    ASSERT_EQ(expected.size(), found.size());
    // Comparing by position checks the order as well as the text, and a find result of 0 means
    // that the log line begins with the expected text.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(0u, found[i].find(expected[i])) << found[i];
    // Settings nobody changed must come out byte for byte as the default file has them, so loading
    // and saving may not reorder, reformat or drop anything.
    EXPECT_EQ(readFile(TestEngine::buildDir() + "/default_config/config.cfg"), r.file("config.cfg"));

    // A second run in the same folder copies nothing.
    GameRun again = GameRun::run("startup", "--frame-ms 16", {"2 quit"}, false);
    ASSERT_EQ(0, again.status) << again.err;
    EXPECT_TRUE(again.logLines({"Copying default"}).empty());
}

TEST(Startup, AnEditedSettingsFileIsRepairedNotFatal)
{
    // This run is there to create the config folder and its files, so that the next one meets an
    // edited config.cfg and not a first start.
    GameRun first = GameRun::run("repair", "", {"1 quit"});
    ASSERT_EQ(0, first.status);
    std::string path = first.configDir + "/config.cfg";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // game starts. The four things tried are a value that cannot be parsed, a name with a colon in
    // it, a key the game does not know, and a line ending in CR LF.
    std::ofstream(path) << "resolution = garbage\nplayer_name = Zoe: the digger\nshoe_size = 9\r\n";
    GameRun r = GameRun::run("repair", "", {"1 quit"}, false);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(1u, r.logLines({"Unusable resolution \"garbage\""}).size());
    std::string saved = r.file("config.cfg");
    EXPECT_NE(std::string::npos, saved.find("resolution = 640 x 480\n"));
    EXPECT_NE(std::string::npos, saved.find("player_name = Zoe: the digger\n"));
    // An unknown key is not carried over when the settings are written back.
    EXPECT_EQ(std::string::npos, saved.find("shoe_size"));
}

// A hand-edited file with values no setting can take: each is logged and
// replaced by its default, the game plays, and the file holds the repair.
TEST(Startup, SettingsOutsideTheirRangeAreRepairedLoggedAndWrittenBack)
{
    struct Case { const char* key; const char* edited; const char* repaired; };
    // The values fail in different ways: too large for 32 bits, a plain number out of range, a
    // wrong word, digits with letters after them (12abc must not pass as 12), zero, and a word
    // where a number is stored.
    const Case cases[] = {
        {"FSAA", "999999999999", "2"},
        {"music_volume", "5000", "40"},
        {"fullscreen", "Maybe", "No"},
        {"sound_volume", "12abc", "50"},
        {"audio_rate", "0", "44100"},
        {"compositors", "on", "1"},
    };
    GameRun first = GameRun::run("range_repair", "", {"1 quit"});
    ASSERT_EQ(0, first.status);
    std::ofstream file(first.configDir + "/config.cfg");
    file << "player_name = Ada\n";
    for (const Case& c : cases)
        file << c.key << " = " << c.edited << "\n";
    // Unlike the unnamed streams elsewhere, this one lives until the test ends, so it has to be
    // closed here or the game could read a file whose text is still in the buffer.
    file.close();
    GameRun r = GameRun::run("range_repair", "", {"1 quit"}, false);
    ASSERT_EQ(0, r.status) << r.err;
    std::string saved = r.file("config.cfg");
    for (const Case& c : cases)
    {
        std::string line = std::string("Unusable ") + c.key + " \"" + c.edited + "\"";
        EXPECT_EQ(1u, r.logLines({line}).size()) << line;
        // The newlines on both sides pin the whole line: "\nmusic_volume = 40\n" matches neither a
        // longer key that ends the same way nor a value such as 400.
        EXPECT_NE(std::string::npos, saved.find(std::string("\n") + c.key + " = " + c.repaired + "\n")) << saved;
    }
    EXPECT_NE(std::string::npos, saved.find("player_name = Ada\n"));
    // 4294967295 is the largest unsigned 32-bit number, which 999999999999 would turn into if it
    // were cut to the nearest value that fits.
    EXPECT_EQ(std::string::npos, r.log().find("4294967295")) << "the engine never sees the edited FSAA";
}

namespace
{
/// Width and height from a PNG file's header; 0 x 0 when there is none.
std::pair<unsigned, unsigned> pngSize(const std::string& path)
{
    std::string png = readFile(path);
    // A PNG begins with an 8-byte signature, then the IHDR chunk's length and type of 4 bytes
    // each, so the width starts at byte 16, the height at byte 20, and both are there once the
    // file has 24 bytes.
    if (png.size() < 24)
        return {0, 0};
    // Reads four bytes, highest first. For 1024 the bytes are 0, 0, 4, 0: value is 4 after the
    // third and 4 << 8 = 1024 after the fourth. The cast keeps a byte of 128 or more from being
    // sign-extended where char is signed.
    auto word = [&png](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    return {word(16), word(20)};
}
}

// Each setting is judged three ways: by the size of a real screenshot, by what config.cfg holds
// afterwards, and by whether the log calls it unusable.
TEST(Startup, TheResolutionIsTakenInEveryFormTheEngineOpensUpToTheScreensSize)
{
    struct Case
    {
        const char* setting;
        const char* saved; // what config.cfg holds after the run
        unsigned width, height;
    };
    // The test screen is 1024 x 768; a window system asked for more ends the
    // process or never shows a frame.
    const Case cases[] = {
        {"1024 x 768 @ 32-bit colour", "1024 x 768 @ 32-bit colour", 1024, 768},
        {"800 x  600", "800 x  600", 800, 600},
        {"1025 x 768", "640 x 480", 640, 480},
        {"20000 x 20000", "640 x 480", 640, 480},
        {"65535 x 65535", "640 x 480", 640, 480},
        {"800x600", "640 x 480", 640, 480},
    };
    for (const Case& c : cases)
    {
        std::string dir = TestEngine::scratchDir("resolution");
        // The game has not run in this folder yet, so the config folder is made by hand. The run
        // below must use the same name, "resolution", and pass false to find the file written
        // here.
        mkdir((dir + "/config").c_str(), 0755);
        std::ofstream(dir + "/config/config.cfg") << "resolution = " << c.setting << "\n";
        GameRun r = GameRun::run("resolution", "--frame-ms 20", {"2 screenshot shot.png", "3 quit"}, false);
        ASSERT_EQ(0, r.status) << c.setting << ": " << r.err;
        EXPECT_EQ(std::make_pair(c.width, c.height), pngSize(dir + "/shot.png")) << c.setting;
        EXPECT_NE(std::string::npos, r.file("config.cfg").find(std::string("resolution = ") + c.saved + "\n"))
            << c.setting << ": " << r.file("config.cfg");
        // A setting was refused exactly when the saved text differs from it: "1025 x 768" comes
        // back as "640 x 480" and needs one log line, while "800 x  600" comes back unchanged and
        // needs none.
        bool refused = std::string(c.saved) != c.setting;
        EXPECT_EQ(refused ? 1u : 0u, r.logLines({"Unusable resolution \"" + std::string(c.setting) + "\""}).size())
            << c.setting;
    }
}

TEST(Startup, AnEditedPlayerModelPlaysAndStoresTheFirstModel)
{
    GameRun first = GameRun::run("bogus_model", "", {"1 quit"});
    ASSERT_EQ(0, first.status);
    // Opening the file this way empties it, so the model is its only setting and the rest have to
    // come from the game's defaults.
    std::ofstream(first.configDir + "/config.cfg") << "player_model = bogus\n";
    GameRun r = GameRun::run("bogus_model", "--play infinite:easy --frame-ms 20", {"30 dump", "31 quit"}, false);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(1u, r.logLines({"Unknown player_model \"bogus\" in the settings, using tux"}).size()) << r.log();
    // The dump at frame 30 shows that a player stands on the play screen, so the unknown model did
    // not merely get past the loading of the settings.
    EXPECT_EQ(1u, r.logLines({"DUMP player"}).size()) << r.log();
    EXPECT_NE(std::string::npos, r.file("config.cfg").find("player_model = tux\n"));
}

TEST(Startup, MissingDefaultsEndWithAClearMessageAndAFailureStatus)
{
    GameRun r = GameRun::run("nodefaults", "--data-dir /nonexistent", {"1 quit"});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("Can't open /nonexistent/default_config/plugins.cfg"));
    EXPECT_NE(std::string::npos, r.err.find("An exception has occurred!"));
    EXPECT_NE(std::string::npos, r.err.find("config.cfg"));
}

TEST(Startup, CommandLine)
{
    // The status must match exactly, while inOut and inErr are only looked for somewhere in their
    // stream, so a row can give just the telling part of a message.
    struct Case { const char* args; int status; const char* inOut; const char* inErr; };
    const Case cases[] = {
        {"--version", 0, "Delvora v" DELVORA_VERSION "\n", ""},
        {"--help", 0, "--script FILE", ""},
        {"--bogus", 2, "", "delvora: unknown option: --bogus"},
        {"--seed", 2, "", "needs a value"},
        {"--frame-ms abc", 2, "", "bad value for --frame-ms: abc"},
        {"--seed -4", 2, "", "bad value for --seed"},
        {"--help", 0, "--replay-speed N", ""},
        {"--replay-speed 3", 2, "", "delvora: bad value for --replay-speed: 3 (1, 2, 4 or 8)"},
        {"--replay-speed 0", 2, "", "bad value for --replay-speed: 0 (1, 2, 4 or 8)"},
        {"--replay-speed 16", 2, "", "bad value for --replay-speed: 16 (1, 2, 4 or 8)"},
        {"--replay-speed 4x", 2, "", "bad value for --replay-speed: 4x (1, 2, 4 or 8)"},
        {"--replay-speed", 2, "", "option --replay-speed needs a value"},
        // An empty path would quietly mean the player's real folder.
        {"--config-dir ''", 2, "", "option --config-dir needs a value that is not empty"},
        {"--data-dir ''", 2, "", "option --data-dir needs a value that is not empty"},
        {"--script ''", 2, "", "option --script needs a value that is not empty"},
        // A mistyped mode is told before the engine starts, with or without a display.
        {"--play infinite:extreme", 2, "", "unknown difficulty \"extreme\" for --play infinite"},
    };
    for (const Case& c : cases)
    {
        GameRun r = GameRun::run("cmdline", c.args);
        EXPECT_EQ(c.status, r.status) << c.args;
        EXPECT_NE(std::string::npos, r.out.find(c.inOut)) << c.args << ": " << r.out;
        EXPECT_NE(std::string::npos, r.err.find(c.inErr)) << c.args << ": " << r.err;
    }
}

TEST(Startup, ABadScriptIsReportedWithItsLine)
{
    // The fault is in the second line, so the 2 in the message shows that lines count from 1 and
    // that the good first line was passed.
    GameRun r = GameRun::run("badscript", "", {"1 log fine", "2 keydown NOSUCHKEY"});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("script.txt:2: cannot read"));

    // Frames that would never come, and a line of megabytes, shown short.
    for (const std::string& line : {std::string("-1 quit"), std::string("99999999999999999999 quit"),
                                    std::string("0 quit"), "1 bogus " + std::string(5 << 20, 'x')})
    {
        r = GameRun::run("badscript", "", {line});
        EXPECT_EQ(1, r.status) << line.substr(0, 30);
        EXPECT_NE(std::string::npos, r.err.find("script.txt:1: cannot read")) << r.err.substr(0, 300);
        // With the 5 MB line this holds only if the message cuts the line short; the failure texts
        // above are trimmed for the same reason.
        EXPECT_LT(r.err.size(), 1000u);
    }
}

TEST(Startup, ScriptsThatCannotBePlayedSayWhy)
{
    GameRun r = GameRun::run("script_folder", "--script '" + TestEngine::buildDir() + "'");
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cannot read script " + TestEngine::buildDir() + ": it is a folder"))
        << r.err;

    // The script would quit with status 0 at frame 4, so a status of 1 shows that the failed
    // screenshot at frame 3 ended the run.
    r = GameRun::run("script_shot", "--frame-ms 16", {"3 screenshot /nonexistent/folder/shot.png", "4 quit"});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cannot write the screenshot /nonexistent/folder/shot.png")) << r.err;
}

TEST(Startup, WithoutADisplayABadModeOrLevelIsStillTold)
{
    struct Case { const char* play; const char* inErr; };
    const Case cases[] = {
        {"sideways", "unknown mode \"sideways\" for --play"},
        {"adventure:atlantis", "unknown level \"atlantis\" for --play adventure: the levels are burrow, "},
        {"adventure:", "unknown level \"\" for --play adventure"},
    };
    for (const Case& c : cases)
    {
        GameRun r = GameRun::run("nodisplay_play", std::string("--play ") + c.play, {}, true, "env -u DISPLAY");
        // Status 2 tells that the name was checked before a display was needed; a game that gets
        // as far as the missing display ends with 1, as the next test shows.
        EXPECT_EQ(2, r.status) << c.play << ": " << r.err;
        EXPECT_NE(std::string::npos, r.err.find(c.inErr)) << c.play << ": " << r.err;
        // One newline means one line of output: no second error follows about the display.
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    }
}

TEST(Startup, TheEarlyLevelCheckReadsTheCatalogueThePlayersResourceListNames)
{
    // The player's list has the levels in a folder of their own, with one level.
    GameRun probe = GameRun::run("own_levels_probe", "--version");
    // The probe run serves to learn the config folder's path; mkdir -p then makes whatever part of
    // the path is not there yet.
    std::string levels = probe.configDir + "/levels";
    ASSERT_EQ(0, system(("mkdir -p '" + levels + "'").c_str()));
    std::ofstream(levels + "/levels.cfg") << "[atlantis]\nnum_boards = 1\n";
    std::ofstream(probe.configDir + "/resources.cfg") << "[General]\nFileSystem=media\nFileSystem=" << levels << "\n";
    std::string own = " --config-dir '" + probe.configDir + "'";

    GameRun r = GameRun::run("own_levels", "--play adventure:burrow" + own, {}, true, "env -u DISPLAY");
    EXPECT_EQ(2, r.status) << r.err;
    // burrow is one of the game's own levels but not in this player's catalogue. The newline after
    // atlantis checks that the list ends there.
    EXPECT_NE(std::string::npos, r.err.find("unknown level \"burrow\" for --play adventure: the levels are atlantis\n"))
        << r.err;
    // Its level passes, so the missing display is what stops it.
    r = GameRun::run("own_levels", "--play adventure:atlantis" + own, {}, true, "env -u DISPLAY");
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("DISPLAY is not set")) << r.err;

    // Two catalogues: which one the engine takes is its own affair, so the
    // level waits for the engine's check (the display error comes first).
    std::ofstream(probe.configDir + "/resources.cfg")
        << "[General]\nFileSystem=media/levels\nFileSystem=" << levels << "\n";
    // nowhere is not in the catalogue written above, yet the status is 1 and not 2: with two level
    // folders listed, the early check lets the name through.
    r = GameRun::run("own_levels", "--play adventure:nowhere" + own, {}, true, "env -u DISPLAY");
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("DISPLAY is not set")) << r.err;
}

// A signal at any moment of start-up ends the game as quitting does: saved,
// status 0. Each run waits for one line of the log and then signals at once.
TEST(Startup, SigtermOrCtrlCAtAnyMomentShutsDownAndSavesLikeQuitting)
{
    struct Case { const char* logLine; int signal; };
    const Case cases[] = {
        {"Delvora v0.7.2", SIGTERM},                   // before the settings are read
        {"Creating BackgroundSceneManager...", SIGTERM}, // the sound library has started
        {"Creating LevelLoader...", SIGINT},
        {"Entering IntroState...", SIGTERM},
        {"Script: running", SIGINT},                  // in the main loop
    };
    // The game runs beside the test here, with dir as its working folder, which is why cfg and
    // script.txt can be relative paths.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logLine);
        std::string dir = TestEngine::scratchDir("sigterm");
        std::ofstream(dir + "/script.txt") << "5 log running\n1000000 quit\n"; // runs until the signal
        ChildProcess game({TestEngine::buildDir() + "/delvora", "--config-dir", "cfg", "--script", "script.txt"}, dir,
                          {"DELVORA_NO_ERROR_BOX=1", "SDL_AUDIODRIVER=dummy"}, dir + "/out.txt", dir + "/err.txt");
        std::string log = dir + "/cfg/delvora.log";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Waiting ends when the line appears, when the game has already exited, or after 60
        // seconds. The log is read again every half millisecond so that the signal lands close to
        // the moment the line names.
        while (game.running() && readFile(log).find(c.logLine) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        game.signal(c.signal);
        EXPECT_EQ(0, game.wait(30)) << readFile(dir + "/err.txt");
        // The frame rate is the last line the first test expects of a normal run, so finding it
        // shows that the shutdown ran through.
        EXPECT_NE(std::string::npos, readFile(log).find("Everage FPS"));
        EXPECT_FALSE(readFile(dir + "/cfg/config.cfg").empty());
    }
}

// --play, --autoplay and --replay start on the play screen, and the log says so.
TEST(Startup, TheLogNamesTheScreenEnteredFirst)
{
    // This run makes the recording for the last case. It has a folder name of its own, so the runs
    // below, which use "first_screen", do not touch the copied replay.
    GameRun recorded = GameRun::run("first_screen_record", "--play infinite:easy --seed 3 --frame-ms 20", {"20 quit"});
    ASSERT_EQ(0, recorded.status) << recorded.err;
    std::string replay = recorded.configDir + "/first.replay";
    std::ofstream(replay) << recorded.file("replays/last.replay");
    struct Case { std::string args; const char* entered; };
    const Case cases[] = {
        {"", "Entering IntroState..."},
        {"--play infinite:easy", "Entering PlayState..."},
        {"--autoplay adventure:burrow", "Entering PlayState..."},
        {"--replay '" + replay + "'", "Entering PlayState..."}, // which ends the game where the recording did
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args);
        std::vector<std::string> script;
        // A replay ends the game by itself and gets no script; the other cases would go on running
        // and are stopped at frame 20.
        if (c.args.find("--replay") == std::string::npos)
            script = {"20 quit"};
        GameRun r = GameRun::run("first_screen", "--frame-ms 20 " + c.args, script);
        EXPECT_EQ(0, r.status) << r.err;
        std::vector<std::string> entering = r.logLines({"Entering "});
        // Exactly one such line also means that the game did not pass through the intro on its way
        // to the play screen.
        ASSERT_EQ(1u, entering.size()) << r.log();
        EXPECT_EQ(c.entered, entering[0]);
    }
}

// Without a sound device the game plays in silence and says so once, on
// standard error; the sound libraries' own complaints stay out of the terminal.
TEST(Startup, NoSoundDeviceIsOneLineOnStandardError)
{
    const char* devices[] = {
        "env SDL_AUDIODRIVER=alsa AUDIODEV=nosuchdevice", // ALSA prints its own lines for this
        "env SDL_AUDIODRIVER=nosuchdriver",
    };
    for (const char* device : devices)
    {
        GameRun r = GameRun::run("no_sound", "--frame-ms 20", {"5 quit"}, true, device);
        EXPECT_EQ(0, r.status) << device;
        // The whole of standard error is compared, not searched, so a single extra line from ALSA
        // or SDL fails the test.
        EXPECT_EQ("No sound device: playing without sound\n", r.err) << device;
        EXPECT_EQ(1u, r.logLines({"SoundManager: ERROR, unable to open audio"}).size()) << device;
    }
}
