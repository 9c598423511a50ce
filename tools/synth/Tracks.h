#ifndef DELVORA_SYNTH_TRACKS_H
#define DELVORA_SYNTH_TRACKS_H

#include "Signal.h"

#include <string>
#include <vector>

/// One music file: the intro's jingle plays once, the others loop seamlessly.
struct Track
{
    std::string fileName;
    Signal signal;
};

std::vector<Track> makeTracks();

#endif
