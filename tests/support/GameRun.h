#ifndef DELVORA_GAME_RUN_H
#define DELVORA_GAME_RUN_H

#include <string>
#include <vector>

/// One run of the real `delvora` binary of the build, with its own settings
/// folder, as a player would start it (the fatal-error box goes to stderr only).
struct GameRun
{
    /// No run of the suite takes a minute; a hung game is killed after this.
    static constexpr int kDeadlineSeconds = 300;

    int status = -1; // the exit status, 128 + a signal, or -1 when the deadline passed
    std::string out;
    std::string err;
    std::string configDir;

    /// Runs build/delvora with the arguments (already quoted as needed) and a
    /// script of the given lines, if any; --config-dir is added when not given.
    /// A wrapper command ("env -u DISPLAY") runs the game when given. The run
    /// is in build/test-output/<name>, or in the folder `name` when it is a
    /// full path (a fresh run there removes only its settings folder).
    static GameRun run(const std::string& name, const std::string& args,
                       const std::vector<std::string>& script = {}, bool freshConfig = true,
                       const std::string& wrapper = "", int deadlineSeconds = kDeadlineSeconds);

    /// Digs: a blow downward every 300 ms, walking left and right now and
    /// then, with a dump every second of game time at 20 ms frames. With
    /// "--play adventure:burrow --seed 1 --frame-ms 20", 36 seconds reach the
    /// end floor with a new record and go back to the menu. A game that
    /// starts later than the first frame digs from `firstFrame` on.
    static std::vector<std::string> diggingScript(int seconds, int firstFrame = 0);

    std::string log() const;
    /// The log lines that begin with any of the needles, in file order, without time stamps.
    std::vector<std::string> logLines(const std::vector<std::string>& needles) const;
    std::string file(const std::string& name) const;
};

std::string readFile(const std::string& path);
/// The text holds the part somewhere.
bool contains(const std::string& text, const std::string& part);
/// The text's lines, without their line ends.
std::vector<std::string> textLines(const std::string& text);

/// Where DELVORA_TEST_RESOLUTION is set ("160 x 120"), a settings folder that
/// has no config.cfg yet gets the default one with that window size, so that
/// a test of what the game does, not of what it draws, pays a fraction of the
/// drawing. The game's dumps are the same at any size.
void writeTestConfig(const std::string& configDir);
/// The window size of the default settings ("640 x 480"), and the one the
/// tests of this run play in: DELVORA_TEST_RESOLUTION's, else the default.
std::string defaultResolution();
std::string testResolution();
/// Gives the settings of a folder that window size: a test whose runs share
/// a folder plays small where it reads the dumps and at the default size
/// where it looks at the pictures.
void setResolution(const std::string& configDir, const std::string& resolution);

/// A data folder (default_config and media) under `folder` made of links to
/// the build's files, for a test that removes or replaces a few; its path.
std::string linkedDataFolder(const std::string& folder);
/// Puts a file of its own in place of one of the links (path relative to the data folder).
void replaceDataFile(const std::string& data, const std::string& relative, const std::string& content);

#endif
