#ifndef DELVORA_SYNTH_SEQUENCER_H
#define DELVORA_SYNTH_SEQUENCER_H

#include <string>
#include <vector>

struct Signal;
struct Voice;

/// Writes music onto a signal in bars of sixteen steps.
///
/// Melodies are tokens "pitch/steps": "C5/2" is C in octave 5 for two sixteenths,
/// "F#4/1", "Bb3/4", "r/2" is a rest. Chords are names ("C", "Am", "G7", "Fmaj7").
/// Rhythm patterns have one character per sixteenth and repeat to fill their bars.
class Sequencer
{
public:
    Sequencer(Signal& out, double bpm) : mOut(out), mBpm(bpm) {}

    double stepSeconds() const { return 60.0 / mBpm / 4.0; }
    double barSeconds() const { return stepSeconds() * 16.0; }
    double stepTime(int bar, double step) const { return (bar * 16 + step) * stepSeconds(); }

    /// Plays a melody from the start of a bar; gate is the held part of each note.
    void melody(int bar, const std::string& notes, const Voice& voice, float velocity, float pan = 0.0f,
                double gate = 0.85, int transpose = 0);

    /// A melody written one bar per string; each bar must fill its sixteen steps.
    void melodyBars(int bar, const std::vector<std::string>& bars, const Voice& voice, float velocity,
                    float pan = 0.0f, double gate = 0.85, int transpose = 0);

    /// A bass line over one chord per bar: 'R' root, 'O' root an octave up, 'F' fifth,
    /// 'T' third, 'L' the fifth below, '.' holds, '-' rests.
    void bass(int bar, const std::vector<std::string>& chords, const std::string& pattern, const Voice& voice,
              float velocity, int octave = 2);

    /// Broken chords: each 'x' plays the next chord tone upward over `span` tones, 'X' accented.
    void arpeggio(int bar, const std::vector<std::string>& chords, const std::string& pattern, const Voice& voice,
                  float velocity, int octave = 4, int span = 6, float pan = 0.0f);

    /// The chord held through each bar (or stabbed where the pattern has 'x').
    void chords(int bar, const std::vector<std::string>& chords, const std::string& pattern, const Voice& voice,
                float velocity, int octave = 4, float spread = 0.4f);

    /// Drums: 'x' hit, 'X' accented, 'o' open hat, '.' nothing.
    void kicks(int bar, int bars, const std::string& pattern, float velocity);
    void snares(int bar, int bars, const std::string& pattern, float velocity);
    void claps(int bar, int bars, const std::string& pattern, float velocity);
    void hats(int bar, int bars, const std::string& pattern, float velocity);

    /// MIDI numbers of a chord's tones from its root in the given octave, and of a note name.
    static std::vector<int> chordTones(const std::string& chord, int octave);
    static int noteNumber(const std::string& name);
    /// The length of a melody in sixteenths.
    static double melodySteps(const std::string& notes);

private:
    template <class Hit> void pattern(int bar, int bars, const std::string& pattern, Hit hit);

    Signal& mOut;
    double mBpm;
};

#endif
