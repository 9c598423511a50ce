/*
 * Makes Managers over a fresh scratch folder, owned by the test or kept for the whole program.
 */
#include "support/TestManagers.h"

#include "support/TestEngine.h"

#include <fstream>

const char* const TestManagers::kDefaultSettings = "#delvora config file\n";

std::unique_ptr<Managers> TestManagers::inScratch(const std::string& name, const std::string& settings)
{
    std::string folder = TestEngine::scratchDir(name);
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // Managers is constructed.
    std::ofstream(folder + "/config.cfg") << settings;
    return std::unique_ptr<Managers>(new Managers(folder, TestEngine::buildDir()));
}

Managers& TestManagers::forProgram(const std::string& name, const std::string& settings)
{
    // Never deleted: the engine they use goes down with the program.
    static Managers* managers = inScratch(name, settings).release();
    return *managers;
}
