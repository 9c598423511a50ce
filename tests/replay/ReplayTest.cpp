// The replay file: what a game is written as, what is refused with a reason,
// and the store that keeps the files in step with the high-score tables.
#include "replay/Replay.h"
#include "replay/ReplayStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The recording most tests below start from. Several of them search its written text for exact
// pieces such as "K 57 32" or "seed 4000000000", so a value changed here has to be changed there
// too.
Replay sampleReplay()
{
    Replay r;
    r.gameVersion = "1.2.3";
    r.play = "infinite:hard";
    r.tableMode = "Infinite";
    r.tableLevel = "Hard";
    r.model = "tom";
    // Above 2147483647, the top of a signed 32-bit int, yet below 4294967296: a seed read or
    // written as signed would not survive.
    r.seed = 4000000000u;
    r.result = {"over", 83, 41, 0, 3};
    // One frame with a single event, one with none and one with four in a fixed order. The axis
    // value -32768 is the lowest a signed 16-bit number holds.
    r.frames = {{20, {{ReplayEvent::KeyDown, 57, 32}}},
                {17, {}},
                {33, {{ReplayEvent::FocusLost, 0, 0}, {ReplayEvent::KeyUp, 57, 32}, {ReplayEvent::PadAxis, 1, -32768},
                      {ReplayEvent::MouseDown, 0, 0}}}};
    return r;
}
}

TEST(ReplayFile, WritesAndReadsBackEveryField)
{
    Replay original = sampleReplay();
    std::string text = original.toText();
    EXPECT_EQ(0u, text.find("delvora-replay 2\n")) << "the version line comes first";
    Replay back;
    std::string error;
    ASSERT_TRUE(Replay::fromText(text, back, error)) << error;
    // Equal texts alone would not show a field the writer leaves out, since it would be missing
    // from both. The values checked one by one below cover that for the seed, the frames and the
    // result.
    EXPECT_EQ(text, back.toText());
    EXPECT_EQ(4000000000u, back.seed);
    ASSERT_EQ(3u, back.frames.size());
    EXPECT_EQ(33u, back.frames[2].elapsedMs);
    EXPECT_EQ(-32768, back.frames[2].events[2].value);
    EXPECT_TRUE(original.result == back.result);

    // Files written on Windows by hand-editing still read.
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(Replay::fromText(crlf, back, error)) << error;
}

// A game played with keys of the player's own names them before its seed; one
// played with the defaults has no such line, as every replay before them.
TEST(ReplayFile, TheBindingsLineIsThereOnlyForKeysOtherThanTheDefaults)
{
    Replay plain = sampleReplay();
    EXPECT_EQ(std::string::npos, plain.toText().find("bindings"));
    Replay rebound = sampleReplay();
    rebound.bindings = "key_dig=D pad_pause=back";
    const std::string text = rebound.toText();
    // The line breaks at both ends of the searched text pin the line's place: straight after the
    // model and straight before the seed.
    EXPECT_NE(std::string::npos, text.find("\nmodel tom\nbindings key_dig=D pad_pause=back\nseed 4000000000\n"));
    Replay back;
    std::string error;
    ASSERT_TRUE(Replay::fromText(text, back, error)) << error;
    EXPECT_EQ("key_dig=D pad_pause=back", back.bindings);
    EXPECT_EQ(text, back.toText());
    // The same object still holds the keys of the previous read, so reading a replay without the
    // line has to clear them and not just leave them alone.
    ASSERT_TRUE(Replay::fromText(plain.toText(), back, error)) << error;
    EXPECT_EQ("", back.bindings);
    // Anywhere else the line is no part of a replay.
    std::string misplaced = plain.toText();
    // Puts the line in front of the result, which is after the seed and so too late.
    misplaced.insert(misplaced.find("result "), "bindings key_dig=D\n");
    EXPECT_FALSE(Replay::fromText(misplaced, back, error));
}

// A game recorded before the pause screen asked before Quit still reads, and
// says so: it is played back as it was played then.
TEST(ReplayFile, AnOlderFormatReadsBackAndKeepsItsNumber)
{
    Replay written = sampleReplay();
    EXPECT_EQ(Replay::kFormat, written.format) << "a new recording is of the newest format";
    for (int format : {1, 2})
    {
        std::string text = written.toText();
        // Swaps the whole first line and leaves the rest, so both formats are tried on the same
        // body. For 2 the text stays as it was written.
        text.replace(0, text.find('\n'), "delvora-replay " + std::to_string(format));
        Replay back;
        std::string error;
        ASSERT_TRUE(Replay::fromText(text, back, error)) << format << ": " << error;
        EXPECT_EQ(format, back.format);
        EXPECT_EQ(text, back.toText()) << "written again as it was read";
    }
}

TEST(ReplayFile, EveryLevelNameTheCatalogueTakesReadsBackAsItWasWritten)
{
    // A catalogue's section is the whole text between its brackets.
    const std::string names[] = {"deep burrow", " lead", "trail ", "two  spaces", "tab\there", "\xc3\xbcn\xc3\xaf",
                                 std::string(200, 'x'), std::string(3000, 'y') + " z", "ends in cr\r", "a:b",
                                 "Adventure deep"};
    // "Time Attack" has a space of its own, and so have many level names. "table Time Attack deep
    // burrow" cut at its first space would give the mode "Time", and "table Adventure Adventure
    // deep" cut at its last would give the level "deep"; neither simple cut reads both back.
    for (const std::string mode : {"Adventure", "Time Attack"})
        for (const std::string& name : names)
        {
            Replay r = sampleReplay();
            // The name may hold a colon too: "adventure:a:b" has to come back whole. The longest
            // name has 3002 characters, which makes this value 3012 long, so the limit on a header
            // value must leave room for that.
            r.play = "adventure:" + name;
            r.tableMode = mode;
            r.tableLevel = name;
            // A carriage return that belongs to the value must be kept, although a text whose
            // every line ends in one reads as well. The reader therefore cannot simply drop it
            // from the end of any line.
            r.gameVersion = "0.7.2\r";
            Replay back;
            std::string error;
            ASSERT_TRUE(Replay::fromText(r.toText(), back, error)) << mode << " \"" << name.substr(0, 40) << "\": " << error;
            EXPECT_EQ(r.play, back.play);
            EXPECT_EQ(mode, back.tableMode);
            EXPECT_EQ(name, back.tableLevel);
            EXPECT_EQ(r.gameVersion, back.gameVersion);
            EXPECT_EQ(r.toText(), back.toText());
        }
}

TEST(ReplayFile, RefusesWhatIsNotAWholeReplayWithAReason)
{
    std::string good = sampleReplay().toText();
    // Changes the first place where the piece occurs in a copy of the good text. The piece must be
    // there: otherwise find gives npos and replace throws std::out_of_range.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct
    {
        std::string text;
        // A part of the message that must occur in it. The empty one is found in any message, so
        // the text cut at half its length only has to be refused, wherever the cut falls.
        const char* reason;
    } cases[] = {
        {"", "not a Delvora replay"},
        {"hello\n", "not a Delvora replay"},
        {replaced("delvora-replay 2", "delvora-replay 3"), "format \"3\""},
        {replaced("delvora-replay 2", "delvora-replay 0"), "format \"0\""},
        {replaced("delvora-replay 2", "delvora-replay 02"), "format \"02\""},
        {replaced("delvora-replay 2", "delvora-replay  2"), "format \" 2\""},
        {replaced("seed 4000000000", "seed 5000000000"), "malformed"},
        {replaced("seed 4000000000", "seed -1"), "malformed"},
        {replaced("frames 3", "frames 4"), "truncated (3 of 4 frames"},
        {replaced("frames 3", "frames 2"), "more frames than the header's 2"},
        {good.substr(0, good.size() - 4), "truncated"},
        {good.substr(0, good.size() / 2), ""},
        {replaced("K 57 32", "K 57"), "line 10: not a frame or an input event"},
        {replaced("K 57 32", "X 57 32"), "not a frame or an input event"},
        {replaced("F 20", "F 99999999"), "not a frame"},
        {replaced("model tom\n", ""), "expected \"model ...\""},
        {replaced("result over 83 41 0 3", "result over 83"), "malformed"},
        {replaced("table Infinite Hard", "table Infinite"), "malformed"},
        {replaced("table Infinite Hard", "table  Hard"), "malformed"},
        {replaced("play infinite:hard", "play " + std::string(Replay::kMaxHeaderValue + 1, 'p')), "expected \"play ...\""},
    };
    for (const auto& c : cases)
    {
        Replay r;
        std::string error;
        // Only the start of the text is shown on failure, as one case carries a header value
        // longer than the limit.
        EXPECT_FALSE(Replay::fromText(c.text, r, error)) << c.text.substr(0, 80);
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
        EXPECT_EQ(std::string::npos, error.find('\n')) << "one line: " << error;
    }
}

TEST(ReplayFile, NamesTheFirstDifferenceOfTheResult)
{
    ReplayResult recorded{"over", 83, 41, 0, 3};
    EXPECT_EQ("", recorded.firstDifference(recorded));
    ReplayResult other = recorded;
    // Two fields differ from here on, and the depth is the one named, so it is compared before the
    // board. Once the ending differs as well, it comes ahead of both.
    other.depth = 40;
    other.board = 2;
    EXPECT_EQ("depth: recorded 41, replayed 40", recorded.firstDifference(other));
    other.ending = "quit";
    EXPECT_EQ("ending: recorded over, replayed quit", recorded.firstDifference(other));
}

TEST(ReplayStore, KeepsTheFilesInStepWithTheTable)
{
    // A writable array and not a pointer to a literal, because mkdtemp puts the real name over the
    // X's in place.
    char folder[] = "/tmp/delvora-replays-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    ReplayStore store(folder);
    Replay r = sampleReplay();
    // Places count from 0 and file names from 1, so place 2 is the file ending in -3.
    EXPECT_EQ(std::string(folder) + "/replays/Infinite-Hard-3.replay", store.tablePath("Infinite", "Hard", 2));
    std::string odd = store.tablePath("Adventure", "a/b..", 0);
    // The slash and both dots of "a/b.." each turn into an underscore. The dot after them starts a
    // further part, which a plain name such as Infinite-Hard does not have.
    EXPECT_EQ(0u, odd.find(std::string(folder) + "/replays/Adventure-a_b__.")) << odd;
    // "/replays/" is 9 characters long, so the search starts at the first letter of the file name
    // and a slash found there would mean a deeper folder.
    EXPECT_EQ(std::string::npos, odd.find('/', std::string(folder).size() + 9))
        << "level names from the catalogue never leave the folder: " << odd;

    // Three results, each better than the last: each new one goes to the top.
    for (int seed = 1; seed <= 3; ++seed)
    {
        // The seed serves as a label here: it tells which game ended up in which file.
        r.seed = static_cast<unsigned int>(seed);
        ASSERT_TRUE(store.saveForTable(r, 0, 3));
    }
    // Gives 0 for a file that is missing or does not read. No game saved in this test has that
    // seed, so 0 cannot be mistaken for one.
    auto seedAt = [&](int place) {
        Replay back;
        std::string error;
        return ReplayStore::load(store.tablePath("Infinite", "Hard", place), back, error) ? back.seed : 0u;
    };
    EXPECT_EQ(3u, seedAt(0));
    EXPECT_EQ(2u, seedAt(1));
    EXPECT_EQ(1u, seedAt(2));
    // A fourth in second place: the third drops out of the table and its replay goes.
    r.seed = 4;
    // The order was 3, 2, 1. Seed 4 at place 1 pushes 2 down to place 2, and 1 would land on place
    // 3, outside a table of three.
    ASSERT_TRUE(store.saveForTable(r, 1, 3));
    EXPECT_EQ(3u, seedAt(0));
    EXPECT_EQ(4u, seedAt(1));
    EXPECT_EQ(2u, seedAt(2));
    EXPECT_FALSE(std::ifstream(store.tablePath("Infinite", "Hard", 3)).good());

    Replay back;
    std::string error;
    // On Linux a folder can be opened like a file and fails only when it is read, so it is told
    // apart from a path that does not exist.
    EXPECT_FALSE(ReplayStore::load(folder, back, error));
    EXPECT_NE(std::string::npos, error.find("not a file")) << error;
    EXPECT_FALSE(ReplayStore::load(std::string(folder) + "/none.replay", back, error));
    EXPECT_NE(std::string::npos, error.find("no such file")) << error;
    std::system(("rm -rf " + std::string(folder)).c_str());
}

namespace
{
// Makes a new folder for one test, which removes it at its end. The name is copied into the
// returned string before the local array goes; an empty string means no folder could be made.
std::string scratchFolder()
{
    char folder[] = "/tmp/delvora-replays-XXXXXX";
    return mkdtemp(folder) ? folder : "";
}

// Games made here share their seed, lives and depth and differ in table and time, so the time is
// what tells them apart once they are saved.
Replay gameOf(const std::string& mode, const std::string& level, int time)
{
    Replay r = sampleReplay();
    r.tableMode = mode;
    r.tableLevel = level;
    r.result.time = time;
    return r;
}
}

TEST(ReplayStore, EveryTableHasFilesOfItsOwn)
{
    std::string folder = scratchFolder();
    ReplayStore store(folder);
    // Names the game used to fold into one file name.
    const std::vector<std::string> names = {"deep burrow", "deep_burrow", "deep-burrow", "a-b", "a b", "a_b",
                                            "\xc3\xbcn\xc3\xaf", "__", std::string(64, 'L') + "1",
                                            std::string(64, 'L') + "2", std::string(64, 'L'), "_", ""};
    // An insert that reports false means an earlier name already had that path. The names are
    // close on purpose: some differ only in a character that a file name would replace, and two
    // only in their 65th, which a cut after 64 would lose.
    std::set<std::string> paths;
    for (const std::string& name : names)
    {
        std::string path = store.tablePath("Adventure", name, 0);
        EXPECT_TRUE(paths.insert(path).second) << "\"" << name << "\" shares " << path;
        // A second store on the same folder must arrive at the same path, so the name may depend
        // on nothing a single store remembers. Otherwise games saved in one run could not be found
        // in the next.
        EXPECT_EQ(path, ReplayStore(folder).tablePath("Adventure", name, 0)) << "stable";
        EXPECT_LT(path.size() - folder.size(), 120u) << path;
    }
    // A plain name keeps the file name it always had.
    EXPECT_EQ(folder + "/replays/Adventure-deep_burrow-2.replay", store.tablePath("Adventure", "deep_burrow", 1));
    EXPECT_EQ(folder + "/replays/Infinite-Easy-1.replay", store.tablePath("Infinite", "Easy", 0));

    // Two tables whose names once met in one file each keep their own game.
    for (int time = 1; time <= 2; ++time)
    {
        // Each pass puts its game on top, so the first table ends with times 2, 1 and the second
        // with 102, 101. The ranges do not overlap, and a game in the wrong table would show by
        // its time.
        ASSERT_TRUE(store.saveForTable(gameOf("Adventure", "deep burrow", time), 0, 10));
        ASSERT_TRUE(store.saveForTable(gameOf("Adventure", "deep_burrow", 100 + time), 0, 10));
    }
    Replay back;
    std::string error;
    ASSERT_TRUE(ReplayStore::load(store.tablePath("Adventure", "deep burrow", 0), back, error)) << error;
    EXPECT_EQ("deep burrow", back.tableLevel);
    EXPECT_EQ(2, back.result.time);
    ASSERT_TRUE(ReplayStore::load(store.tablePath("Adventure", "deep burrow", 1), back, error)) << error;
    EXPECT_EQ(1, back.result.time);
    ASSERT_TRUE(ReplayStore::load(store.tablePath("Adventure", "deep_burrow", 0), back, error)) << error;
    EXPECT_EQ(102, back.result.time);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(ReplayStore, FilesAnOlderGameNamedAreTakenOverByTheirOwnTable)
{
    std::string folder = scratchFolder();
    ReplayStore store(folder);
    // As the game wrote them: "deep burrow" under the safe name alone, in the
    // file that "deep_burrow" uses too.
    ASSERT_TRUE(store.save(folder + "/replays/Adventure-deep_burrow-1.replay", gameOf("Adventure", "deep burrow", 7)));
    ASSERT_TRUE(store.save(folder + "/replays/Adventure-deep_burrow-2.replay", gameOf("Adventure", "deep burrow", 9)));
    // Only time, lives and depth are filled in, and that is enough to pair the entry with its
    // file.
    ReplayResult entry;
    entry.time = 7;
    entry.lives = sampleReplay().result.lives;
    entry.depth = sampleReplay().result.depth;
    // The path returned is the new name, though the game was saved under the old one, so looking a
    // replay up also takes over the old files.
    EXPECT_EQ(store.tablePath("Adventure", "deep burrow", 0), store.replayOf("Adventure", "deep burrow", 0, 10, &entry));
    EXPECT_EQ("", store.replayOf("Adventure", "deep_burrow", 0, 10, nullptr)) << "not that table's game";
    Replay back;
    std::string error;
    // Place 1 was never asked for, yet its file has its new name by now: the take-over covers more
    // than the place looked up.
    ASSERT_TRUE(ReplayStore::load(store.tablePath("Adventure", "deep burrow", 1), back, error)) << error;
    EXPECT_EQ(9, back.result.time);

    // A new second place moves the old second down, under the new names.
    ASSERT_TRUE(store.saveForTable(gameOf("Adventure", "deep burrow", 8), 1, 10));
    // The table now runs 7, 8, 9, so the game taken over from an old name moves down like any
    // other.
    ASSERT_TRUE(ReplayStore::load(store.tablePath("Adventure", "deep burrow", 2), back, error)) << error;
    EXPECT_EQ(9, back.result.time);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(ReplayStore, TheBestGameIsTheFileThatPairsWithTheEntry)
{
    std::string folder = scratchFolder();
    ReplayStore store(folder);
    // A kill between moving the files and saving the table: the table still
    // has the old best (time 50), the files already the new one (time 30).
    ASSERT_TRUE(store.saveForTable(gameOf("Adventure", "burrow", 50), 0, 10));
    ASSERT_TRUE(store.saveForTable(gameOf("Adventure", "burrow", 30), 0, 10));
    // Lives and depth match both saved games, which leaves the time alone to decide the pairing.
    ReplayResult entry = sampleReplay().result;
    const struct
    {
        int time;
        int place; // the file expected, or -1 for none
    } cases[] = {{30, 0}, {50, 1}, {40, -1}};
    for (const auto& c : cases)
    {
        entry.time = c.time;
        std::string expected = c.place < 0 ? "" : store.tablePath("Adventure", "burrow", c.place);
        // Place 0 is asked for each time, but the entry decides: time 50 is found one place
        // further down, and time 40, which no file has, gives an empty path and not the nearest
        // game.
        EXPECT_EQ(expected, store.replayOf("Adventure", "burrow", 0, 10, &entry)) << c.time;
    }
    // Without an entry there is nothing to pair with, so the file at the place itself is the
    // answer.
    EXPECT_EQ(store.tablePath("Adventure", "burrow", 0), store.replayOf("Adventure", "burrow", 0, 10, nullptr))
        << "a free place plays its own file";
    std::system(("rm -rf '" + folder + "'").c_str());
}
