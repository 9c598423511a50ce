/*
 * Brings up the log, then the root, then memory buffers, and deletes the log last because the root
 * writes to it.
 */
#include "GeneratorEngine.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>

GeneratorEngine::GeneratorEngine(const std::string& logFile) : mLogs(new Ogre::LogManager())
{
    mLogs->createLog(logFile, true, false, true);
    mRoot = new Ogre::Root("", "", "");
    mBuffers = new Ogre::DefaultHardwareBufferManager();
}

GeneratorEngine::~GeneratorEngine()
{
    delete mRoot;
    delete mBuffers;
    delete mLogs;
}
