#include "replay/Replay.h"

#include "rules/GameModes.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

bool ReplayResult::operator==(const ReplayResult& o) const
{
    return ending == o.ending && time == o.time && depth == o.depth && lives == o.lives && board == o.board;
}

// This object is the recorded side, the argument the replayed one. The first mismatch hides the
// later ones: with both time and depth off, only the time is told.
std::string ReplayResult::firstDifference(const ReplayResult& replayed) const
{
    auto differs = [](const char* what, const std::string& a, const std::string& b) {
        return std::string(what) + ": recorded " + a + ", replayed " + b;
    };
    if (ending != replayed.ending)
        return differs("ending", ending, replayed.ending);
    const std::pair<const char*, std::pair<int, int>> fields[] = {
        {"time", {time, replayed.time}},
        {"depth", {depth, replayed.depth}},
        {"lives", {lives, replayed.lives}},
        {"board", {board, replayed.board}}};
    for (const auto& f : fields)
        if (f.second.first != f.second.second)
            return differs(f.first, std::to_string(f.second.first), std::to_string(f.second.second));
    return "";
}

std::string Replay::toText() const
{
    std::ostringstream out;
    out << "delvora-replay " << format << "\n"
        << "game " << gameVersion << "\n"
        << "play " << play << "\n"
        << "table " << tableMode << " " << tableLevel << "\n"
        << "model " << model << "\n"
        << (bindings.empty() ? std::string() : "bindings " + bindings + "\n")
        << "seed " << seed << "\n"
        << "result " << result.ending << " " << result.time << " " << result.depth << " " << result.lives << " "
        << result.board << "\n"
        << "frames " << frames.size() << "\n";
    for (const ReplayFrame& f : frames)
    {
        out << "F " << f.elapsedMs << "\n";
        for (const ReplayEvent& e : f.events)
            out << static_cast<char>(e.kind) << " " << e.code << " " << e.value << "\n";
    }
    out << "end\n";
    return out.str();
}

namespace
{
/// Reads the file line by line and remembers where it is, for the messages.
/// The game writes bare line feeds; a file whose first line ends in CR LF was
/// saved by an editor that ends every line so, and loses one CR a line. Only
/// then: a CR ending a value of a file the game wrote is part of the value.
class LineReader
{
public:
    explicit LineReader(const std::string& text) : mText(text)
    {
        size_t end = mText.find('\n');
        mCrLf = end != std::string::npos && end > 0 && mText[end - 1] == '\r';
    }

    bool next(std::string& line)
    {
        if (mPos >= mText.size())
            return false;
        size_t end = mText.find('\n', mPos);
        if (end == std::string::npos)
            end = mText.size();
        line = mText.substr(mPos, end - mPos);
        if (mCrLf && !line.empty() && line.back() == '\r')
            line.pop_back();
        mPos = end + 1;
        ++mLine;
        return true;
    }
    int line() const { return mLine; }

private:
    const std::string& mText;
    size_t mPos = 0;
    int mLine = 0;
    bool mCrLf = false;
};

/// A whole decimal number within [low, high], nothing else on either side.
bool parseNumber(const std::string& s, long long low, long long high, long long& out)
{
    if (s.empty() || s.size() > 20)
        return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // strtoll stops at the first character that is no digit, so "12x" leaves end at the x and is
    // refused; errno tells of a number too big for long long.
    if (errno || *end || v < low || v > high)
        return false;
    out = v;
    return true;
}

/// "key rest": the rest after the key and one space, when the line starts so.
/// Level names come from the catalogue as they are, spaces and all, so the
/// rest is taken byte for byte; its bound only keeps a damaged file's junk
/// out of the messages and the menus (no level file could have such a name).
bool field(const std::string& line, const char* key, std::string& rest)
{
    std::string k = std::string(key) + " ";
    if (line.compare(0, k.size(), k) != 0)
        return false;
    rest = line.substr(k.size());
    return !rest.empty() && rest.size() <= Replay::kMaxHeaderValue;
}

/// "Adventure deep burrow": the mode is one of the game's (one of which has a
/// space), the level is the whole rest, however many words it has.
bool splitTable(const std::string& value, std::string& mode, std::string& level)
{
    size_t space = value.find(' ');
    for (int m = 0; m < GameModes::kModeCount; ++m)
    {
        std::string name = std::string(GameModes::modeName(m)) + " ";
        if (value.compare(0, name.size(), name) == 0)
            space = name.size() - 1;
    }
    if (space == 0 || space == std::string::npos || space + 1 >= value.size())
        return false;
    mode = value.substr(0, space);
    level = value.substr(space + 1);
    return true;
}

std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool isEvent(char c)
{
    return c == ReplayEvent::KeyDown || c == ReplayEvent::KeyUp || c == ReplayEvent::MouseDown ||
           c == ReplayEvent::MouseUp || c == ReplayEvent::PadDown || c == ReplayEvent::PadUp ||
           c == ReplayEvent::PadAxis || c == ReplayEvent::FocusLost || c == ReplayEvent::PadButtonDown ||
           c == ReplayEvent::PadButtonUp || c == ReplayEvent::PadConnected || c == ReplayEvent::PadDisconnected;
}

bool readHeader(LineReader& in, Replay& r, size_t& frameCount, std::string& error)
{
    std::string line, rest;
    if (!in.next(line) || line.compare(0, 15, "delvora-replay ") != 0)
    {
        error = "not a Delvora replay (it must start with \"delvora-replay\")";
        return false;
    }
    long long format = 0;
    if (!parseNumber(line.substr(15), Replay::kOldestFormat, Replay::kFormat, format) ||
        line != "delvora-replay " + std::to_string(format))
    {
        error = "replay format \"" + line.substr(15, 20) + "\" is not one this game plays (" +
                std::to_string(Replay::kOldestFormat) + " to " + std::to_string(Replay::kFormat) + ")";
        return false;
    }
    const char* keys[] = {"game", "play", "table", "model", "seed", "result", "frames"};
    std::string values[7];
    for (int i = 0; i < 7; ++i)
    {
        bool read = in.next(line);
        // A game played with keys of the player's own says so before its seed.
        if (read && i == 4 && field(line, "bindings", r.bindings))
            read = in.next(line);
        if (!read || !field(line, keys[i], values[i]))
        {
            error = "line " + std::to_string(in.line()) + ": expected \"" + keys[i] + " ...\"";
            return false;
        }
    }
    r.format = static_cast<int>(format);
    r.gameVersion = values[0];
    r.play = values[1];
    std::vector<std::string> result = words(values[5]);
    long long seed = 0, count = 0, numbers[4];
    bool ok = splitTable(values[2], r.tableMode, r.tableLevel) && parseNumber(values[4], 0, 0xFFFFFFFFll, seed) && result.size() == 5 &&
              parseNumber(values[6], 0, static_cast<long long>(Replay::kMaxFrames), count);
    for (int i = 0; ok && i < 4; ++i)
        ok = parseNumber(result[static_cast<size_t>(i) + 1], -1000000000ll, 1000000000ll, numbers[i]);
    if (!ok)
    {
        error = "the header's table, seed, result or frame count is malformed";
        return false;
    }
    r.model = values[3];
    r.seed = static_cast<unsigned int>(seed);
    r.result.ending = result[0];
    r.result.time = static_cast<int>(numbers[0]);
    r.result.depth = static_cast<int>(numbers[1]);
    r.result.lives = static_cast<int>(numbers[2]);
    r.result.board = static_cast<int>(numbers[3]);
    frameCount = static_cast<size_t>(count);
    return true;
}

bool readEvent(const std::string& line, ReplayFrame& frame)
{
    std::vector<std::string> w = words(line);
    long long code = 0, value = 0;
    // The word count is tested first, as the tests after it index the words. "K 57 32" becomes a
    // KeyDown with code 57 and value 32. The value's range fits a long of 32 bits.
    if (w.size() != 3 || w[0].size() != 1 || !isEvent(w[0][0]) || !parseNumber(w[1], 0, 0xFFFF, code) ||
        !parseNumber(w[2], -0x7FFFFFFFll, 0x7FFFFFFFll, value) || frame.events.size() >= Replay::kMaxEventsPerFrame)
        return false;
    frame.events.push_back({static_cast<ReplayEvent::Kind>(w[0][0]), static_cast<int>(code), static_cast<long>(value)});
    return true;
}
}

bool Replay::headerFromText(const std::string& text, Replay& out, std::string& error)
{
    Replay r;
    LineReader in(text);
    size_t frameCount = 0;
    if (!readHeader(in, r, frameCount, error))
        return false;
    out = std::move(r);
    return true;
}

bool Replay::fromText(const std::string& text, Replay& out, std::string& error)
{
    // Filled on the side and moved to out at the very end, so a refused text leaves out as it was.
    Replay r;
    LineReader in(text);
    size_t frameCount = 0;
    if (!readHeader(in, r, frameCount, error))
        return false;
    std::string line;
    while (in.next(line) && line != "end")
    {
        long long ms = 0;
        // An F line with a bad time falls through to readEvent, which knows no F and refuses it;
        // an event before the first frame has no frame to join and is refused too.
        if (line.compare(0, 2, "F ") == 0 && parseNumber(line.substr(2), 0, 60000, ms))
        {
            if (r.frames.size() >= frameCount)
            {
                error = "line " + std::to_string(in.line()) + ": more frames than the header's " +
                        std::to_string(frameCount);
                return false;
            }
            r.frames.push_back({static_cast<unsigned long>(ms), {}});
        }
        else if (r.frames.empty() || !readEvent(line, r.frames.back()))
        {
            error = "line " + std::to_string(in.line()) + ": not a frame or an input event";
            return false;
        }
    }
    // When the text runs out, next leaves line as it was, so it is "end" only if that line was
    // really read. What follows "end" is not looked at.
    if (line != "end" || r.frames.size() != frameCount)
    {
        error = "the replay is truncated (" + std::to_string(r.frames.size()) + " of " +
                std::to_string(frameCount) + " frames, no \"end\" line)";
        return false;
    }
    out = std::move(r);
    return true;
}
