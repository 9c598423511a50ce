/*
 * Checks the desktop entry, the metainfo and the manual page of an installed tree, both by
 * searching their text and by running the standard tools on them. Each check takes the paths it
 * needs and a scratch folder, where the tools' output is written and then read back for the
 * verdict and the failure message. The manual is also held against the game itself: the options in
 * its OPTIONS section and those printed by --help are gathered into two sets that must be equal. A
 * failed ASSERT leaves only the check it stands in, so a caller's next check still runs.
 */
#include "InstalledFiles.h"

#include "support/ChildProcess.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace
{
/// The options the manual's OPTIONS section sets in bold, as typed.
std::set<std::string> manOptions(const std::string& roff)
{
    std::set<std::string> options;
    std::istringstream in(roff);
    bool inOptions = false;
    // Matches a .B or .BI line whose text, quoted or not, starts with roff's escaped hyphens. The
    // line .BI "\-\-frame\-ms " n captures \-\-frame\-ms, which the replacement below turns into
    // --frame-ms, the form --help prints.
    static const std::regex tag("^\\.BI? \"?((\\\\-)+[a-z0-9\\\\-]+).*");
    for (std::string line; std::getline(in, line);)
    {
        // Each section heading switches the collecting on or off, so bold options in other
        // sections do not count.
        if (line.compare(0, 4, ".SH ") == 0)
            inOptions = line == ".SH OPTIONS";
        std::smatch m;
        if (inOptions && std::regex_match(line, m, tag))
            options.insert(std::regex_replace(m[1].str(), std::regex("\\\\-"), "-"));
    }
    return options;
}
}

std::set<std::string> InstalledFiles::helpOptions(const std::string& help)
{
    std::set<std::string> options;
    std::istringstream in(help);
    // Exactly two spaces and then a hyphen: "  --seed N" gives "--seed", while a continuation line
    // indented further is passed over. Only the first option on a line is taken.
    static const std::regex option("^  (-[^ ]+).*");
    for (std::string line; std::getline(in, line);)
    {
        std::smatch m;
        if (std::regex_match(line, m, option))
            options.insert(m[1].str());
    }
    return options;
}

int shell(const std::string& command) { return runShell(command, 600); }

void InstalledFiles::expectDesktopEntry(const std::string& prefix, const std::string& scratch)
{
    std::string entry = prefix + "/share/applications/" + kAppId + ".desktop";
    std::string text = readFile(entry);
    ASSERT_FALSE(text.empty()) << entry;
    // The newlines on both sides make each key match as a whole line, so "Exec=delvora" with an
    // argument after it would fail. The group header has none before it, as it may open the file.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nVersion=1.4\n", "\nName=Delvora\n",
                             "\nExec=delvora\n", "\nIcon=delvora\n", "\nTerminal=false\n",
                             "\nCategories=Game;ArcadeGame;BlocksGame;\n", "\nPrefersNonDefaultGPU=true\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line;
    // Only the start of the list is fixed; more keywords may follow.
    EXPECT_NE(std::string::npos, text.find("\nKeywords=arcade;bricks;"));
    // Clean: no error, and no warning or hint either.
    EXPECT_EQ(0, shell("timeout 60 desktop-file-validate '" + entry + "' >'" + scratch + "/validate.txt' 2>&1"))
        << readFile(scratch + "/validate.txt");
    EXPECT_EQ("", readFile(scratch + "/validate.txt"));
}

void InstalledFiles::expectMetainfo(const std::string& prefix, const std::string& scratch)
{
    std::string file = prefix + "/share/metainfo/" + kAppId + ".metainfo.xml";
    std::string text = readFile(file);
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(0, shell("timeout 60 appstreamcli validate --no-net '" + file + "' >'" + scratch +
                       "/appstream.txt' 2>&1"))
        << readFile(scratch + "/appstream.txt");
    // Not even a warning; the pedantic hint on the id's capitals is not shown here.
    std::string report = readFile(scratch + "/appstream.txt");
    EXPECT_EQ(std::string::npos, report.find("\nW: ")) << report;
    EXPECT_EQ(std::string::npos, report.find("\nI: ")) << report;
    // The two searches above need a newline before the letter and so miss the report's first line.
    // rfind from position 0 can only match at the very start, which covers it.
    EXPECT_NE(0u, report.rfind("W: ", 0)) << report;
    EXPECT_NE(0u, report.rfind("I: ", 0)) << report;
    // The id is the desktop entry's name, and the release is this build's version.
    EXPECT_NE(std::string::npos, text.find(std::string("<id>") + kAppId + "</id>"));
    EXPECT_NE(std::string::npos, text.find(std::string("<launchable type=\"desktop-id\">") + kAppId + ".desktop<"));
    // The closing quote is part of the search, so a longer version that merely begins with this
    // one does not match.
    EXPECT_NE(std::string::npos, text.find("<release version=\"" DELVORA_VERSION "\""));
    for (const char* part : {"<summary>", "<description>", "<content_rating type=\"oars-1.1\">", "<categories>",
                             "<category>BlocksGame</category>", "<screenshot type=\"default\">", "<developer_name>",
                             "<url type=\"homepage\">https://", "<display_length compare=\"ge\">"})
        EXPECT_NE(std::string::npos, text.find(part)) << part;
    // This version's release says what it brings.
    size_t release = text.find("<release version=\"" DELVORA_VERSION "\"");
    // The search starts at this release, and the notes must come before its end tag. If only a
    // later release has a description, it lies past that tag and the check fails; with none at
    // all, npos is not less than anything.
    size_t notes = text.find("<description>", release);
    EXPECT_LT(notes, text.find("</release>", release));
}

void InstalledFiles::expectManPage(const std::string& page, const std::string& game, const std::string& scratch)
{
    std::string roff = readFile(page);
    // These two bytes open a gzip file. Only the text searches need it unpacked; man is given the
    // page as installed.
    if (roff.compare(0, 2, "\x1f\x8b") == 0)
    {
        ASSERT_EQ(0, shell("timeout 60 gzip -dc '" + page + "' >'" + scratch + "/delvora.6'"));
        roff = readFile(scratch + "/delvora.6");
    }
    ASSERT_FALSE(roff.empty()) << page;
    EXPECT_NE(std::string::npos, roff.find(".TH DELVORA 6 ")) << "section 6, the games";
    EXPECT_NE(std::string::npos, roff.find("\"Delvora " DELVORA_VERSION "\""));
    // man renders it with every warning on, and says nothing.
    EXPECT_EQ(0, shell("MANWIDTH=80 timeout 60 man --warnings -l '" + page + "' >'" + scratch + "/man.txt' 2>'" +
                       scratch + "/man_warnings.txt'"));
    EXPECT_EQ("", readFile(scratch + "/man_warnings.txt"));
    // Searched in the rendered text, so it also shows that man produced a page and did not merely
    // stay silent.
    EXPECT_NE(std::string::npos, readFile(scratch + "/man.txt").find("F12"));

    ASSERT_EQ(0, shell("timeout 60 '" + game + "' --help >'" + scratch + "/help.txt' 2>&1"));
    std::set<std::string> help = helpOptions(readFile(scratch + "/help.txt"));
    // A lower bound, so that the comparison below cannot pass on two empty sets if neither pattern
    // matched.
    EXPECT_LE(5u, help.size());
    // Equality works both ways: an option missing from the manual fails, and so does one the game
    // no longer lists.
    EXPECT_EQ(help, manOptions(roff));
}
