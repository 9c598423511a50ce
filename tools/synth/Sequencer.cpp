/*
 * Turns text into timed notes and drum hits, all played into mOut. Melodies are tokens of pitch
 * and length; bass, arpeggio, chord and drum parts are patterns with one character per sixteenth
 * of a bar, repeated for as long as the part lasts. Names become MIDI numbers, bar and step become
 * seconds, and the instruments do the rendering. Malformed notes and chords throw, and whatever
 * was played before that stays in mOut.
 */
#include "Sequencer.h"

#include "Instruments.h"
#include "Signal.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace
{
// Leaves pos just past the accidentals, where the octave or chord kind begins. The result is not
// wrapped to 0..11: Cb gives -1, so that Cb4 comes out as 59, right below C4 at 60.
int pitchClass(const std::string& name, size_t& pos)
{
    static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = char(std::toupper(name.at(0)));
    if (letter < 'A' || letter > 'G')
        throw std::runtime_error("bad note name: " + name);
    int pc = kLetters[letter - 'A'];
    pos = 1;
    while (pos < name.size() && (name[pos] == '#' || name[pos] == 'b'))
        pc += name[pos++] == '#' ? 1 : -1;
    return pc;
}
}

int Sequencer::noteNumber(const std::string& name)
{
    size_t pos = 0;
    int pc = pitchClass(name, pos);
    int octave = std::stoi(name.substr(pos));
    // Octave 4 starts at 60, so A4 is 12 * 5 + 9 = 69.
    return 12 * (octave + 1) + pc;
}

// Tones are listed upwards from the root: Am7 at octave 3 gives 57, 60, 64, 67. Each kind has at
// least three tones, which bass() relies on when it indexes them.
std::vector<int> Sequencer::chordTones(const std::string& chord, int octave)
{
    size_t pos = 0;
    int root = 12 * (octave + 1) + pitchClass(chord, pos);
    std::string kind = chord.substr(pos);
    std::vector<int> tones;
    if (kind == "m")
        tones = {0, 3, 7};
    else if (kind == "7")
        tones = {0, 4, 7, 10};
    else if (kind == "m7")
        tones = {0, 3, 7, 10};
    else if (kind == "maj7")
        tones = {0, 4, 7, 11};
    else if (kind == "sus4")
        tones = {0, 5, 7};
    else if (kind == "sus2")
        tones = {0, 2, 7};
    else if (kind == "add9")
        tones = {0, 4, 7, 14};
    else if (kind.empty())
        tones = {0, 4, 7};
    else
        throw std::runtime_error("bad chord: " + chord);
    for (int& t : tones)
        t += root;
    return tones;
}

void Sequencer::melody(int bar, const std::string& notes, const Voice& voice, float velocity, float pan,
                       double gate, int transpose)
{
    std::istringstream in(notes);
    std::string token;
    double step = 0.0;
    while (in >> token)
    {
        size_t slash = token.find('/');
        if (slash == std::string::npos)
            throw std::runtime_error("note without length: " + token);
        double length = std::stod(token.substr(slash + 1));
        std::string pitch = token.substr(0, slash);
        if (pitch != "r")
        {
            // Longer notes sound on; short ones are clipped a little for bounce.
            double held = length * stepSeconds() * (length >= 4 ? 0.95 : gate);
            playNote(mOut, stepTime(bar, step), held, noteNumber(pitch) + transpose, voice, velocity, pan);
        }
        // Rests advance the step too: in "E4/2 r/2 G4/4" the G starts at step 4.
        step += length;
    }
}

// For a token without a slash, npos + 1 wraps to 0 and the whole token is parsed, so a bare name
// such as C4 makes stod throw.
double Sequencer::melodySteps(const std::string& notes)
{
    std::istringstream in(notes);
    std::string token;
    double steps = 0.0;
    while (in >> token)
        steps += std::stod(token.substr(token.find('/') + 1));
    return steps;
}

void Sequencer::melodyBars(int bar, const std::vector<std::string>& bars, const Voice& voice, float velocity,
                           float pan, double gate, int transpose)
{
    for (size_t b = 0; b < bars.size(); ++b)
    {
        // The comparison is exact, which suits whole steps and binary fractions such as 0.5;
        // lengths like 0.1 may miss 16 through rounding.
        if (melodySteps(bars[b]) != 16.0)
            throw std::runtime_error("bar " + std::to_string(bar + int(b)) + " does not fill 16 steps: " + bars[b]);
        melody(int(bar + b), bars[b], voice, velocity, pan, gate, transpose);
    }
}

void Sequencer::bass(int bar, const std::vector<std::string>& chords, const std::string& pattern,
                     const Voice& voice, float velocity, int octave)
{
    for (size_t b = 0; b < chords.size(); ++b)
    {
        std::vector<int> tones = chordTones(chords[b], octave);
        for (size_t s = 0; s < 16; ++s)
        {
            // A pattern of 16 characters repeats every bar, one of 32 every two bars. It must not
            // be empty, because its size is the modulus.
            char c = pattern[(b * 16 + s) % pattern.size()];
            int note;
            switch (c)
            {
            case 'R': note = tones[0]; break;
            case 'O': note = tones[0] + 12; break;
            case 'F': note = tones[2]; break;
            case 'T': note = tones[1]; break;
            case 'L': note = tones[2] - 12; break;
            // Other characters start nothing: a dot has already been counted into the note before
            // it, and the rest are silence.
            default: continue;
            }
            size_t length = 1;
            // Dots extend the note up to the bar line at most: "R.." lasts three steps and is held
            // for 2.4 of them.
            while (s + length < 16 && pattern[(b * 16 + s + length) % pattern.size()] == '.')
                ++length;
            double held = length * stepSeconds() * 0.8;
            playNote(mOut, stepTime(int(bar + b), double(s)), held, note, voice, velocity);
        }
    }
}

void Sequencer::arpeggio(int bar, const std::vector<std::string>& chords, const std::string& pattern,
                         const Voice& voice, float velocity, int octave, int span, float pan)
{
    int index = 0;
    for (size_t b = 0; b < chords.size(); ++b)
    {
        std::vector<int> tones = chordTones(chords[b], octave);
        size_t per = tones.size();
        for (size_t s = 0; s < 16; ++s)
        {
            char c = pattern[(b * 16 + s) % pattern.size()];
            if (c != 'x' && c != 'X')
                continue;
            // The index runs on across bars, so a chord change does not restart the climb. On C at
            // octave 4 a span of 4 plays 60, 64, 67, 72 and starts over. The span must be
            // positive.
            int i = index++ % span;
            int note = tones[size_t(i) % per] + 12 * int(size_t(i) / per);
            // Alternate sides a little so the broken chord sparkles across the stereo field.
            float side = pan + ((index & 1) ? 0.25f : -0.25f);
            playNote(mOut, stepTime(int(bar + b), double(s)), stepSeconds() * 0.9, note, voice,
                     velocity * (c == 'X' ? 1.2f : 1.0f), side);
        }
    }
}

void Sequencer::chords(int bar, const std::vector<std::string>& chordNames, const std::string& pattern,
                       const Voice& voice, float velocity, int octave, float spread)
{
    for (size_t b = 0; b < chordNames.size(); ++b)
    {
        std::vector<int> tones = chordTones(chordNames[b], octave);
        for (size_t s = 0; s < 16; ++s)
        {
            char c = pattern[(b * 16 + s) % pattern.size()];
            if (c != 'x' && c != 'X')
                continue;
            size_t length = 1;
            while (s + length < 16 && pattern[(b * 16 + s + length) % pattern.size()] == '.')
                ++length;
            for (size_t t = 0; t < tones.size(); ++t)
            {
                // The tones fan out evenly from low to high: three tones with a spread of 0.6 sit
                // at -0.6, 0 and 0.6.
                float pan = tones.size() > 1 ? spread * (2.0f * float(t) / float(tones.size() - 1) - 1.0f) : 0.0f;
                // Dividing by the number of tones keeps the summed velocity at 1.7 times the given
                // one, whether the chord has three tones or four.
                playNote(mOut, stepTime(int(bar + b), double(s)), length * stepSeconds() * 0.95, tones[t], voice,
                         velocity / float(tones.size()) * 1.7f, pan);
            }
        }
    }
}

// Calls hit with the time and character of each step that is not a dot. Any other character
// sounds, even a space or a dash, unlike in bass(). The text must not be empty.
template <class Hit> void Sequencer::pattern(int bar, int bars, const std::string& text, Hit hit)
{
    for (int s = 0; s < bars * 16; ++s)
    {
        char c = text[size_t(s) % text.size()];
        if (c != '.')
            hit(stepTime(bar, s), c);
    }
}

void Sequencer::kicks(int bar, int bars, const std::string& text, float velocity)
{
    pattern(bar, bars, text, [&](double t, char c) { drums::kick(mOut, t, velocity * (c == 'X' ? 1.15f : 1.0f)); });
}

void Sequencer::snares(int bar, int bars, const std::string& text, float velocity)
{
    // Characters other than X become quiet ghost notes at 0.55 of the velocity.
    pattern(bar, bars, text, [&](double t, char c) { drums::snare(mOut, t, velocity * (c == 'X' ? 1.0f : 0.55f)); });
}

void Sequencer::claps(int bar, int bars, const std::string& text, float velocity)
{
    pattern(bar, bars, text, [&](double t, char) { drums::clap(mOut, t, velocity); });
}

void Sequencer::hats(int bar, int bars, const std::string& text, float velocity)
{
    // An 'o' opens the hat at normal velocity, while X accents a closed one.
    pattern(bar, bars, text, [&](double t, char c) {
        drums::hat(mOut, t, velocity * (c == 'X' ? 1.3f : 1.0f), c == 'o');
    });
}
