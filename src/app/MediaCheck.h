#ifndef DELVORA_MEDIA_CHECK_H
#define DELVORA_MEDIA_CHECK_H

/// The engine takes a missing material, compositor or font script without a
/// word and only fails, if at all, where something first asks for what it
/// defined, by a name no player can find in the data folder. Once the
/// resource locations are known, before their scripts are parsed, this says
/// which script files are missing, by their file names: a line in the log
/// where the game can go on without one, a fatal error where it cannot.
class MediaCheck
{
public:
    /// Throws Ogre::Exception for a script the game cannot do without; logs
    /// one line for each other missing one. Returns how many were missing.
    static int checkScripts();
};

#endif
