// The soak run: the game session the play screen runs, played by the rules'
// own digger without a window, as fast as the machine allows: Infinite games
// on seeds 1..N at every difficulty, and Adventure games on seeds 1..M on
// every shipped level (there the seed sets each frame's length within a
// quarter of the frame time either side, as a real machine's frames vary).
// Every frame is checked against the rules' invariants; it prints per
// difficulty the depths reached, the chains seen and the steps per second,
// per level the share of games that reached the end floor, and fails when a
// rule breaks, a game never ends, or an easier difficulty gets less deep
// than a harder one.
//
//   delvora-sim [--games N] [--level-games M] [--jobs J] [--frame-ms MS] [--full-scans 0|1] [--minutes M]
//
// A game still digging deeper after M minutes of game time (60 unless told)
// is stopped there and counted as lasting; one that got no deeper in its last
// ten minutes never ends.
//
// Exit status: 0 all well, 1 a rule broken or a game that never ended,
// 2 bad arguments, 3 the medians out of order.
#include "rules/RulesChecker.h"

#include "rules/BrickKinds.h"
#include "rules/GameModes.h"
#include "rules/GameSession.h"

#include "Layout.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kChainSlots = 6;                   // chains 1..5 counted apart, then 6 and longer
constexpr int kStuckMs = 10 * 60 * 1000; // of game time without getting deeper: the game never ends
constexpr int kEarlyMs = 30 * 1000;      // the first moments of a game, as an idle demo shows them

struct Options
{
    int games = 1000;
    int levelGames = 200;
    int jobs = 0;
    unsigned long frameMs = 20;
    bool fullScans = false;
    int minutes = 60; // of game time a game is played at most
};

struct GameResult
{
    int depth = 0;
    int boards = 0;
    long steps = 0;
    long chains[kChainSlots] = {};
    int longestChain = 0;
    bool timedOut = false; // got no deeper for too long
    bool lasted = false;   // still going when stopped
    bool won = false;
    int airDeaths = 0, crushDeaths = 0;
    int firstAirDeathMs = -1; // of game time
    long liftsInAir = 0, pushesInAir = 0; // a brick met the head in the air: lifted onto it, or taken down
    std::string breach; // empty when every rule held
};

/// The breach, where and when, the brick concerned and the board as it stands, for a rerun by hand.
std::string describe(const RulesBreach& breach, const GameSession& game, const BoardRules& board)
{
    char line[300];
    std::snprintf(line, sizeof(line), "%s (brick %d) on board %d at %d ms", breach.what, breach.brick,
                  game.boardCounter() + 1, game.playTimeMs());
    std::string text = line;
    if (breach.brick >= 0 && breach.brick < board.brickCount())
    {
        const BrickState& b = board.brick(breach.brick);
        std::snprintf(line, sizeof(line), "\n    brick type %d at x %.4f y %.4f motion %d present %d break delay %d",
                      b.type, b.x, b.y, static_cast<int>(b.motion), b.present ? 1 : 0, static_cast<int>(b.breakDelay));
        text += line;
    }
    for (int r = 0; r < board.getRows(); ++r)
    {
        text += "\n    ";
        for (int c = 0; c < board.getColumns(); ++c)
        {
            int i = board.brickAt(c, r);
            text += i < 0 ? '.' : BrickKinds::letter(board.brick(i).type);
        }
    }
    std::snprintf(line, sizeof(line), "\n    player x %.4f y %.4f alive %d", game.player().x, game.player().y,
                  game.player().alive ? 1 : 0);
    return text + line;
}

/// Frames of the given length, or of lengths the seed draws around it.
using FrameTimes = std::function<unsigned long()>;

GameResult playGame(GameSession& game, const FrameTimes& frameMs, const Options& options)
{
    GameResult result;
    game.setFullScans(options.fullScans);
    RulesChecker checker(game.board());
    int deepest = 0, deeperAtMs = 0;
    while (!game.isOver())
    {
        if (game.totalDepth() > deepest)
        {
            deepest = game.totalDepth();
            deeperAtMs = game.playTimeMs();
        }
        if (game.playTimeMs() - deeperAtMs >= kStuckMs)
        {
            result.timedOut = true;
            break;
        }
        if (game.playTimeMs() >= options.minutes * 60 * 1000)
        {
            result.lasted = true;
            break;
        }
        bool wasAlive = game.player().alive;
        game.frame(frameMs());
        ++result.steps;
        if (wasAlive && !game.player().alive && game.player().air > 0)
            ++result.crushDeaths;
        if (wasAlive && !game.player().alive && game.player().air <= 0 && result.airDeaths++ == 0)
            result.firstAirDeathMs = game.playTimeMs();
        for (const BoardEvent& e : game.events())
            if (e.kind == EventJoined && e.chain > 0)
            {
                ++result.chains[std::min(e.chain, kChainSlots) - 1];
                result.longestChain = std::max(result.longestChain, e.chain);
            }
        RulesBreach breach = checker.check(game.boardLeft(), game.events());
        if (!breach && game.changedBoard())
            checker = RulesChecker(game.board());
        if (!breach)
            breach = RulesChecker::checkPlayer(game.board(), game.player());
        if (breach)
        {
            result.breach = describe(breach, game, game.changedBoard() ? game.boardLeft() : game.board());
            break;
        }
    }
    result.liftsInAir = game.player().liftsInAir;
    result.pushesInAir = game.player().pushesInAir;
    result.depth = game.totalDepth();
    result.boards = game.boardCounter() + 1;
    result.won = game.isWon();
    return result;
}

GameResult playInfinite(int difficulty, unsigned seed, const Options& options)
{
    GameSession game(difficulty, seed);
    return playGame(game, [&options] { return options.frameMs; }, options);
}

struct PlayedLevel
{
    std::string name;
    std::vector<BoardLayout> boards;
};

GameResult playLevel(const PlayedLevel& level, unsigned seed, const Options& options)
{
    GameSession game(GameSession::levelBoards(level.boards), static_cast<int>(level.boards.size()));
    std::mt19937 random(seed);
    unsigned long quarter = options.frameMs / 4;
    return playGame(game, [&] { return options.frameMs - quarter + random() % (2 * quarter + 1); }, options);
}

/// The shipped levels, from the catalogue and the layouts the level images are made of.
bool readLevels(std::vector<PlayedLevel>& levels)
{
    std::vector<::Level> sources;
    std::string error;
    if (!readCatalogue(DELVORA_LEVEL_CATALOGUE, sources, error))
    {
        std::fprintf(stderr, "delvora-sim: %s\n", error.c_str());
        return false;
    }
    for (::Level& source : sources)
    {
        if (!readBoards(std::string(DELVORA_LEVEL_LAYOUTS) + "/" + source.name + ".txt", source.boards, error))
        {
            std::fprintf(stderr, "delvora-sim: %s\n", error.c_str());
            return false;
        }
        PlayedLevel level{source.name, {}};
        for (const ::Board& rows : source.boards)
        {
            BoardLayout layout;
            layout.rows = static_cast<int>(rows.size());
            layout.columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
            for (const std::string& row : rows)
                for (char cell : row)
                    layout.cells.push_back(BrickKinds::ofLetter(cell)->type);
            level.boards.push_back(layout);
        }
        levels.push_back(level);
    }
    return true;
}

/// Plays seeds 1..games on `jobs` threads; each game's result lands in its own slot.
std::vector<GameResult> playAll(int games, const std::function<GameResult(unsigned)>& play, const Options& options)
{
    std::vector<GameResult> results(games);
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < games; i = next++)
            results[i] = play(static_cast<unsigned>(i + 1));
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < options.jobs; ++j)
        threads.emplace_back(worker);
    for (std::thread& t : threads)
        t.join();
    return results;
}

struct Summary
{
    int minDepth = 0, medianDepth = 0, maxDepth = 0;
    long steps = 0;
    double seconds = 0;
    bool failed = false;
};

Summary summarise(const std::string& name, const std::vector<GameResult>& results, double seconds, bool level)
{
    Summary s;
    s.seconds = seconds;
    std::vector<int> depths;
    long chains[kChainSlots] = {};
    int longest = 0, timeouts = 0, won = 0;
    long boards = 0, airDeaths = 0, crushDeaths = 0;
    int lasted = 0, earlyAirDeaths = 0;
    long lifts = 0, pushes = 0;
    int gamesLifted = 0, gamesPushed = 0;
    for (size_t i = 0; i < results.size(); ++i)
    {
        const GameResult& r = results[i];
        depths.push_back(r.depth);
        s.steps += r.steps;
        boards += r.boards;
        airDeaths += r.airDeaths;
        crushDeaths += r.crushDeaths;
        lasted += r.lasted;
        earlyAirDeaths += r.firstAirDeathMs >= 0 && r.firstAirDeathMs <= kEarlyMs;
        for (int c = 0; c < kChainSlots; ++c)
            chains[c] += r.chains[c];
        longest = std::max(longest, r.longestChain);
        timeouts += r.timedOut;
        won += r.won;
        lifts += r.liftsInAir;
        pushes += r.pushesInAir;
        gamesLifted += r.liftsInAir > 0;
        gamesPushed += r.pushesInAir > 0;
        if (!r.breach.empty())
            std::printf("%s seed %zu: rules invariant broken: %s\n", name.c_str(), i + 1, r.breach.c_str());
        if (r.timedOut)
            std::printf("%s seed %zu: the game never ended\n", name.c_str(), i + 1);
        s.failed = s.failed || r.timedOut || !r.breach.empty();
    }
    std::sort(depths.begin(), depths.end());
    s.minDepth = depths.front();
    s.maxDepth = depths.back();
    s.medianDepth = depths[depths.size() / 2];
    std::printf("%-6s games %zu  depth min %d median %d max %d  boards %ld  steps %ld  steps/s %.0f  timeouts %d\n",
                name.c_str(), results.size(), s.minDepth, s.medianDepth, s.maxDepth, boards, s.steps,
                seconds > 0 ? s.steps / seconds : 0.0, timeouts);
    if (level)
        std::printf("       reached the end floor: %d of %zu (%.0f%%)\n", won, results.size(),
                    100.0 * won / results.size());
    std::printf("       joins by chain:");
    for (int c = 0; c < kChainSlots; ++c)
        std::printf(" %d%s: %ld", c + 1, c + 1 == kChainSlots ? "+" : "", chains[c]);
    std::printf("  longest %d\n", longest);
    std::printf("       lives lost: out of air %ld (in the first 30 s: %d games), crushed %ld  still going when "
                "stopped %d\n",
                airDeaths, earlyAirDeaths, crushDeaths, lasted);
    std::printf("       head met in the air: lifted onto the brick %ld times in %d games, taken down %ld times in %d games\n",
                lifts, gamesLifted, pushes, gamesPushed);
    std::fflush(stdout);
    return s;
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        long value = std::strtol(argv[++i], nullptr, 10);
        if (arg == "--games" && value >= 0 && value <= 1000000)
            options.games = static_cast<int>(value);
        else if (arg == "--level-games" && value >= 0 && value <= 1000000)
            options.levelGames = static_cast<int>(value);
        else if (arg == "--jobs" && value > 0 && value <= 256)
            options.jobs = static_cast<int>(value);
        else if (arg == "--full-scans" && (value == 0 || value == 1))
            options.fullScans = value == 1;
        else if (arg == "--minutes" && value > 0 && value <= 24 * 60)
            options.minutes = static_cast<int>(value);
        else if (arg == "--frame-ms" && value > 0 && value <= 100)
            options.frameMs = static_cast<unsigned long>(value);
        else
            return false;
    }
    if (options.jobs == 0)
        options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return true;
}
}

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
    {
        std::fprintf(stderr, "usage: delvora-sim [--games N] [--level-games M] [--jobs J] [--frame-ms 1..100] "
                             "[--full-scans 0|1] [--minutes M]\n");
        return 2;
    }
    bool failed = false;
    long steps = 0;
    double seconds = 0;
    auto run = [&](const std::string& name, int games, bool level, const std::function<GameResult(unsigned)>& play) {
        auto start = std::chrono::steady_clock::now();
        std::vector<GameResult> results = playAll(games, play, options);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Summary s = summarise(name, results, took, level);
        failed = failed || s.failed;
        steps += s.steps;
        seconds += took;
        return s;
    };
    std::vector<int> medians;
    if (options.games > 0)
    {
        std::printf("%d Infinite games per difficulty on seeds 1..%d, %lu ms a step, %d threads\n", options.games,
                    options.games, options.frameMs, options.jobs);
        for (int difficulty = DifficultyEasy; difficulty <= DifficultyHard; ++difficulty)
            medians.push_back(run(GameModes::difficultyName(difficulty), options.games, false, [&](unsigned seed) {
                                  return playInfinite(difficulty, seed, options);
                              }).medianDepth);
    }
    if (options.levelGames > 0)
    {
        std::vector<PlayedLevel> levels;
        if (!readLevels(levels))
            return 2;
        std::printf("%d Adventure games per level on seeds 1..%d, %lu ms a step give or take a quarter\n",
                    options.levelGames, options.levelGames, options.frameMs);
        for (const PlayedLevel& level : levels)
            run(level.name, options.levelGames, true, [&](unsigned seed) { return playLevel(level, seed, options); });
    }
    std::printf("all    steps %ld in %.1f s: %.0f steps/s (%.0f per thread)\n", steps, seconds,
                seconds > 0 ? steps / seconds : 0.0, seconds > 0 ? steps / seconds / options.jobs : 0.0);
    if (failed)
        return 1;
    if (medians.empty())
        return 0;
    if (!(medians[0] >= medians[1] && medians[1] >= medians[2]))
    {
        std::printf("median depths out of order: Easy %d, Medium %d, Hard %d\n", medians[0], medians[1], medians[2]);
        return 3;
    }
    std::printf("median depth Easy %d >= Medium %d >= Hard %d\n", medians[0], medians[1], medians[2]);
    return 0;
}
