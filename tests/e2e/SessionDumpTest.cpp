// The game that ships and the game the simulator plays are one: the same seed
// and the same input through the real binary and through GameSession without
// a window give the same dumps, every field of the player's line (but the
// music's volume, which is the mixer's) and every board row, at every dumped
// frame until the play screen leaves.
#include "support/GameRun.h"

#include "play/BoardText.h"
#include "rules/BrickKinds.h"
#include "rules/GameModes.h"
#include "rules/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace
{
const unsigned long kFrameMs = 20;

/// A level's boards from the layouts its images are made of ('=' begins a
/// board, "//" a comment, a row is the first word of any other line).
std::vector<BoardLayout> levelLayouts(const std::string& name)
{
    std::istringstream in(readFile(std::string(DELVORA_LEVEL_LAYOUTS) + "/" + name + ".txt"));
    std::vector<BoardLayout> boards;
    for (std::string line; std::getline(in, line);)
    {
        std::istringstream words(line);
        std::string row;
        if (line.compare(0, 2, "//") == 0 || !(words >> row))
            continue;
        if (row[0] == '=')
        {
            boards.push_back(BoardLayout{});
            continue;
        }
        BoardLayout& layout = boards.back();
        ++layout.rows;
        layout.columns = static_cast<int>(row.size());
        for (char cell : row)
            layout.cells.push_back(BrickKinds::ofLetter(cell)->type);
    }
    return boards;
}

/// Infinite's boards as the game draws them: from rand(), seeded with the
/// game's seed, after the one draw that seeds the engine's own dice.
GameSession::BoardSource seededBoards(int difficulty, unsigned seed)
{
    std::srand(seed);
    std::rand();
    return [difficulty](int) { return GameSession::randomBoard(difficulty, [] { return std::rand() % 1000; }); };
}

std::string withoutMusic(const std::string& line)
{
    size_t at = line.find(" music ");
    size_t end = at == std::string::npos ? at : line.find(" time ", at);
    return at == std::string::npos ? line : line.substr(0, at) + line.substr(end);
}

/// Plays the script's keys into the session, frame by frame as the main loop
/// delivers them, and dumps where the script dumps; the session stands still
/// once its ending is over, as the play screen does while it fades out.
std::vector<std::string> headless(GameSession& game, const std::vector<std::string>& script)
{
    std::vector<std::string> dumps;
    std::set<std::string> held;
    std::vector<std::pair<int, std::string>> releases;
    size_t next = 0;
    int last = std::atoi(script.back().c_str());
    for (int frame = 1; frame <= last; ++frame)
    {
        GameCommand command;
        for (auto it = releases.begin(); it != releases.end();)
            if (it->first == frame)
            {
                held.erase(it->second);
                it = releases.erase(it);
            }
            else
                ++it;
        bool dump = false;
        for (; next < script.size() && std::atoi(script[next].c_str()) == frame; ++next)
        {
            std::istringstream line(script[next]);
            std::string at, verb, key;
            line >> at >> verb >> key;
            if (verb == "keydown" || verb == "key")
            {
                held.insert(key);
                command.blows += key == "SPACE";
                if (verb == "key")
                    releases.push_back({frame + 1, key});
            }
            else if (verb == "keyup")
                held.erase(key);
            dump = dump || verb == "dump";
        }
        if (held.count("LEFT"))
            command.keys.move = GameCommand::MoveLeft;
        else if (held.count("RIGHT"))
            command.keys.move = GameCommand::MoveRight;
        else if (held.count("UP"))
            command.keys.move = GameCommand::FaceUp;
        else if (held.count("DOWN"))
            command.keys.move = GameCommand::FaceDown;
        if (!game.isEndingOver())
            game.frame(kFrameMs, command);
        if (!dump)
            continue;
        BoardText::Standing standing{game.isOver(), game.totalDepth(), game.boardCounter(), 0, game.playTimeMs()};
        dumps.push_back(withoutMusic("DUMP " + BoardText::describePlayer(game.player(), standing) + " " +
                                     BoardText::describeGhost(nullptr)));
        std::istringstream rows(BoardText::describe(game.board()));
        for (std::string row; std::getline(rows, row);)
            dumps.push_back("DUMP " + row);
    }
    return dumps;
}

/// The binary's dumps of the play screen, each player line and the rows after it.
std::vector<std::string> played(const GameRun& run)
{
    std::vector<std::string> dumps;
    bool rows = false;
    for (const std::string& line : run.logLines({"DUMP "}))
    {
        bool player = line.compare(0, 12, "DUMP player ") == 0;
        rows = player || (rows && line.size() == 5 + 9);
        if (rows)
            dumps.push_back(player ? withoutMusic(line) : line);
    }
    return dumps;
}

struct SessionCase
{
    const char* name;
    const char* args;
    int seconds;
    std::function<std::unique_ptr<GameSession>()> session;
};
}

TEST(SessionDump, TheBinaryAndTheHeadlessSessionPlayTheSameGame)
{
    const SessionCase cases[] = {
        {"adventure_burrow", "--play adventure:burrow --seed 1 --frame-ms 20", 36,
         [] { return std::unique_ptr<GameSession>(new GameSession(GameSession::levelBoards(levelLayouts("burrow")), 3)); }},
        {"infinite_easy", "--play infinite:easy --seed 7 --frame-ms 20", 25,
         [] {
             return std::unique_ptr<GameSession>(
                 new GameSession(seededBoards(DifficultyEasy, 7), GameSession::kEndlessBoards));
         }},
    };
    for (const SessionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> script = GameRun::diggingScript(c.seconds);
        GameRun run = GameRun::run(std::string("session_") + c.name, c.args, script);
        ASSERT_EQ(0, run.status) << run.err;
        std::vector<std::string> binary = played(run);
        std::unique_ptr<GameSession> game = c.session();
        std::vector<std::string> rules = headless(*game, script);
        ASSERT_GT(binary.size(), 100u);
        ASSERT_LE(binary.size(), rules.size());
        for (size_t i = 0; i < binary.size(); ++i)
            ASSERT_EQ(binary[i], rules[i]) << "dump line " << i + 1;
    }
}
