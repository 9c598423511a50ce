#ifndef DELVORA_TEST_MANAGERS_H
#define DELVORA_TEST_MANAGERS_H

#include "app/Managers.h"

#include <memory>
#include <string>

/// The game's managers as tests and benchmarks make them: through the game's
/// own list of making, in a scratch configuration folder, with the build as
/// the game's data folder.
namespace TestManagers
{
/// A "config.cfg" with the header alone: every setting takes its default.
extern const char* const kDefaultSettings;

/// A new, empty scratch folder `name` whose "config.cfg" holds `settings`;
/// nothing is made yet. The test makes what it needs: `make({...})`.
std::unique_ptr<Managers> inScratch(const std::string& name, const std::string& settings = kDefaultSettings);

/// Managers that live as long as the test program, as the game's live as long
/// as the game: for fixtures that set up once per program. The first call
/// names the folder and its settings; later calls share what it made.
Managers& forProgram(const std::string& name, const std::string& settings = kDefaultSettings);
}

#endif
