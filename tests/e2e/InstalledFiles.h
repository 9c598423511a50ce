#ifndef DELVORA_INSTALLED_FILES_H
#define DELVORA_INSTALLED_FILES_H

#include <set>
#include <string>

/// A shell command with the ten minutes an installation or a package step may take.
int shell(const std::string& command);

/// Checks shared by an installation (cmake --install) and an unpacked Debian
/// package: the files a desktop reads besides the game itself.
struct InstalledFiles
{
    static constexpr const char* kAppId = "io.github.delvora.Delvora";

    /// The desktop entry, named after the id, passes desktop-file-validate.
    static void expectDesktopEntry(const std::string& prefix, const std::string& scratch);
    /// The metainfo passes appstreamcli validate --no-net and names this release.
    static void expectMetainfo(const std::string& prefix, const std::string& scratch);
    /// The manual page (roff, or gzip-compressed roff) renders without a
    /// warning and lists exactly the options of the installed game's --help.
    static void expectManPage(const std::string& page, const std::string& game, const std::string& scratch);

    /// The options ("--name") at the start of the lines of --help output.
    static std::set<std::string> helpOptions(const std::string& help);
};

#endif
