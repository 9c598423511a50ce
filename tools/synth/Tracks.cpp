/*
 * Composes four pieces of music as note and pattern strings and renders them to finished stereo
 * signals. A song creates a Band of four equally long buffers and fills them through sequencers
 * bound to those buffers, plus a few direct drum and note calls. Only then does it echo the lead
 * and add reverb to lead and harmony, because those effects work on what is already in a buffer.
 * The mixdown sums the buses and mastering sets the final level. Three songs are circles whose
 * tails wrap round to bar 0; the intro is a one-shot.
 */
#include "Tracks.h"

#include "Instruments.h"
#include "Mixing.h"
#include "Sequencer.h"

namespace
{
const float kMusicLoudnessDb = -17.0f; // whole-track RMS, a little under the effects
// About -1 dBFS, since 20 × log10(0.89) is -1.01, so peaks keep a small margin below full scale.
const float kCeiling = 0.89f;

// The band. Each screen picks its own players from it.

Voice squareLead()
{
    // The second square is 7 cents sharp, a ratio of about 1.004, so at A4 the pair beats slowly,
    // just under twice a second. The filter opens from 2200 Hz towards 5700 Hz as the envelope
    // rises, which brightens the attack.
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.25f;
    v.wave2 = dsp::Wave::Square;
    v.duty2 = 0.5f;
    v.detune2 = 7.0f;
    v.mix2 = 0.3f;
    v.env = {0.004f, 0.15f, 0.6f, 0.08f};
    v.cutoff = 2200.0f;
    v.cutoffEnv = 3500.0f;
    v.vibratoRate = 5.5f;
    v.vibratoDepth = 0.15f;
    v.vibratoDelay = 0.18f;
    v.gain = 0.5f;
    return v;
}

Voice bell()
{
    Voice v;
    // With a modulator at twice the pitch, the overtones are strong at the strike and fade over a
    // quarter of a second, leaving a nearly pure sine to ring.
    v.fmRatio = 2.0f;
    v.fmIndex = 1.8f;
    v.fmDecay = 0.25f;
    v.env = {0.002f, 0.5f, 0.15f, 0.3f};
    v.gain = 0.6f;
    return v;
}

Voice marimba()
{
    Voice v;
    v.fmRatio = 4.0f;
    v.fmIndex = 1.0f;
    // The FM dies within 40 ms, so it is heard as the knock of the mallet rather than as part of
    // the tone.
    v.fmDecay = 0.04f;
    // Sustain is zero, so a note fades out after its decay however long it is held.
    v.env = {0.001f, 0.22f, 0.0f, 0.1f};
    v.gain = 0.55f;
    return v;
}

Voice bassVoice()
{
    Voice v;
    v.wave = dsp::Wave::Triangle;
    v.wave2 = dsp::Wave::Square;
    // The square sits at the same pitch without detune: it adds overtones to the soft triangle
    // without the slow beating that would make low notes waver.
    v.mix2 = 0.3f;
    v.env = {0.003f, 0.12f, 0.75f, 0.04f};
    v.cutoff = 500.0f;
    v.cutoffEnv = 900.0f;
    v.gain = 0.8f;
    return v;
}

Voice pad()
{
    Voice v;
    v.wave = dsp::Wave::Saw;
    v.wave2 = dsp::Wave::Saw;
    v.detune2 = 11.0f;
    v.mix2 = 0.5f;
    // The 0.18 s attack makes chords swell in. On short stabs it takes up much of the note: three
    // steps of the game track last only 0.3 s.
    v.env = {0.18f, 0.4f, 0.7f, 0.3f};
    v.cutoff = 900.0f;
    v.cutoffEnv = 700.0f;
    v.gain = 0.25f;
    return v;
}

Voice pluck()
{
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.125f;
    // Attack and decay together take 0.091 s and the sustain is zero, so even running sixteenths
    // at 150 bpm, 0.1 s apart, stay separate notes.
    v.env = {0.001f, 0.09f, 0.0f, 0.04f};
    v.cutoff = 1500.0f;
    v.cutoffEnv = 4000.0f;
    v.gain = 0.35f;
    return v;
}

Voice brass()
{
    Voice v;
    v.wave = dsp::Wave::Saw;
    v.wave2 = dsp::Wave::Saw;
    v.detune2 = 6.0f;
    v.mix2 = 0.5f;
    v.env = {0.03f, 0.3f, 0.7f, 0.4f};
    v.cutoff = 700.0f;
    // The filter rises from 700 Hz to as much as 4500 Hz with the envelope, so the tone brightens
    // as it gets louder, as blown brass does.
    v.cutoffEnv = 3800.0f;
    v.vibratoRate = 5.0f;
    v.vibratoDepth = 0.12f;
    v.vibratoDelay = 0.3f;
    v.gain = 0.45f;
    return v;
}

/// The buses of one song: each gets its own effects before the final mix.
struct Band
{
    // All four buses share one length and one looping flag, because mix::add needs equal lengths
    // and wrapped tails must meet the same loop point.
    Band(double seconds, bool looping)
        : lead(seconds, looping), harmony(seconds, looping), bass(seconds, looping), drums(seconds, looping)
    {
    }
    Signal mixdown(float leadGain, float harmonyGain, float bassGain, float drumGain) const
    {
        // The sum starts from a fresh signal and leaves the buses untouched. No level is checked
        // here, so the sum may exceed full scale until master brings it down.
        Signal out(lead.seconds(), lead.looping);
        mix::add(out, lead, leadGain);
        mix::add(out, harmony, harmonyGain);
        mix::add(out, bass, bassGain);
        mix::add(out, drums, drumGain);
        return out;
    }
    Signal lead, harmony, bass, drums;
};

Signal master(Signal s)
{
    // The order matters: rumble is removed first so that it doesn't count towards the RMS, and the
    // limiter comes last because the gain change before it can push peaks over the ceiling.
    mix::highpass(s, 30.0f);
    mix::normaliseRms(s, kMusicLoudnessDb);
    mix::limit(s, kCeiling);
    return s;
}

// Main menu: bright and bouncy in C major, a hook over I-V-vi-IV.
Signal menuMusic()
{
    const double bpm = 128.0;
    const int bars = 16;
    // Bars × 16 steps × the length of a step: 256 × 0.1172 s gives 30 s. The length must be a
    // whole number of bars, or the wrap would not land on the beat of bar 0.
    Band band(bars * 16 * 60.0 / bpm / 4.0, true);
    // A sequencer keeps a reference to its bus, so the band has to outlive it. All of them take
    // the same bpm, so their steps line up and any one can supply step times.
    Sequencer lead(band.lead, bpm), harmony(band.harmony, bpm), bass(band.bass, bpm), drums(band.drums, bpm);

    const std::vector<std::string> verse = {"C", "G", "Am", "F", "C", "G", "Am", "F"};
    const std::vector<std::string> bridge = {"F", "G", "Em", "Am", "F", "G", "C", "C"};
    lead.melodyBars(0, {"G4/2 C5/2 E5/2 G5/4 E5/2 C5/2 D5/2", "B4/2 D5/2 G5/4 F5/2 E5/2 D5/4",
                        "C5/2 E5/2 A5/4 G5/2 E5/2 C5/2 E5/2", "F5/4 E5/2 D5/2 C5/6 r/2",
                        "G4/2 C5/2 E5/2 G5/4 A5/2 G5/2 E5/2", "D5/2 G5/2 B5/4 A5/2 G5/2 F5/2 D5/2",
                        "E5/2 A5/2 C6/4 B5/2 A5/2 G5/2 E5/2", "F5/2 A5/2 G5/2 F5/2 E5/2 D5/2 C5/4"},
                    squareLead(), 0.9f);
    // The closing G4 and B4 are a pickup that leads over the loop point into the C chord of bar 0.
    lead.melodyBars(8, {"A5/3 G5/1 F5/2 A5/2 C6/4 A5/4", "B5/3 A5/1 G5/2 B5/2 D6/4 B5/4",
                        "G5/2 E5/2 B4/2 E5/2 G5/4 B5/4", "A5/6 G5/2 E5/4 C5/4",
                        "F5/2 A5/2 C6/2 A5/2 G5/2 F5/2 E5/2 F5/2", "G5/2 B5/2 D6/2 B5/2 A5/2 G5/2 F5/2 D5/2",
                        "E5/4 G5/2 C6/6 B5/2 G5/2", "C6/8 r/4 G4/2 B4/2"},
                    squareLead(), 0.9f);
    // The bell answers the tune an octave up in the second half.
    lead.melodyBars(8, {"r/16", "r/16", "r/16", "r/8 E6/4 C6/4", "r/16", "r/16", "r/16", "r/4 G6/4 E6/4 D6/4"},
                    bell(), 0.5f, 0.4f);

    harmony.arpeggio(0, verse, "x.x.x.x.x.x.x.x.", marimba(), 0.55f, 4, 6, -0.2f);
    harmony.arpeggio(8, bridge, "x.x.x.x.x.x.x.x.", marimba(), 0.55f, 4, 6, -0.2f);
    harmony.chords(0, verse, "x.......x.......", pad(), 0.6f, 4);
    harmony.chords(8, bridge, "x...............", pad(), 0.7f, 4);

    bass.bass(0, verse, "R..R..O.R..R.OF.", bassVoice(), 1.0f, 2);
    bass.bass(8, bridge, "R.R.R.O.R.R.F.O.", bassVoice(), 1.0f, 2);

    drums.kicks(0, 16, "x.....x.x.......", 0.9f);
    // The snare part is split so that the fill replaces the plain beat in bar 15; a sixteen-bar
    // call plus a fill would sound both at once.
    drums.snares(0, 15, "....X.......X...", 0.8f);
    drums.snares(15, 1, "....X.......XxXX", 0.8f);
    drums.hats(0, 16, "x.X.x.X.x.X.x.Xo", 0.5f);
    // A name before :: is looked up among namespaces and types only, so this reaches the drums
    // namespace although a local sequencer is also called drums.
    drums::crash(band.drums, 0.0, 0.6f);
    drums::crash(band.drums, drums.stepTime(8, 0), 0.5f);

    // Three sixteenths, about 0.35 s here, put the repeats between the beats. The echo runs before
    // the reverb, so the repeats get the room sound too.
    mix::echo(band.lead, 3.0 * lead.stepSeconds(), 0.3f, 0.25f);
    mix::reverb(band.lead, 1.2f, 0.5f, 0.4f);
    mix::reverb(band.harmony, 1.5f, 0.5f, 0.4f);
    return master(band.mixdown(0.9f, 0.6f, 1.25f, 0.75f));
}

// In game: fast and driving in A minor, an octave-jumping bass under a busy hook.
Signal gameMusic()
{
    // Eighty bars, over two minutes before it comes round: the tune twice,
    // a bridge, the tune again in other colours, a quiet breakdown and the
    // tune at full strength.
    const double bpm = 150.0;
    // The sections below must add up to this: 16 + 16 + 8 + 16 + 8 + 16 bars. At 0.1 s a step the
    // piece lasts 128 s.
    const int bars = 80;
    Band band(bars * 16 * 60.0 / bpm / 4.0, true);
    Sequencer lead(band.lead, bpm), harmony(band.harmony, bpm), bass(band.bass, bpm), drums(band.drums, bpm);

    // One chord per bar, matching the eight strings of each tune. The lists end on E, the dominant
    // of A minor, whose G# pulls back towards Am.
    const std::vector<std::string> verse = {"Am", "F", "C", "G", "Am", "F", "G", "E"};
    const std::vector<std::string> chorus = {"F", "G", "Em", "Am", "Dm", "G", "C", "E"};
    const std::vector<std::string> bridge = {"Dm", "Am", "F", "C", "Dm", "Am", "E", "E"};
    const std::vector<std::string> verseTune = {
        "A4/2 C5/2 E5/2 A5/2 G5/2 E5/2 C5/2 E5/2", "F5/3 E5/1 D5/2 C5/2 D5/4 A4/4",
        "G4/2 C5/2 E5/2 G5/2 F5/2 E5/2 D5/2 C5/2", "D5/4 B4/4 G4/4 B4/2 D5/2",
        "A4/2 C5/2 E5/2 A5/2 B5/2 C6/2 B5/2 A5/2", "A5/3 G5/1 F5/2 E5/2 F5/4 C5/4",
        "D5/2 G5/2 B5/2 D6/2 C6/2 B5/2 A5/2 G5/2", "G#5/4 E5/4 B4/4 E5/2 G#5/2"};
    const std::vector<std::string> chorusTune = {
        "C6/2 r/2 C6/2 A5/2 F5/2 A5/2 C6/4", "D6/2 r/2 D6/2 B5/2 G5/2 B5/2 D6/4",
        "E6/4 D6/2 B5/2 G5/4 E5/4", "A5/2 B5/2 C6/2 B5/2 A5/2 G5/2 E5/4",
        "F5/2 A5/2 D6/4 C6/2 A5/2 F5/4", "G5/2 B5/2 D6/4 C6/2 B5/2 G5/4",
        "E5/2 G5/2 C6/2 E6/2 D6/2 C6/2 B5/2 G5/2", "B5/4 G#5/4 E5/4 B4/4"};
    const std::vector<std::string> bridgeTune = {
        "D5/4 F5/4 A5/6 G5/2", "E5/4 C5/4 A4/8",
        "F5/2 G5/2 A5/2 C6/2 A5/4 F5/4", "G5/4 E5/4 C5/8",
        "D5/2 E5/2 F5/2 A5/2 D6/4 C6/4", "C6/4 A5/4 E5/8",
        "G#5/4 B5/4 E6/4 D6/4", "B5/4 G#5/4 E5/4 r/4"};

    // The tune: verse and chorus, plain or in full.
    auto tune = [&](int at, bool full, const Voice& voice, float velocity) {
        // Verse notes are held for 0.7 of their length and chorus notes for 0.8: an eighth note of
        // 0.2 s sounds for 0.14 s, then 0.16 s, before its release.
        lead.melodyBars(at, verseTune, voice, velocity, 0.0f, 0.7);
        lead.melodyBars(at + 8, chorusTune, voice, velocity, 0.0f, 0.8);
        if (full) // a bell doubles the tune an octave up
        {
            // The gates repeat those of the main voice, so both let go of a note together. The
            // bell is panned right to stand apart from the centred lead.
            lead.melodyBars(at, verseTune, bell(), 0.35f, 0.35f, 0.7, 12);
            lead.melodyBars(at + 8, chorusTune, bell(), 0.35f, 0.35f, 0.8, 12);
        }
        harmony.chords(at, verse, "x..x..x...x..x..", pad(), 0.55f, 4);
        harmony.chords(at + 8, chorus, "x..x..x...x..x..", pad(), 0.6f, 4);
        if (full)
        {
            harmony.arpeggio(at, verse, "xxxxxxxxxxxxxxxx", pluck(), 0.45f, 4, 8, 0.3f);
            harmony.arpeggio(at + 8, chorus, "xxxxxxxxxxxxxxxx", pluck(), 0.45f, 4, 8, 0.3f);
        }
        else
            harmony.arpeggio(at + 8, chorus, "x.x.x.x.x.x.x.x.", pluck(), 0.45f, 4, 6, 0.3f);
        bass.bass(at, verse, "R.O.R.O.R.O.R.O.", bassVoice(), 1.0f, 2);
        bass.bass(at + 8, chorus, "R.ORR.ORR.ORR.OF", bassVoice(), 1.0f, 2);
    };
    // The beat under sixteen bars of tune, with fills at the ends of the halves.
    auto beat = [&](int at, bool busy) {
        // Covers bars at to at + 15. The snare calls divide these into 7 + 1 + 7 + 1, so the fills
        // stand in for the normal beat in the eighth and sixteenth bars.
        drums.kicks(at, 16, "x...x...x...x...", 0.95f);
        drums.claps(at, 16, "....x.......x...", 0.55f);
        drums.snares(at, 7, "....X.......X...", 0.7f);
        drums.snares(at + 7, 1, "....X.......XXXX", 0.7f);
        drums.snares(at + 8, 7, "....X.......X..x", 0.7f);
        drums.snares(at + 15, 1, "....X...XXXXXXXX", 0.7f);
        drums.hats(at, 16, busy ? "xxXxxxXxxxXxxxXo" : "x.X.x.X.x.X.x.Xo", 0.45f);
        drums::crash(band.drums, drums.stepTime(at, 0), 0.6f);
        drums::crash(band.drums, drums.stepTime(at + 8, 0), 0.6f);
    };

    tune(0, false, squareLead(), 0.9f); // bars 0-15
    beat(0, false);
    tune(16, true, squareLead(), 0.9f); // 16-31
    beat(16, true);
    // 32-39: the bridge, on a half-time beat.
    lead.melodyBars(32, bridgeTune, bell(), 0.6f, -0.2f, 0.8);
    // The same notes an octave below the bells, quieter and on the opposite side.
    lead.melodyBars(32, bridgeTune, squareLead(), 0.45f, 0.2f, 0.8, -12);
    harmony.chords(32, bridge, "x.......x.......", pad(), 0.6f, 4);
    harmony.arpeggio(32, bridge, "x.x.x.x.x.x.x.x.", pluck(), 0.4f, 4, 6, -0.3f);
    bass.bass(32, bridge, "R.......O.......", bassVoice(), 1.0f, 2);
    // The snare falls once a bar, on step 8, instead of on steps 4 and 12, so the beat feels half
    // as fast at an unchanged tempo.
    drums.kicks(32, 8, "x.......x.......", 0.9f);
    drums.snares(32, 7, "........X.......", 0.6f);
    drums.snares(39, 1, "........X.XXXXXX", 0.7f);
    drums.hats(32, 8, "x.x.x.x.x.x.x.x.", 0.35f);
    drums::crash(band.drums, drums.stepTime(32, 0), 0.5f);
    tune(40, false, bell(), 0.7f); // 40-55: the tune on bells, over the plucked chords
    // A plain tune has plucked chords only under its chorus, so the verse half is added here.
    harmony.arpeggio(40, verse, "x.x.x.x.x.x.x.x.", pluck(), 0.4f, 4, 6, -0.3f);
    beat(40, false);
    // 56-63: the breakdown, the chorus's chords on pads alone and a soft pulse.
    harmony.chords(56, chorus, "x...............", pad(), 0.6f, 4);
    harmony.arpeggio(56, chorus, "x...x...x...x...", pluck(), 0.35f, 4, 6, 0.3f);
    bass.bass(56, chorus, "R...............", bassVoice(), 0.8f, 2);
    // The kick stops one bar early, leaving bar 63 to the snare roll that leads into the full
    // tune.
    drums.kicks(56, 7, "x.......x.......", 0.6f);
    drums.hats(56, 8, "..x...x...x...x.", 0.3f);
    drums.snares(63, 1, "X.X.X.X.XXXXXXXX", 0.7f);
    tune(64, true, squareLead(), 0.95f); // 64-79: all of it, once more
    // The roll in bar 79 runs into the crash that beat(0, false) placed at bar 0, so the fill also
    // works across the loop point.
    beat(64, true);

    mix::echo(band.lead, 3.0 * lead.stepSeconds(), 0.25f, 0.2f);
    mix::reverb(band.lead, 0.9f, 0.4f, 0.4f);
    mix::reverb(band.harmony, 1.2f, 0.4f, 0.4f);
    return master(band.mixdown(0.9f, 0.55f, 1.25f, 0.8f));
}

// Credits: warm and easy in G major, bells and a harp over soft drums.
Signal creditsMusic()
{
    const double bpm = 100.0;
    const int bars = 16;
    Band band(bars * 16 * 60.0 / bpm / 4.0, true);
    Sequencer lead(band.lead, bpm), harmony(band.harmony, bpm), bass(band.bass, bpm), drums(band.drums, bpm);

    const std::vector<std::string> verse = {"G", "D", "Em", "C", "G", "D", "C", "D"};
    const std::vector<std::string> bridge = {"Em", "C", "G", "D", "Em", "C", "D", "D7"};
    const std::vector<std::string> tune = {
        "B4/4 D5/4 G5/6 F#5/2", "A5/4 F#5/4 D5/8", "E5/4 G5/4 B5/4 A5/2 G5/2", "G5/6 E5/2 C5/8",
        "B4/4 D5/4 G5/4 B5/4", "A5/6 G5/2 F#5/4 D5/4", "E5/4 G5/4 C6/4 B5/2 A5/2", "A5/8 F#5/4 D5/4",
        "G5/4 B5/4 E6/6 D6/2", "C6/4 B5/4 G5/8", "B5/4 A5/4 G5/4 D5/4", "F#5/6 G5/2 A5/8",
        "B5/4 G5/4 E5/4 G5/4", "C6/4 E6/4 D6/4 C6/4", "B5/4 A5/4 F#5/4 A5/4", "D5/12 r/4"};
    lead.melodyBars(0, tune, bell(), 1.0f, 0.0f, 0.9);
    // A copy of the lead with its filter peaking at 2400 Hz instead of 5700 Hz and less than half
    // the gain, so it warms the bells from an octave below without covering them.
    Voice soft = squareLead();
    soft.gain = 0.2f;
    soft.cutoff = 1200.0f;
    soft.cutoffEnv = 1200.0f;
    lead.melodyBars(0, tune, soft, 1.0f, -0.2f, 0.9, -12);

    std::vector<std::string> all = verse;
    // The joined list has sixteen chords, one for each bar, so a single call per part spans the
    // song. Its last chord, D7, resolves to the G of bar 0.
    all.insert(all.end(), bridge.begin(), bridge.end());
    harmony.chords(0, all, "x...............", pad(), 0.7f, 3);
    harmony.arpeggio(0, all, "xxxxxxxxxxxxxxxx", marimba(), 0.35f, 4, 8, 0.3f);
    bass.bass(0, all, "R.....R.F...R.O.", bassVoice(), 1.0f, 2);

    drums.kicks(0, 16, "x.........x.....", 0.8f);
    drums.snares(0, 16, "....x.......x...", 0.9f);
    drums.hats(0, 16, "x.x.x.x.x.x.x.x.", 0.3f);
    drums::crash(band.drums, 0.0, 0.4f);

    mix::echo(band.lead, 3.0 * lead.stepSeconds(), 0.35f, 0.25f);
    mix::reverb(band.lead, 2.0f, 0.6f, 0.35f);
    mix::reverb(band.harmony, 2.0f, 0.6f, 0.35f);
    return master(band.mixdown(0.9f, 0.55f, 1.5f, 0.65f));
}

// The intro's jingle: a drum roll and a climbing run into a big brassy C major chord, once.
Signal introMusic()
{
    const double bpm = 120.0;
    // Not looping, so tails don't wrap into the opening. The music starts to fade out at about 3.5
    // s, and the rest of the 5 s is room for echo and reverb.
    Band band(5.0, false);
    Sequencer lead(band.lead, bpm), harmony(band.harmony, bpm), drums(band.drums, bpm);

    // Eight sixteenths fill the first second: velocity climbs from 0.3 to 0.86 and the pitch rises
    // a whole tone every two hits, 45, 45, 47, 47 up to 51.
    for (int s = 0; s < 8; ++s)
        drums::tom(band.drums, lead.stepTime(0, s), 0.3f + 0.08f * s, 45 + (s / 2) * 2);
    // The run takes eight steps, so the long C6 lands at 1.0 s with the brass, kick and crash. It
    // lasts 24 steps and crosses a bar line, which melodyBars does not allow.
    lead.melody(0, "C5/1 E5/1 G5/1 C6/1 r/1 G5/1 A5/1 B5/1 C6/24", squareLead(), 0.9f, 0.0f, 0.8);
    lead.melody(0, "r/8 C7/2 E7/2 G7/2 C7/2 E7/2 G7/2 C8/8", bell(), 0.35f, 0.4f);
    // C and G in two octaves, with an E and a high C. The pan follows the note name: C sits at
    // -0.3, E at -0.1 and G at 0.05, so octaves of a note share a place.
    for (int n : {48, 55, 60, 64, 67, 72})
        playNote(band.harmony, lead.stepTime(0, 8), 2.6, n, brass(), 0.3f, (n % 12) * 0.05f - 0.3f);
    drums::kick(band.drums, lead.stepTime(0, 8), 1.0f);
    drums::crash(band.drums, lead.stepTime(0, 8), 0.8f);

    mix::echo(band.lead, 3.0 * lead.stepSeconds(), 0.3f, 0.25f);
    mix::reverb(band.lead, 1.5f, 0.6f, 0.35f);
    mix::reverb(band.harmony, 1.5f, 0.6f, 0.35f);
    // The bass gain is zero because nothing is written to that bus; the low end comes from the
    // brass and drums.
    Signal s = band.mixdown(0.9f, 0.7f, 0.0f, 0.8f);
    // No fade-in, which would soften the first tom. Fading before mastering means the loudness is
    // measured on the signal as it will be heard.
    mix::fadeEnds(s, 0.0, 0.6);
    return master(s);
}
}

// Every call renders all four songs from scratch, so keep the result rather than calling again.
std::vector<Track> makeTracks()
{
    return {
        {"intro_music.ogg", introMusic()},
        {"menu_music.ogg", menuMusic()},
        {"music.ogg", gameMusic()},
        {"credits_music.ogg", creditsMusic()},
    };
}
