#ifndef DELVORA_SYNTH_OGG_WRITER_H
#define DELVORA_SYNTH_OGG_WRITER_H

#include <string>

struct Signal;

/// Encodes a signal as Ogg Vorbis (mono takes the left channel); false when the file cannot be written.
bool writeOgg(const Signal& signal, bool stereo, float quality, const std::string& path, const std::string& title);

#endif
