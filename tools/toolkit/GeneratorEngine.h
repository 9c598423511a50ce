#ifndef DELVORA_TOOLKIT_GENERATOR_ENGINE_H
#define DELVORA_TOOLKIT_GENERATOR_ENGINE_H

#include <string>

namespace Ogre
{
class DefaultHardwareBufferManager;
class LogManager;
class Root;
}

/// The engine as a generator needs it to build and write meshes: no display,
/// no render system, buffers in memory and the log in `logFile` only.
class GeneratorEngine
{
public:
    explicit GeneratorEngine(const std::string& logFile);
    ~GeneratorEngine();
    GeneratorEngine(const GeneratorEngine&) = delete;
    GeneratorEngine& operator=(const GeneratorEngine&) = delete;

private:
    Ogre::LogManager* mLogs;
    Ogre::Root* mRoot;
    Ogre::DefaultHardwareBufferManager* mBuffers;
};

#endif
