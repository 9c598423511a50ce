#ifndef DELVORA_GAME_RUN_H
#define DELVORA_GAME_RUN_H

#include <string>
#include <vector>

/// One run of the real `delvora` binary of the build, with its own settings
/// folder, as a player would start it (the fatal-error box goes to stderr only).
struct GameRun
{
    int status = -1;
    std::string out;
    std::string err;
    std::string configDir;

    /// Runs build/delvora with the arguments (already quoted as needed) and a
    /// script of the given lines, if any; --config-dir is added when not given.
    static GameRun run(const std::string& name, const std::string& args,
                       const std::vector<std::string>& script = {}, bool freshConfig = true);

    std::string log() const;
    /// The log lines that begin with any of the needles, in file order, without time stamps.
    std::vector<std::string> logLines(const std::vector<std::string>& needles) const;
    std::string file(const std::string& name) const;

    /// Digs: a blow downward every 300 ms, walking left and right now and then,
    /// with a dump of the board and the player every second of game time (50
    /// frames of 20 ms); then quits.
    static std::vector<std::string> diggingScript(int seconds);
};

std::string readFile(const std::string& path);

#endif
