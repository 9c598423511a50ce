/*
 * Runs the built game as a child process and hands back its exit status, output and settings
 * folder. A run settles its folder first, then the settings and the script, and starts the game
 * last; stdout and stderr go to files that are read once the wait is over. The log is read from
 * configDir again at each call, so a later run in that folder can change what an earlier result
 * returns.
 */
#include "support/GameRun.h"

#include "support/ChildProcess.h"
#include "support/HangReport.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <sstream>

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A file that cannot be opened reads as an empty string, just like an empty one; writeTestConfig()
// relies on this to see that there is no config.cfg yet.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

GameRun GameRun::run(const std::string& name, const std::string& args, const std::vector<std::string>& script,
                     bool freshConfig, const std::string& wrapper, int deadlineSeconds)
{
    GameRun r;
    bool ownFolder = !name.empty() && name[0] == '/';
    std::string dir = ownFolder ? name : TestEngine::buildDir() + "/test-output/" + name;
    // With freshConfig off nothing is removed, so a second run finds the settings the first one
    // left. The folder must then exist, or the shell's cd fails.
    if (freshConfig && ownFolder)
        runShell("rm -rf '" + dir + "/config'", 120);
    else if (freshConfig)
        dir = TestEngine::scratchDir(name);
    r.configDir = dir + "/config";
    if (freshConfig && args.find("--config-dir") == std::string::npos)
        writeTestConfig(r.configDir);
    // exec puts the wrapper or the game in the shell's place, so no shell stays between them and
    // the waiting test. The wrapper must therefore be a program. Paths stand in single quotes and
    // may not hold one.
    std::string cmd = "cd '" + dir + "' && DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy exec " + wrapper +
                      " '" + TestEngine::buildDir() + "/delvora' ";
    if (args.find("--config-dir") == std::string::npos)
        cmd += "--config-dir '" + r.configDir + "' ";
    if (!script.empty())
    {
        // The stream closes with this block, so the script is whole on disk before the game
        // starts.
        std::ofstream file(dir + "/script.txt");
        for (const std::string& line : script)
            file << line << "\n";
        cmd += "--script '" + dir + "/script.txt' ";
    }
    cmd += args + " >'" + dir + "/stdout.txt' 2>'" + dir + "/stderr.txt'";
    ChildProcess game({"/bin/sh", "-c", cmd});
    r.status = game.wait(deadlineSeconds);
    r.out = readFile(dir + "/stdout.txt");
    r.err = readFile(dir + "/stderr.txt");
    if (r.status == ChildProcess::kTimedOut)
    {
        // The log says how far the game got; the report what it was doing then.
        std::string hang = "\n[the game was still running after " + std::to_string(deadlineSeconds) +
                           " s and was killed]\nThe end of its log:\n" + HangReport::tail(r.configDir + "/delvora.log", 25);
        std::cerr << hang << std::flush;
        r.err += hang + game.hangReport();
    }
    return r;
}

std::string GameRun::log() const { return file("delvora.log"); }

std::string GameRun::file(const std::string& name) const { return readFile(configDir + "/" + name); }

std::vector<std::string> GameRun::logLines(const std::vector<std::string>& needles) const
{
    std::vector<std::string> found;
    std::istringstream in(log());
    for (std::string line; std::getline(in, line);)
    {
        // A time stamp such as "12:34:56: " takes ten characters, with a colon at index 2:
        // "12:34:56: Ready" becomes "Ready".
        std::string text = line.size() > 10 && line[2] == ':' ? line.substr(10) : line;
        for (const std::string& n : needles)
            if (text.compare(0, n.size(), n) == 0)
            {
                found.push_back(text);
                break;
            }
    }
    return found;
}

/// Digs: a blow downward every 300 ms, walking left and right now and then, with a dump
/// of the board and the player every second of game time (50 frames of 20 ms).
std::vector<std::string> GameRun::diggingScript(int seconds, int firstFrame)
{
    std::vector<std::string> lines;
    auto at = [firstFrame](int frame) { return std::to_string(firstFrame + frame); };
    // DOWN is held from the frame before SPACE to the one after it: frames 10 to 12, then 25 to
    // 27.
    for (int frame = 10; frame < seconds * 50; frame += 15)
    {
        lines.push_back(at(frame) + " keydown DOWN");
        lines.push_back(at(frame + 1) + " key SPACE");
        lines.push_back(at(frame + 2) + " keyup DOWN");
    }
    for (int frame = 200; frame < seconds * 50; frame += 400)
    {
        lines.push_back(at(frame) + " keydown LEFT");
        lines.push_back(at(frame + 20) + " keyup LEFT");
        lines.push_back(at(frame + 200) + " keydown RIGHT");
        lines.push_back(at(frame + 215) + " keyup RIGHT");
    }
    for (int frame = 50; frame <= seconds * 50; frame += 50)
        lines.push_back(at(frame) + " dump");
    // Merges the three loops' lines by the frame number, where atoi stops at the space. The sort
    // must be stable: counted from frame 0, a long script keeps keydown DOWN, keydown RIGHT, dump
    // in that order at frame 400.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    lines.push_back(at(seconds * 50 + 1) + " quit");
    return lines;
}

namespace
{
const char* const kResolutionKey = "resolution = ";

/// The settings text with its resolution line made `resolution`.
std::string withResolution(const std::string& settings, const std::string& resolution)
{
    std::istringstream in(settings);
    std::string config;
    bool found = false;
    const size_t keyLength = std::string(kResolutionKey).size();
    for (std::string line; std::getline(in, line);)
    {
        bool isResolution = line.compare(0, keyLength, kResolutionKey) == 0;
        found = found || isResolution;
        config += (isResolution ? kResolutionKey + resolution : line) + "\n";
    }
    return found ? config : config + kResolutionKey + resolution + "\n";
}

std::string defaultSettings() { return readFile(TestEngine::buildDir() + "/default_config/config.cfg"); }
}

void writeTestConfig(const std::string& configDir)
{
    const char* resolution = std::getenv("DELVORA_TEST_RESOLUTION");
    // Settings that are already there stay as they are; an empty variable counts as unset.
    if (resolution == nullptr || *resolution == '\0' || !readFile(configDir + "/config.cfg").empty())
        return;
    if (runShell("mkdir -p '" + configDir + "'", 120) != 0)
        throw std::runtime_error("cannot make the settings folder " + configDir);
    std::ofstream(configDir + "/config.cfg", std::ios::binary) << withResolution(defaultSettings(), resolution);
}

std::string defaultResolution()
{
    std::string defaults = defaultSettings();
    // The newline in front ties the key to the start of a line, so a longer key with the same
    // ending does not match.
    size_t at = defaults.find(std::string("\n") + kResolutionKey);
    if (at == std::string::npos)
        throw std::runtime_error("the default settings name no resolution");
    at += 1 + std::string(kResolutionKey).size();
    return defaults.substr(at, defaults.find('\n', at) - at);
}

std::string testResolution()
{
    const char* resolution = std::getenv("DELVORA_TEST_RESOLUTION");
    return resolution == nullptr || *resolution == '\0' ? defaultResolution() : resolution;
}

void setResolution(const std::string& configDir, const std::string& resolution)
{
    std::string path = configDir + "/config.cfg";
    // The new text goes to a file beside the old one, closed at the end of this statement;
    // rename() then swaps it in whole.
    std::ofstream(path + ".new", std::ios::binary) << withResolution(readFile(path), resolution);
    if (std::rename((path + ".new").c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

std::string linkedDataFolder(const std::string& folder)
{
    std::string data = folder + "/data";
    std::string build = TestEngine::buildDir();
    // cp -rs makes real folders holding a symbolic link for each file, so single files can be
    // replaced. The links need the build's path to be absolute.
    std::string cmd = "mkdir -p '" + data + "' && cp -rs '" + build + "/default_config' '" + build + "/media' '" +
                      data + "/'";
    if (runShell(cmd, 120) != 0)
        throw std::runtime_error("cannot link the data into " + data);
    return data;
}

void replaceDataFile(const std::string& data, const std::string& relative, const std::string& content)
{
    std::string path = data + "/" + relative;
    // The link has to go first: opening it for writing would follow it and overwrite the build's
    // own file.
    std::remove(path.c_str());
    std::ofstream(path, std::ios::binary) << content;
}
