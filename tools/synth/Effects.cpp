#include "Effects.h"

#include "Dsp.h"
#include "Instruments.h"
#include "Mixing.h"

#include <cmath>

namespace
{
const float kEffectLoudnessDb = -13.0f; // loudest 25 ms of every effect
const float kCeiling = 0.89f;           // -1 dBFS, headroom for the encoder

long at(double seconds) { return std::lround(seconds * Signal::kRate); }

double sweep(double from, double to, double t, double time)
{
    // Exponential glide: equal musical steps per second.
    double u = std::min(1.0, std::max(0.0, t / time));
    return from * std::pow(to / from, u);
}

Voice chime()
{
    Voice v;
    v.fmRatio = 3.0f;
    v.fmIndex = 1.6f;
    v.fmDecay = 0.12f;
    v.env = {0.002f, 0.35f, 0.0f, 0.25f};
    return v;
}

Signal breakSound()
{
    // A crunchy crack: a falling band of gritty noise, crackling grains and a low thump.
    Signal s(0.42, false);
    dsp::WhiteNoise noise(101);
    dsp::Svf band;
    float hold = 0.0f;
    for (long i = 0; i < at(0.4); ++i)
    {
        double t = double(i) / Signal::kRate;
        band.set(float(sweep(3800.0, 500.0, t, 0.3)), 1.4f);
        if (i % 3 == 0) // sample-and-hold grit
            hold = noise.next();
        float x = band.band(hold) * 2.2f;
        x = std::tanh(x * 2.5f) * float(std::exp(-t / 0.09)) * std::min(1.0f, float(t) / 0.001f);
        s.add(i, x * 0.8f);
    }
    dsp::WhiteNoise grains(202);
    for (int g = 0; g < 14; ++g)
    {
        double start = 0.004 + 0.25 * (grains.next() * 0.5 + 0.5) * (g / 14.0 + 0.1);
        double length = 0.003 + 0.006 * (grains.next() * 0.5 + 0.5);
        float amp = 0.5f + 0.5f * std::fabs(grains.next());
        dsp::Svf hp;
        hp.set(2500.0f + 2000.0f * std::fabs(grains.next()), 1.0f);
        for (long i = 0; i < at(length); ++i)
        {
            double t = double(i) / Signal::kRate;
            float env = float(std::exp(-t / (length * 0.35)));
            s.add(at(start) + i, hp.high(grains.next()) * env * amp * float(std::exp(-start / 0.18)));
        }
    }
    double phase = 0.0;
    for (long i = 0; i < at(0.15); ++i)
    {
        double t = double(i) / Signal::kRate;
        phase += sweep(140.0, 55.0, t, 0.08) / Signal::kRate;
        s.add(i, float(std::sin(2.0 * M_PI * phase) * std::exp(-t / 0.05)) * 0.9f);
    }
    return s;
}

Signal joinSound()
{
    // Three bell strokes climbing a major chord, then a shimmer that keeps rising.
    Signal s(0.85, false);
    Voice bell = chime();
    const double notes[] = {76, 79, 84, 88}; // E5 G5 C6 E6, an octave above the board's blows
    for (int n = 0; n < 4; ++n)
        playNote(s, 0.055 * n, 0.05, notes[n] + 12.0, bell, n == 3 ? 1.0f : 0.75f);
    Voice shimmer;
    shimmer.wave = dsp::Wave::Triangle;
    shimmer.env = {0.08f, 0.2f, 0.5f, 0.3f};
    shimmer.vibratoRate = 9.0f;
    shimmer.vibratoDepth = 0.2f;
    shimmer.vibratoDelay = 0.0f;
    playTone(s, 0.16, 0.3, [](double t) { return sweep(1318.0, 2637.0, t, 0.5); }, shimmer, 0.25f);
    return s;
}

Signal kickSound()
{
    // A dull knock on stone: a low thud and a muffled "tock", no bright edge at all.
    Signal s(0.26, false);
    double phase = 0.0, tock = 0.0;
    dsp::WhiteNoise noise(303);
    dsp::OnePole muffle;
    muffle.set(700.0f);
    for (long i = 0; i < at(0.25); ++i)
    {
        double t = double(i) / Signal::kRate;
        phase += sweep(150.0, 52.0, t, 0.06) / Signal::kRate;
        tock += 330.0 / Signal::kRate;
        double body = std::sin(2.0 * M_PI * phase) * std::exp(-t / 0.06);
        double knock = (1.0 - 4.0 * std::fabs(std::fmod(tock, 1.0) - 0.5)) * std::exp(-t / 0.018) * 0.5;
        double dust = muffle.low(noise.next()) * std::exp(-t / 0.03) * 1.8;
        s.add(i, float(body + knock + dust) * std::min(1.0f, float(t) / 0.0015f));
    }
    return s;
}

Signal airSound()
{
    // Bubbles rising: five quick upward bloops, each higher than the last.
    Signal s(0.55, false);
    Voice bubble;
    bubble.env = {0.003f, 0.05f, 0.0f, 0.02f};
    bubble.mix2 = 0.2f;
    bubble.ratio2 = 2.0f;
    const double bases[] = {480.0, 620.0, 760.0, 950.0, 1200.0};
    for (int b = 0; b < 5; ++b)
    {
        double base = bases[b];
        playTone(s, 0.07 * b, 0.03, [base](double t) { return sweep(base, base * 2.2, t, 0.05); }, bubble,
                 0.8f + 0.05f * b, b % 2 ? 0.2f : -0.2f);
    }
    Voice sparkle = chime();
    sparkle.env = {0.002f, 0.2f, 0.0f, 0.15f};
    playNote(s, 0.34, 0.05, 96, sparkle, 0.3f); // C7, a glint as the capsule is taken
    return s;
}

Signal squashSound()
{
    // A cartoon splat: a wet noise burst closing down and a sagging, wobbling "bwomp".
    Signal s(0.6, false);
    dsp::WhiteNoise noise(404);
    dsp::Svf wet;
    for (long i = 0; i < at(0.35); ++i)
    {
        double t = double(i) / Signal::kRate;
        wet.set(float(sweep(2600.0, 180.0, t, 0.25)), 2.5f);
        float env = float(std::exp(-t / 0.1)) * std::min(1.0f, float(t) / 0.003f);
        s.add(i, wet.low(noise.next()) * env * 1.4f);
    }
    Voice bwomp;
    bwomp.wave = dsp::Wave::Saw;
    bwomp.env = {0.005f, 0.2f, 0.5f, 0.15f};
    bwomp.cutoff = 300.0f;
    bwomp.cutoffEnv = 1500.0f;
    bwomp.resonance = 3.0f;
    bwomp.vibratoRate = 14.0f;
    bwomp.vibratoDepth = 1.2f;
    bwomp.vibratoDelay = 0.05f;
    playTone(s, 0.01, 0.35, [](double t) { return sweep(260.0, 65.0, t, 0.4); }, bwomp, 0.9f);
    return s;
}

Signal resurrectSound()
{
    // Hope: a climbing arpeggio that opens into a bright, swelling major chord.
    Signal s(1.6, false);
    Voice harp = chime();
    harp.fmRatio = 2.0f;
    harp.fmIndex = 1.2f;
    const double climb[] = {67, 72, 76, 79}; // G4 C5 E5 G5
    for (int n = 0; n < 4; ++n)
        playNote(s, 0.08 * n, 0.1, climb[n], harp, 0.6f, -0.3f + 0.2f * n);
    Voice pad;
    pad.wave = dsp::Wave::Saw;
    pad.wave2 = dsp::Wave::Saw;
    pad.mix2 = 0.5f;
    pad.detune2 = 9.0f;
    pad.env = {0.35f, 0.3f, 0.8f, 0.45f};
    pad.cutoff = 600.0f;
    pad.cutoffEnv = 3000.0f;
    pad.vibratoRate = 5.0f;
    pad.vibratoDepth = 0.06f;
    const double chord[] = {60, 64, 67, 72, 74}; // C E G C D: a major chord with a hopeful ninth
    for (int n = 0; n < 5; ++n)
        playNote(s, 0.3, 0.8, chord[n], pad, 0.28f, -0.4f + 0.2f * n);
    playNote(s, 0.32, 0.2, 96, harp, 0.35f);
    playNote(s, 0.52, 0.2, 100, harp, 0.3f);
    playNote(s, 0.72, 0.2, 103, harp, 0.25f);
    mix::reverb(s, 2.0f, 0.5f, 0.4f);
    return s;
}

Signal fallingSound()
{
    // The long falling whistle, from a high piping note down to a low one.
    Signal s(2.8, false);
    Voice whistle;
    whistle.mix2 = 0.12f;
    whistle.ratio2 = 2.0f;
    whistle.env = {0.06f, 0.1f, 1.0f, 0.35f};
    whistle.vibratoRate = 6.0f;
    whistle.vibratoDepth = 0.25f;
    whistle.vibratoDelay = 0.1f;
    playTone(s, 0.0, 2.4, [](double t) { return sweep(1900.0, 260.0, t, 2.6); }, whistle, 0.8f);
    return s;
}

Signal blip(const std::vector<double>& notes, double noteSeconds, const Voice& voice, double length, float bend = 0.0f)
{
    Signal s(length, false);
    for (size_t n = 0; n < notes.size(); ++n)
    {
        Voice v = voice;
        if (bend != 0.0f)
        {
            v.bend = bend;
            v.bendTime = float(noteSeconds);
        }
        playNote(s, noteSeconds * n, noteSeconds * 0.8, notes[n], v, 0.8f);
    }
    return s;
}

Signal menuMoved()
{
    // A light tick for each step of the selection.
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.5f;
    v.env = {0.001f, 0.03f, 0.0f, 0.01f};
    v.cutoff = 3000.0f;
    v.cutoffEnv = 3000.0f;
    return blip({91}, 0.03, v, 0.08); // G6
}

Signal menuChosen()
{
    // Two bright notes up a fifth: yes, that one.
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.25f;
    v.env = {0.002f, 0.06f, 0.5f, 0.06f};
    v.cutoff = 2500.0f;
    v.cutoffEnv = 4000.0f;
    Signal s = blip({84, 91}, 0.07, v, 0.3); // C6 G6
    mix::echo(s, 0.06, 0.25, 0.3);
    return s;
}

Signal menuChanged()
{
    // A round wooden pluck that bends up as the value moves.
    Voice v = chime();
    v.fmRatio = 1.0f;
    v.fmIndex = 2.5f;
    v.fmDecay = 0.02f;
    v.env = {0.001f, 0.07f, 0.0f, 0.03f};
    return blip({81}, 0.05, v, 0.12, -4.0f); // A5
}

Signal menuBack()
{
    // Two buzzy notes down: back out, or not allowed.
    Voice v;
    v.wave = dsp::Wave::Saw;
    v.env = {0.002f, 0.08f, 0.4f, 0.06f};
    v.cutoff = 900.0f;
    v.cutoffEnv = 1800.0f;
    v.resonance = 1.5f;
    return blip({76, 69}, 0.08, v, 0.26); // E5 A4
}

Signal jumpSound()
{
    // The classic hop: a pulse wave that springs upward.
    Signal s(0.26, false);
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.25f;
    v.env = {0.003f, 0.12f, 0.4f, 0.06f};
    v.cutoff = 2000.0f;
    v.cutoffEnv = 4000.0f;
    playTone(s, 0.0, 0.16, [](double t) { return sweep(300.0, 880.0, t, 0.17); }, v, 0.8f);
    return s;
}

Signal lifeUpSound()
{
    // A little fanfare: up the chord in quick steps, then the top note rings out.
    Signal s(1.1, false);
    Voice lead;
    lead.wave = dsp::Wave::Square;
    lead.duty = 0.25f;
    lead.wave2 = dsp::Wave::Square;
    lead.mix2 = 0.3f;
    lead.detune2 = 8.0f;
    lead.env = {0.003f, 0.08f, 0.6f, 0.12f};
    lead.cutoff = 2500.0f;
    lead.cutoffEnv = 3500.0f;
    lead.vibratoRate = 7.0f;
    lead.vibratoDepth = 0.25f;
    lead.vibratoDelay = 0.12f;
    const double notes[] = {79, 84, 88, 91}; // G5 C6 E6 G6
    for (int n = 0; n < 4; ++n)
        playNote(s, 0.065 * n, 0.05, notes[n], lead, 0.6f);
    playNote(s, 0.26, 0.05, 88, lead, 0.6f);
    playNote(s, 0.325, 0.45, 96, lead, 0.7f); // C7 rings
    Voice bell = chime();
    playNote(s, 0.325, 0.1, 96 + 12, bell, 0.25f);
    mix::echo(s, 0.09, 0.3, 0.3);
    return s;
}

Signal airLowSound()
{
    // Two quick, round pips high up: short of air, find a capsule.
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.5f;
    v.env = {0.002f, 0.05f, 0.5f, 0.04f};
    v.cutoff = 1800.0f;
    v.cutoffEnv = 2500.0f;
    return blip({86, 86}, 0.11, v, 0.3); // D6 twice
}

Signal airOutSound()
{
    // The last of the air: a sad wobbling sigh that sinks away, and a final bubble.
    Signal s(1.0, false);
    Voice sigh;
    sigh.wave = dsp::Wave::Triangle;
    sigh.env = {0.01f, 0.3f, 0.7f, 0.2f};
    sigh.vibratoRate = 6.0f;
    sigh.vibratoDepth = 0.6f;
    sigh.vibratoDelay = 0.05f;
    playTone(s, 0.0, 0.7, [](double t) { return sweep(660.0, 130.0, t, 0.75); }, sigh, 0.9f);
    Voice bubble;
    bubble.env = {0.003f, 0.05f, 0.0f, 0.02f};
    playTone(s, 0.78, 0.03, [](double t) { return sweep(300.0, 700.0, t, 0.05); }, bubble, 0.6f);
    return s;
}

Signal goalSound()
{
    // The end floor: a bright arpeggio up two octaves and a ringing major chord.
    Signal s(1.6, false);
    Voice lead;
    lead.wave = dsp::Wave::Square;
    lead.duty = 0.25f;
    lead.env = {0.003f, 0.1f, 0.6f, 0.2f};
    lead.cutoff = 2600.0f;
    lead.cutoffEnv = 3000.0f;
    lead.vibratoRate = 6.0f;
    lead.vibratoDepth = 0.2f;
    lead.vibratoDelay = 0.15f;
    const double run[] = {72, 76, 79, 84, 88, 91}; // C5 E5 G5 C6 E6 G6
    for (int n = 0; n < 6; ++n)
        playNote(s, 0.07 * n, 0.06, run[n], lead, 0.55f);
    for (double note : {84.0, 88.0, 91.0, 96.0}) // the C major chord rings
        playNote(s, 0.45, 0.7, note, lead, 0.35f);
    Voice bell = chime();
    playNote(s, 0.45, 0.1, 108, bell, 0.3f);
    mix::echo(s, 0.11, 0.3, 0.3);
    return s;
}

Signal recordSound()
{
    // A new record: a quick trill that leaps up and sparkles.
    Signal s(1.2, false);
    Voice v;
    v.wave = dsp::Wave::Square;
    v.duty = 0.125f;
    v.env = {0.002f, 0.05f, 0.5f, 0.08f};
    v.cutoff = 3000.0f;
    v.cutoffEnv = 3000.0f;
    for (int n = 0; n < 6; ++n)
        playNote(s, 0.05 * n, 0.045, n % 2 ? 91 : 88, v, 0.5f); // E6 G6 trill
    playNote(s, 0.32, 0.5, 96, v, 0.6f); // up to C7
    Voice bell = chime();
    for (int n = 0; n < 3; ++n)
        playNote(s, 0.32 + 0.09 * n, 0.1, 103 + 4 * n, bell, 0.25f);
    mix::echo(s, 0.08, 0.35, 0.3);
    return s;
}

Signal gameOverSound()
{
    // The last life: three notes falling a tone at a time and a low, soft end.
    Signal s(1.8, false);
    Voice v;
    v.wave = dsp::Wave::Triangle;
    v.wave2 = dsp::Wave::Square;
    v.mix2 = 0.2f;
    v.env = {0.01f, 0.2f, 0.6f, 0.25f};
    v.cutoff = 1400.0f;
    v.vibratoRate = 5.0f;
    v.vibratoDepth = 0.3f;
    v.vibratoDelay = 0.2f;
    const double notes[] = {67, 65, 63}; // G4 F4 E flat 4
    for (int n = 0; n < 3; ++n)
        playNote(s, 0.28 * n, 0.24, notes[n], v, 0.7f);
    playNote(s, 0.84, 0.8, 60, v, 0.75f); // C4, held
    playNote(s, 0.84, 0.8, 48, v, 0.35f);
    return s;
}

Signal shutterSound()
{
    // A camera's shutter: two short clicks of soft noise, a hair apart.
    Signal s(0.22, false);
    Voice click;
    click.wave = dsp::Wave::Noise;
    click.env = {0.002f, 0.035f, 0.0f, 0.02f};
    click.cutoff = 3500.0f;
    playTone(s, 0.0, 0.03, [](double) { return 2000.0; }, click, 0.6f);
    playTone(s, 0.08, 0.035, [](double) { return 1500.0; }, click, 0.5f);
    return s;
}

Effect master(const std::string& name, Signal s)
{
    // Effects are mono: the game's mixer places them in the middle.
    for (size_t i = 0; i < s.size(); ++i)
    {
        float m = 0.5f * (s.left[i] + s.right[i]);
        s.left[i] = s.right[i] = m;
    }
    mix::highpass(s, 40.0f);
    mix::normaliseShortTerm(s, kEffectLoudnessDb);
    mix::limit(s, kCeiling);
    mix::fadeEnds(s, 0.0005, 0.01);
    return Effect{name, s};
}
}

std::vector<Effect> makeEffects()
{
    return {
        master("break.ogg", breakSound()),     master("join.ogg", joinSound()),
        master("kick.ogg", kickSound()),       master("air.ogg", airSound()),
        master("squash.ogg", squashSound()),   master("resurrect.ogg", resurrectSound()),
        master("falling.ogg", fallingSound()), master("menu_1.ogg", menuMoved()),
        master("menu_2.ogg", menuChosen()),    master("menu_3.ogg", menuChanged()),
        master("menu_4.ogg", menuBack()),      master("jump.ogg", jumpSound()),
        master("lifeup.ogg", lifeUpSound()),   master("air_low.ogg", airLowSound()),
        master("air_out.ogg", airOutSound()),
        master("goal.ogg", goalSound()),       master("record.ogg", recordSound()),
        master("game_over.ogg", gameOverSound()), master("shutter.ogg", shutterSound()),
    };
}
