// Tendrell's sound synthesizer. Every music track and sound effect of the game is rendered here from
// code (additive, FM and plucked-string voices, a small reverb), so the sounds are our own and can be
// regenerated at will. Writes one 16-bit PCM WAV per sound plus sounds.json into OUT_DIR; generate.sh
// encodes the WAVs to Ogg Vorbis.
//
// Usage: soundgen OUT_DIR [NAME...]   (names: render only those, and no sounds.json)
//
// Output is deterministic: all randomness comes from a fixed-seed generator.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "soundgen: " << message << '\n';
    std::exit(1);
}

// xorshift64: tiny, and identical on every platform (std distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1u) {}

    double Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Index(std::size_t count) { return static_cast<int>(Uniform() * static_cast<double>(count)); }

private:
    std::uint64_t state_;
};

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// ---------------------------------------------------------------------------------------------
// Buffer

// Stereo float buffer. A looping buffer wraps writes past its end around to its start, so note
// tails and echoes that cross the loop point carry on seamlessly when the track repeats.
class Buffer {
public:
    Buffer(double seconds, bool loops)
        : left_(static_cast<std::size_t>(std::llround(seconds * kRate))), right_(left_.size()), loops_(loops) {}

    std::size_t Size() const { return left_.size(); }
    bool Loops() const { return loops_; }
    double Seconds() const { return static_cast<double>(Size()) / kRate; }
    std::vector<float>& Left() { return left_; }
    std::vector<float>& Right() { return right_; }
    const std::vector<float>& Left() const { return left_; }
    const std::vector<float>& Right() const { return right_; }

    // pan -1 (left) .. +1 (right), equal power.
    void Add(std::int64_t index, double value, double pan) {
        const auto size = static_cast<std::int64_t>(Size());
        if (loops_) {
            index = ((index % size) + size) % size;
        } else if (index < 0 || index >= size) {
            return;
        }
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        left_[static_cast<std::size_t>(index)] += static_cast<float>(value * std::cos(angle));
        right_[static_cast<std::size_t>(index)] += static_cast<float>(value * std::sin(angle));
    }

    void Truncate(std::size_t size) {
        left_.resize(size);
        right_.resize(size);
    }

private:
    std::vector<float> left_;
    std::vector<float> right_;
    bool loops_;
};

// ---------------------------------------------------------------------------------------------
// Voices. Each renders one note into a buffer; all share this signature so the arrangement
// helpers below can take any of them.

struct Note {
    double start = 0;   // seconds
    double freq = 440;  // Hz
    double length = 0;  // seconds the key is held; plucked voices ring on regardless
    double amp = 1;
    double pan = 0;
};

using Voice = void (*)(Buffer&, const Note&);

// Calls sample(t) for t = 0, 1/rate, ... up to `tail` seconds after the onset.
template <typename SampleFn>
void RenderNote(Buffer& out, const Note& note, double tail, SampleFn&& sample) {
    const std::int64_t first = std::llround(note.start * kRate);
    const auto count = static_cast<std::int64_t>(tail * kRate);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out.Add(first + i, note.amp * sample(t), note.pan);
    }
}

// Smooth (raised-sine) attack, so onsets never click.
double Attack(double t, double seconds) {
    if (t >= seconds) {
        return 1.0;
    }
    const double s = std::sin(0.5 * std::numbers::pi * t / seconds);
    return s * s;
}

double Release(double t, double held, double seconds) { return t <= held ? 1.0 : std::exp(-(t - held) / seconds); }

// Fades the last 20 ms of a note's render window to zero so cutting it off never clicks.
double TailFade(double t, double tail) { return std::clamp((tail - t) / 0.02, 0.0, 1.0); }

struct Partial {
    double ratio;
    double amp;
    double decay;  // seconds to fall by 1/e
};

template <std::size_t N>
double Partials(const std::array<Partial, N>& partials, double freq, double t) {
    double v = 0;
    for (const Partial& p : partials) {
        if (freq * p.ratio > 18000.0) {
            continue;  // would alias
        }
        v += p.amp * std::exp(-t / p.decay) * std::sin(kTwoPi * freq * p.ratio * t);
    }
    return v;
}

// Music-box tine: a strong fundamental, weak overtones and a short metallic strike.
void MusicBox(Buffer& out, const Note& n) {
    static constexpr std::array<Partial, 4> kPartials{{{1.0, 1.0, 1.6}, {2.0, 0.25, 0.7}, {3.0, 0.08, 0.35}, {5.4, 0.06, 0.08}}};
    constexpr double kTail = 4.0;
    RenderNote(out, n, kTail, [&](double t) { return Partials(kPartials, n.freq, t) * Attack(t, 0.002) * TailFade(t, kTail); });
}

// FM bell with an inharmonic 3.5 ratio; the modulation index falls quickly so the strike is bright
// and the ring pure.
void Bell(Buffer& out, const Note& n) {
    constexpr double kTail = 3.5;
    const double brightness = std::min(1.0, 1500.0 / n.freq);  // keeps high bells' sidebands below Nyquist
    RenderNote(out, n, kTail, [&](double t) {
        const double index = (1.6 * std::exp(-t / 0.25) + 0.15) * brightness;
        const double mod = index * std::sin(kTwoPi * n.freq * 3.5 * t);
        return std::sin(kTwoPi * n.freq * t + mod) * std::exp(-t / 1.1) * Attack(t, 0.002) * TailFade(t, kTail);
    });
}

// Small high "ting" for sparkles and coins.
void Ting(Buffer& out, const Note& n) {
    static constexpr std::array<Partial, 3> kPartials{{{1.0, 1.0, 0.25}, {2.76, 0.3, 0.08}, {5.4, 0.12, 0.03}}};
    constexpr double kTail = 1.2;
    RenderNote(out, n, kTail, [&](double t) { return Partials(kPartials, n.freq, t) * Attack(t, 0.001) * TailFade(t, kTail); });
}

// Electric piano: 1:1 FM whose index decays, plus a faint high tine at the strike.
void EPiano(Buffer& out, const Note& n) {
    const double tail = n.length + 1.2;
    RenderNote(out, n, tail, [&](double t) {
        const double index = 1.4 * std::exp(-t / 0.45) + 0.25;
        const double body = std::sin(kTwoPi * n.freq * t + index * std::sin(kTwoPi * n.freq * t));
        const double tine = 0.06 * std::exp(-t / 0.02) * std::sin(kTwoPi * n.freq * 7.0 * t);
        return (body * std::exp(-t / 1.8) + tine) * Attack(t, 0.003) * Release(t, n.length, 0.25) * TailFade(t, tail);
    });
}

// Piano: slightly stretched harmonic partials, higher ones dying sooner, and lower notes ringing
// longer than high ones.
void Piano(Buffer& out, const Note& n) {
    constexpr int kPartialCount = 9;
    constexpr double kInharmonicity = 0.0003;
    const double baseDecay = std::clamp(2.5 * std::pow(220.0 / n.freq, 0.5), 0.6, 4.0);
    const double tail = std::min(n.length + 0.8, baseDecay * 4.0);
    RenderNote(out, n, tail, [&](double t) {
        double v = 0;
        for (int k = 1; k <= kPartialCount; ++k) {
            const double ratio = k * std::sqrt(1.0 + kInharmonicity * k * k);
            if (n.freq * ratio > 12000.0) {
                break;
            }
            const double amp = std::pow(static_cast<double>(k), -1.4) * (k == 1 ? 1.0 : 0.8);
            v += amp * std::exp(-t * (1.0 + 0.5 * (k - 1)) / baseDecay) * std::sin(kTwoPi * n.freq * ratio * t);
        }
        return 0.8 * v * Attack(t, 0.002) * Release(t, n.length, 0.18) * TailFade(t, tail);
    });
}

// Warm pad: three detuned voices of a soft harmonic series, slow swell and release.
void Pad(Buffer& out, const Note& n) {
    static constexpr std::array<double, 3> kDetuneCents{-7.0, 0.0, 6.0};
    constexpr int kHarmonics = 6;
    const double tail = n.length + 2.5;
    RenderNote(out, n, tail, [&](double t) {
        double v = 0;
        for (std::size_t d = 0; d < kDetuneCents.size(); ++d) {
            const double f = n.freq * std::pow(2.0, kDetuneCents[d] / 1200.0);
            for (int k = 1; k <= kHarmonics; ++k) {
                v += std::pow(static_cast<double>(k), -1.8) * std::sin(kTwoPi * f * k * t + 1.3 * static_cast<double>(d * k));
            }
        }
        const double tremolo = 1.0 + 0.06 * std::sin(kTwoPi * 0.3 * t);
        return 0.25 * v * tremolo * Attack(t, 0.9) * Release(t, n.length, 0.9) * TailFade(t, tail);
    });
}

// Soft round bass: sine with a little second and third harmonic.
void Bass(Buffer& out, const Note& n) {
    const double tail = n.length + 0.6;
    RenderNote(out, n, tail, [&](double t) {
        const double w = kTwoPi * n.freq * t;
        const double v = std::sin(w) + 0.25 * std::sin(2 * w) + 0.08 * std::sin(3 * w);
        return v * (0.6 + 0.4 * std::exp(-t / 0.3)) * Attack(t, 0.01) * Release(t, n.length, 0.12) * TailFade(t, tail);
    });
}

// Marimba: fundamental plus the bar's characteristic 3.93 and 9.2 overtones, all short.
void Marimba(Buffer& out, const Note& n) {
    static constexpr std::array<Partial, 3> kPartials{{{1.0, 1.0, 0.45}, {3.93, 0.22, 0.07}, {9.2, 0.05, 0.02}}};
    constexpr double kTail = 2.0;
    RenderNote(out, n, kTail, [&](double t) { return Partials(kPartials, n.freq, t) * Attack(t, 0.001) * TailFade(t, kTail); });
}

// Plucked string (Karplus-Strong): a burst of soft noise circulating in a damped delay line.
void Pluck(Buffer& out, const Note& n) {
    constexpr double kTail = 2.5;
    constexpr double kRingSeconds = 2.2;  // time to fall by 60 dB
    const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / n.freq)));
    std::vector<double> line(period);
    Rng rng(static_cast<std::uint64_t>(n.freq * 1000.0 + n.start * 10.0));
    double smooth = 0;
    for (double& s : line) {
        smooth = 0.6 * smooth + 0.4 * rng.Range(-1.0, 1.0);  // softer pick: low-passed noise
        s = smooth;
    }
    const double loss = std::pow(0.001, 1.0 / (n.freq * kRingSeconds));
    std::size_t pos = 0;
    double previous = 0;
    RenderNote(out, n, kTail, [&](double t) {
        const double current = line[pos];
        line[pos] = loss * 0.5 * (current + previous);
        previous = current;
        pos = (pos + 1) % period;
        return 1.6 * current * TailFade(t, kTail);
    });
}

// Breathy flute: near-sine tone with vibrato fading in and a whisper of filtered noise.
void Flute(Buffer& out, const Note& n) {
    const double tail = n.length + 0.5;
    double phase = 0;
    double breath = 0;
    Rng rng(static_cast<std::uint64_t>(n.freq * 977.0 + n.start * 31.0));
    RenderNote(out, n, tail, [&](double t) {
        const double vibratoDepth = 0.004 * std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
        phase += kTwoPi * n.freq * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.0 * t)) / kRate;
        breath = 0.9 * breath + 0.1 * rng.Range(-1.0, 1.0);
        const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        return (tone + 0.25 * breath) * Attack(t, 0.07) * Release(t, n.length, 0.12) * TailFade(t, tail);
    });
}

// Soft kick: a sine whose pitch falls from ~140 Hz to 50 Hz.
void Kick(Buffer& out, const Note& n) {
    constexpr double kTail = 0.5;
    double phase = 0;
    RenderNote(out, n, kTail, [&](double t) {
        phase += kTwoPi * (50.0 + 90.0 * std::exp(-t / 0.035)) / kRate;
        return std::sin(phase) * std::exp(-t / 0.16) * Attack(t, 0.003) * TailFade(t, kTail);
    });
}

// Shaker: high-passed noise with a very short decay.
void Shaker(Buffer& out, const Note& n) {
    constexpr double kTail = 0.15;
    Rng rng(static_cast<std::uint64_t>(n.start * 44100.0) + 7);
    double low = 0;
    RenderNote(out, n, kTail, [&](double t) {
        const double x = rng.Range(-1.0, 1.0);
        low = 0.7 * low + 0.3 * x;
        return (x - low) * std::exp(-t / 0.025) * Attack(t, 0.004) * TailFade(t, kTail);
    });
}

// ---------------------------------------------------------------------------------------------
// Effect building blocks

// Chamberlin state-variable filter; stable for the cutoffs used here (below ~8 kHz).
class StateVariableFilter {
public:
    double Bandpass(double in, double cutoff, double damping) {
        const double f = 2.0 * std::sin(std::numbers::pi * cutoff / kRate);
        low_ += f * band_;
        const double high = in - low_ - damping * band_;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

// Band-passed noise whose centre glides from `fromHz` to `toHz`; the envelope swells and fades.
void Whoosh(Buffer& out, double start, double seconds, double fromHz, double toHz, double amp) {
    Rng rng(static_cast<std::uint64_t>(fromHz * 13 + toHz));
    StateVariableFilter filter;
    const Note note{start, 0, seconds, amp, 0};
    RenderNote(out, note, seconds, [&](double t) {
        const double x = t / seconds;
        const double cutoff = fromHz * std::pow(toHz / fromHz, x);
        const double envelope = std::sin(std::numbers::pi * x) * std::sin(std::numbers::pi * x);
        return 3.0 * filter.Bandpass(rng.Range(-1.0, 1.0), cutoff, 0.5) * envelope;
    });
}

// Sine blip whose pitch glides from `freq` by `glide` (a ratio) over its short life.
void Blip(Buffer& out, double start, double freq, double glide, double seconds, double amp) {
    double phase = 0;
    const Note note{start, freq, seconds, amp, 0};
    RenderNote(out, note, seconds, [&](double t) {
        const double x = t / seconds;
        phase += kTwoPi * freq * std::pow(glide, x) / kRate;
        const double tone = std::sin(phase) + 0.15 * std::sin(2 * phase);
        return tone * Attack(t, 0.003) * std::exp(-3.0 * x) * TailFade(t, seconds);
    });
}

// Rounded "bonk": a low tone that drops an octave quickly.
void Bonk(Buffer& out, double start, double freq, double amp) {
    constexpr double kTail = 0.35;
    double phase = 0;
    const Note note{start, freq, kTail, amp, 0};
    RenderNote(out, note, kTail, [&](double t) {
        phase += kTwoPi * freq * (0.5 + 0.5 * std::exp(-t / 0.05)) / kRate;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) * std::exp(-t / 0.03);
        return tone * std::exp(-t / 0.09) * Attack(t, 0.004) * TailFade(t, kTail);
    });
}

// Classic two-step coin ding: a short lower note, then a higher one that rings.
void CoinDing(Buffer& out, double start, double amp) {
    static constexpr std::array<Partial, 3> kPartials{{{1.0, 1.0, 0.35}, {3.0, 0.18, 0.12}, {5.0, 0.06, 0.05}}};
    constexpr double kFirst = 0.07;
    constexpr double kTail = 0.9;
    const Note note{start, 0, kTail, amp, 0};
    RenderNote(out, note, kTail, [&](double t) {
        if (t < kFirst) {
            return Partials(kPartials, MidiToHz(83), t) * Attack(t, 0.002) * TailFade(t, kFirst);  // B5
        }
        const double u = t - kFirst;
        return Partials(kPartials, MidiToHz(88), u) * Attack(u, 0.002) * TailFade(t, kTail);  // E6
    });
}

// High pings scattered over [start, start + spread), fading as they go: the sparkle layer.
void Sparkles(Buffer& out, double start, double spread, int count, double amp, std::uint64_t seed) {
    static constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double when = start + spread * static_cast<double>(i) / count + rng.Range(0.0, spread / count);
        const int midi = 96 + kPentatonic[static_cast<std::size_t>(rng.Index(kPentatonic.size()))] + 12 * rng.Index(2);
        const double fade = 1.0 - 0.7 * static_cast<double>(i) / count;
        Ting(out, {when, MidiToHz(midi), 0, amp * fade * rng.Range(0.6, 1.0), rng.Range(-0.6, 0.6)});
    }
}

void PlayChord(Buffer& out, Voice voice, double start, std::initializer_list<int> midis, double length, double amp) {
    double pan = -0.3;
    for (int midi : midis) {
        voice(out, {start, MidiToHz(midi), length, amp, pan});
        pan += 0.6 / static_cast<double>(midis.size());
    }
}

// ---------------------------------------------------------------------------------------------
// Reverb (a compact version of the classic comb + all-pass design)

class CombFilter {
public:
    explicit CombFilter(std::size_t size) : buffer_(size) {}
    double Process(double in, double feedback, double damp) {
        const double out = buffer_[pos_];
        store_ = out * (1.0 - damp) + store_ * damp;
        buffer_[pos_] = in + store_ * feedback;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<double> buffer_;
    std::size_t pos_ = 0;
    double store_ = 0;
};

class AllPassFilter {
public:
    explicit AllPassFilter(std::size_t size) : buffer_(size) {}
    double Process(double in) {
        const double delayed = buffer_[pos_];
        buffer_[pos_] = in + delayed * 0.5;
        pos_ = (pos_ + 1) % buffer_.size();
        return delayed - in;
    }

private:
    std::vector<double> buffer_;
    std::size_t pos_ = 0;
};

class Reverb {
public:
    explicit Reverb(std::size_t spread) {
        for (std::size_t size : {1116u, 1188u, 1277u, 1356u, 1422u, 1491u}) {
            combs_.emplace_back(size + spread);
        }
        for (std::size_t size : {556u, 441u, 341u}) {
            allPasses_.emplace_back(size + spread);
        }
    }
    double Process(double in, double room) {
        double out = 0;
        for (CombFilter& comb : combs_) {
            out += comb.Process(in, room, 0.3);
        }
        for (AllPassFilter& allPass : allPasses_) {
            out = allPass.Process(out);
        }
        return out / static_cast<double>(combs_.size());
    }

private:
    std::vector<CombFilter> combs_;
    std::vector<AllPassFilter> allPasses_;
};

// A looping buffer is run through the reverb twice and only the second pass kept, so the reverb's
// state at the loop start already holds the tail of the loop's end.
void ApplyReverb(Buffer& buffer, double wet, double room) {
    Reverb left(0);
    Reverb right(23);
    const std::vector<float> dryLeft = buffer.Left();
    const std::vector<float> dryRight = buffer.Right();
    const int passes = buffer.Loops() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < buffer.Size(); ++i) {
            const double in = 0.5 * (dryLeft[i] + dryRight[i]);
            const double l = left.Process(in, room);
            const double r = right.Process(in, room);
            if (pass == passes - 1) {
                buffer.Left()[i] = static_cast<float>(dryLeft[i] + wet * l);
                buffer.Right()[i] = static_cast<float>(dryRight[i] + wet * r);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Music notation: note names ("F#4"), chord symbols ("Bbmaj7") and melody strings ("C5/2 r/1").

int ParseNoteName(std::string_view text) {
    static constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        Fail("bad note name '" + std::string(text) + "'");
    }
    int semitone = kSemitones[static_cast<std::size_t>(text[0] - 'A')];
    std::size_t pos = 1;
    if (text[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (text[pos] == 'b') {
        --semitone;
        ++pos;
    }
    const int octave = std::stoi(std::string(text.substr(pos)));
    return 12 * (octave + 1) + semitone;
}

struct Chord {
    int root = 0;  // pitch class, 0 = C
    std::vector<int> intervals;
};

Chord ParseChord(std::string_view symbol) {
    struct Quality {
        std::string_view suffix;
        std::vector<int> intervals;
    };
    static const std::array<Quality, 8> kQualities{{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}},
    }};
    std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    const int root = ParseNoteName(std::string(symbol.substr(0, rootLength)) + "4") % 12;
    const std::string_view suffix = symbol.substr(rootLength);
    for (const Quality& quality : kQualities) {
        if (quality.suffix == suffix) {
            return {root, quality.intervals};
        }
    }
    Fail("unknown chord '" + std::string(symbol) + "'");
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

struct MelodyNote {
    double beat;   // onset, in beats from the start
    int midi;      // -1 for a rest
    double beats;  // length
};

std::vector<MelodyNote> ParseMelody(std::string_view text) {
    std::vector<MelodyNote> notes;
    double beat = 0;
    for (const std::string& word : Words(text)) {
        const std::size_t slash = word.find('/');
        if (slash == std::string::npos) {
            Fail("melody word without a length: '" + word + "'");
        }
        const std::string pitch = word.substr(0, slash);
        const double beats = std::stod(word.substr(slash + 1));
        notes.push_back({beat, pitch == "r" ? -1 : ParseNoteName(pitch), beats});
        beat += beats;
    }
    return notes;
}

// The chord's tones as MIDI notes, each placed in the octave starting at `lowest`.
std::vector<int> Voicing(const Chord& chord, int lowest) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int pitch = chord.root + interval;
        pitch = lowest + ((pitch - lowest) % 12 + 12) % 12;
        notes.push_back(pitch);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// ---------------------------------------------------------------------------------------------
// Songs: one chord per bar, and helpers that lay parts over the chords.

class Song {
public:
    Song(double bpm, int beatsPerBar, std::string_view chords, std::uint64_t seed)
        : bpm_(bpm), beatsPerBar_(beatsPerBar), rng_(seed) {
        for (const std::string& symbol : Words(chords)) {
            chords_.push_back(ParseChord(symbol));
        }
    }

    double BeatSeconds() const { return 60.0 / bpm_; }
    int Bars() const { return static_cast<int>(chords_.size()); }
    int BeatsPerBar() const { return beatsPerBar_; }
    double Beats() const { return static_cast<double>(Bars() * beatsPerBar_); }
    double Seconds() const { return Beats() * BeatSeconds(); }
    const Chord& ChordAt(int bar) const { return chords_[static_cast<std::size_t>(bar)]; }

    // A slightly human onset time (a few ms early or late) for a beat position.
    double Humanize(double beat) { return beat * BeatSeconds() + rng_.Range(-0.006, 0.006); }
    double Velocity(double amp) { return amp * rng_.Range(0.85, 1.0); }

    void Melody(Buffer& out, std::string_view text, Voice voice, double amp, double pan) {
        const std::vector<MelodyNote> notes = ParseMelody(text);
        const double total = notes.empty() ? 0.0 : notes.back().beat + notes.back().beats;
        if (std::abs(total - Beats()) > 1e-9) {
            Fail("melody lasts " + std::to_string(total) + " beats, the song " + std::to_string(Beats()));
        }
        for (const MelodyNote& note : notes) {
            if (note.midi >= 0) {
                voice(out, {Humanize(note.beat), MidiToHz(note.midi), note.beats * BeatSeconds() * 0.95, Velocity(amp), pan});
            }
        }
    }

    // Sustained chords, one per bar, voiced close together from G3 up.
    void Pads(Buffer& out, Voice voice, double amp) {
        for (int bar = 0; bar < Bars(); ++bar) {
            double pan = -0.4;
            for (int midi : Voicing(ChordAt(bar), 55)) {
                voice(out, {bar * beatsPerBar_ * BeatSeconds(), MidiToHz(midi), beatsPerBar_ * BeatSeconds(), amp, pan});
                pan += 0.8 / 3.0;
            }
        }
    }

    // Chord hits on the given beats of every bar (comping).
    void Comp(Buffer& out, Voice voice, const std::vector<double>& beats, double length, int lowest, double amp) {
        for (int bar = 0; bar < Bars(); ++bar) {
            for (double beat : beats) {
                const double onset = Humanize(bar * beatsPerBar_ + beat);
                for (int midi : Voicing(ChordAt(bar), lowest)) {
                    voice(out, {onset + rng_.Range(0.0, 0.012), MidiToHz(midi), length * BeatSeconds(), Velocity(amp), 0.2});
                }
            }
        }
    }

    // The bar's root in the octave from E1 up (plus `octave` octaves), on the given beats.
    void Bassline(Buffer& out, Voice voice, const std::vector<double>& beats, double length, int octave, double amp) {
        for (int bar = 0; bar < Bars(); ++bar) {
            const int root = 28 + ((ChordAt(bar).root - 4) % 12 + 12) % 12 + 12 * octave;
            for (double beat : beats) {
                voice(out, {Humanize(bar * beatsPerBar_ + beat), MidiToHz(root), length * BeatSeconds(), Velocity(amp), 0.0});
            }
        }
    }

    // Broken chords: `pattern` indexes the chord's tones stacked upward from `lowest` over two
    // octaves, one index per `step` beats, restarting every bar.
    void Arpeggio(Buffer& out, Voice voice, const std::vector<int>& pattern, double step, int lowest, double amp, double pan) {
        for (int bar = 0; bar < Bars(); ++bar) {
            std::vector<int> tones = Voicing(ChordAt(bar), lowest);
            const std::size_t base = tones.size();
            for (std::size_t i = 0; i < base; ++i) {
                tones.push_back(tones[i] + 12);
            }
            const int steps = static_cast<int>(std::lround(beatsPerBar_ / step));
            for (int s = 0; s < steps; ++s) {
                const int index = pattern[static_cast<std::size_t>(s) % pattern.size()];
                if (index < 0) {
                    continue;
                }
                const int midi = tones[static_cast<std::size_t>(index) % tones.size()];
                voice(out, {Humanize(bar * beatsPerBar_ + s * step), MidiToHz(midi), step * BeatSeconds(), Velocity(amp), pan});
            }
        }
    }

    // A drum voice on the given beats of every bar.
    void Drum(Buffer& out, Voice voice, const std::vector<double>& beats, double amp) {
        for (int bar = 0; bar < Bars(); ++bar) {
            for (double beat : beats) {
                voice(out, {Humanize(bar * beatsPerBar_ + beat), 0, 0, Velocity(amp), 0.1});
            }
        }
    }

private:
    double bpm_;
    int beatsPerBar_;
    std::vector<Chord> chords_;
    Rng rng_;
};

// ---------------------------------------------------------------------------------------------
// Music

Buffer Lnx() {
    // Lullaby in 3/4: music-box melody over a warm pad, a harp-like pluck on beats two and three.
    Song song(90, 3, "F Dm Bb C F Am Bb C Dm Am Bb F Gm C F C", 1);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "C5/2 A4/1  D5/2 A4/1  Bb4/1 D5/1 C5/1  G4/3 "
                "C5/2 A4/1  E5/2 C5/1  D5/1 C5/1 Bb4/1  G4/3 "
                "F5/2 D5/1  E5/2 C5/1  D5/1 Bb4/1 D5/1  C5/2 A4/1 "
                "D5/1 Bb4/1 G4/1  C5/1 Bb4/1 E4/1  F4/3  G4/1 A4/1 Bb4/1",
                MusicBox, 0.5, 0.1);
    song.Pads(out, Pad, 0.09);
    song.Bassline(out, Bass, {0}, 2.5, 1, 0.32);
    song.Arpeggio(out, Pluck, {-1, 1, 2}, 1.0, 60, 0.16, -0.3);
    ApplyReverb(out, 0.35, 0.86);
    return out;
}

Buffer Sputnik() {
    // Dreamy and spacious: bell melody, rippling bell arpeggios, wide pads.
    Song song(80, 4, "Dmaj7 Bm7 Gmaj7 A Dmaj7 F#m7 Gmaj7 Asus4 Em7 A", 2);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "F#5/1.5 E5/0.5 A5/2  F#5/4  D5/1 E5/1 F#5/2  E5/4 "
                "F#5/1.5 E5/0.5 A5/2  C#6/2 A5/2  B5/1 A5/1 F#5/2  E5/2 D5/1 E5/1 "
                "G5/2 F#5/1 E5/1  C#5/2 r/2",
                Bell, 0.3, 0.0);
    song.Pads(out, Pad, 0.1);
    song.Arpeggio(out, MusicBox, {0, 2, 4, 2, 1, 3, 5, 3}, 0.5, 62, 0.13, 0.45);
    song.Bassline(out, Bass, {0, 2.5}, 1.5, 1, 0.28);
    ApplyReverb(out, 0.45, 0.88);
    return out;
}

Buffer Trech2() {
    // Acoustic and easy-going: finger-picked strings under a breathy flute.
    Song song(100, 4, "G Em C D G Bm C D Em C Am7 D7", 3);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "B4/1 D5/1 G5/2  E5/3 D5/1  C5/1 E5/1 G5/1 E5/1  D5/3 r/1 "
                "B4/1 D5/1 G5/1.5 A5/0.5  F#5/3 D5/1  E5/1 G5/1 E5/1 C5/1  D5/2 A4/2 "
                "B4/1.5 C5/0.5 D5/1 E5/1  G5/2 E5/2  C5/1 B4/1 A4/1 C5/1  A4/2 F#4/1 A4/1",
                Flute, 0.22, 0.15);
    song.Arpeggio(out, Pluck, {0, 2, 1, 3, 2, 4, 3, 1}, 0.5, 52, 0.22, -0.25);
    song.Bassline(out, Pluck, {0, 2}, 2.0, 1, 0.35);
    song.Pads(out, Pad, 0.05);
    ApplyReverb(out, 0.28, 0.84);
    return out;
}

Buffer Brning() {
    // Warm and a little brighter: electric-piano comping, soft kick and shaker.
    Song song(92, 4, "Am7 Fmaj7 C G Am7 Fmaj7 C E7 Dm7 Fmaj7 Am7 G", 4);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "E5/1 G5/1 A5/2  C6/1.5 A5/0.5 G5/2  E5/1 G5/1 C6/1 G5/1  D5/3 r/1 "
                "E5/1 G5/1 A5/1.5 B5/0.5  C6/2 A5/2  G5/1 E5/1 G5/1 C5/1  B4/2 G#4/2 "
                "A4/1 C5/1 F5/2  E5/2 C5/2  A4/1 C5/1 E5/1 G5/1  D5/2 B4/2",
                Bell, 0.22, 0.2);
    song.Comp(out, EPiano, {0, 1.5, 3}, 1.2, 57, 0.16);
    song.Bassline(out, Bass, {0, 2, 3.5}, 1.2, 1, 0.34);
    song.Drum(out, Kick, {0, 2}, 0.4);
    song.Drum(out, Shaker, {0.5, 1.5, 2.5, 3.5}, 0.08);
    ApplyReverb(out, 0.25, 0.82);
    return out;
}

Buffer Cold14() {
    // Cool and airy: slow flute over broad pads, a harp rising through each chord.
    Song song(68, 4, "Em7 Cmaj7 G D Em7 Cmaj7 Am7 B7", 5);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "B4/2 E5/2  G5/3 F#5/1  D5/2 B4/2  A4/4 "
                "B4/2 E5/1 F#5/1  G5/2 B5/2  A5/2 G5/1 E5/1  F#5/3 D#5/1",
                Flute, 0.22, -0.1);
    song.Pads(out, Pad, 0.12);
    song.Arpeggio(out, Pluck, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 52, 0.14, 0.35);
    song.Bassline(out, Bass, {0}, 3.5, 1, 0.3);
    ApplyReverb(out, 0.5, 0.9);
    return out;
}

Buffer Gerych13() {
    // Playful: bouncing marimba melody, plucked bass, light kick and shaker.
    Song song(112, 4, "C Am F G C Em F G Am Em F C Dm7 G7", 6);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "E5/0.5 G5/0.5 C6/0.5 G5/0.5 E5/1 C5/1  A4/0.5 C5/0.5 E5/0.5 A5/0.5 G5/2 "
                "F5/0.5 E5/0.5 D5/0.5 C5/0.5 A4/1 C5/1  D5/1 B4/1 G4/2 "
                "E5/0.5 G5/0.5 C6/0.5 G5/0.5 E5/1 G5/1  B5/1 G5/1 E5/2 "
                "A5/0.5 G5/0.5 F5/0.5 E5/0.5 D5/1 C5/1  D5/3 r/1 "
                "C5/0.5 E5/0.5 A5/1 G5/1 E5/1  G5/0.5 E5/0.5 B4/1 E5/2  F5/1 A5/1 C6/1 A5/1  G5/2 E5/2 "
                "F5/0.5 E5/0.5 D5/0.5 C5/0.5 D5/1 F5/1  G5/1 F5/1 D5/1 B4/1",
                Marimba, 0.42, 0.1);
    song.Comp(out, Marimba, {1, 3}, 0.5, 55, 0.09);
    song.Bassline(out, Pluck, {0, 1.5, 2, 3}, 0.5, 1, 0.32);
    song.Drum(out, Kick, {0, 2}, 0.35);
    song.Drum(out, Shaker, {0.5, 1, 1.5, 2.5, 3, 3.5}, 0.07);
    song.Pads(out, Pad, 0.04);
    ApplyReverb(out, 0.22, 0.8);
    return out;
}

Buffer Znch() {
    // Calm piano: rolling left hand and a simple singing right hand.
    Song song(76, 4, "Bb Gm7 Ebmaj7 F Bb Dm7 Ebmaj7 Cm7 Gm7 F", 7);
    Buffer out(song.Seconds(), true);
    song.Melody(out,
                "D5/2 F5/1 D5/1  Bb4/2 C5/1 D5/1  Eb5/2 G5/2  F5/2 C5/2 "
                "D5/1 F5/1 Bb5/2  A5/2 F5/2  G5/1 F5/1 Eb5/1 D5/1  Eb5/2 C5/2 "
                "D5/1 Bb4/1 G4/1 Bb4/1  C5/2 A4/1 C5/1",
                Piano, 0.42, 0.1);
    song.Arpeggio(out, Piano, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 46, 0.18, -0.2);
    song.Pads(out, Pad, 0.035);
    ApplyReverb(out, 0.3, 0.86);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Effects

// `seconds` covers the sound itself; the extra room lets its reverb ring out before TrimTail cuts
// the silence.
Buffer EffectBuffer(double seconds) { return Buffer(seconds + 2.0, false); }

Buffer Click() {
    Buffer out = EffectBuffer(0.12);
    Blip(out, 0.0, 1320, 0.85, 0.05, 0.8);
    Blip(out, 0.0, 660, 0.9, 0.06, 0.4);
    return out;
}

Buffer Toggle() {
    Buffer out = EffectBuffer(0.25);
    Blip(out, 0.0, MidiToHz(84), 1.0, 0.07, 0.7);   // C6
    Blip(out, 0.06, MidiToHz(91), 1.0, 0.12, 0.7);  // G6
    return out;
}

Buffer Pop() {
    Buffer out = EffectBuffer(0.15);
    Blip(out, 0.0, 420, 2.8, 0.08, 0.9);
    return out;
}

Buffer PanelOpen() {
    Buffer out = EffectBuffer(0.7);
    Whoosh(out, 0.0, 0.28, 450, 3200, 0.7);
    Ting(out, {0.16, MidiToHz(91), 0, 0.25, 0});
    ApplyReverb(out, 0.2, 0.7);
    return out;
}

Buffer PanelClose() {
    Buffer out = EffectBuffer(0.5);
    Whoosh(out, 0.0, 0.22, 2800, 380, 0.65);
    ApplyReverb(out, 0.15, 0.7);
    return out;
}

Buffer Coin() {
    Buffer out = EffectBuffer(1.0);
    CoinDing(out, 0.0, 0.8);
    ApplyReverb(out, 0.15, 0.75);
    return out;
}

Buffer Coins() {
    // A shower of small coins landing, closed by one proper coin ding.
    static constexpr std::array<int, 4> kNotes{88, 92, 95, 100};  // E6 G#6 B6 E7
    Buffer out = EffectBuffer(1.8);
    Rng rng(11);
    for (int i = 0; i < 9; ++i) {
        const double when = 0.07 * i + rng.Range(0.0, 0.03);
        Ting(out, {when, MidiToHz(kNotes[static_cast<std::size_t>(rng.Index(kNotes.size()))]), 0, rng.Range(0.25, 0.4), 0});
    }
    CoinDing(out, 0.68, 0.7);
    ApplyReverb(out, 0.2, 0.78);
    return out;
}

Buffer Purchase() {
    // Register "cha" (a short bright clack) then a "ching" of bells.
    Buffer out = EffectBuffer(1.6);
    Whoosh(out, 0.0, 0.06, 2500, 5000, 0.6);
    PlayChord(out, Ting, 0.07, {88, 92, 95}, 0, 0.35);
    PlayChord(out, Bell, 0.07, {76, 83}, 0, 0.2);
    Sparkles(out, 0.12, 0.4, 5, 0.12, 12);
    ApplyReverb(out, 0.25, 0.8);
    return out;
}

Buffer StatUp() {
    Buffer out = EffectBuffer(1.2);
    const std::array<int, 3> notes{84, 88, 91};  // C6 E6 G6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Marimba(out, {0.07 * static_cast<double>(i), MidiToHz(notes[i]), 0, 0.5, 0});
    }
    Ting(out, {0.14, MidiToHz(96), 0, 0.18, 0});
    ApplyReverb(out, 0.2, 0.78);
    return out;
}

Buffer StatDown() {
    // Soft and unalarming: a low bonk and a smaller, lower echo of it.
    Buffer out = EffectBuffer(0.7);
    Bonk(out, 0.0, 330, 0.9);
    Bonk(out, 0.14, 247, 0.55);
    ApplyReverb(out, 0.12, 0.7);
    return out;
}

Buffer LevelComplete() {
    // Rising C-major fanfare into a held chord that sparkles.
    Buffer out = EffectBuffer(3.4);
    const std::array<int, 4> run{72, 76, 79, 84};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double when = 0.12 * static_cast<double>(i);
        EPiano(out, {when, MidiToHz(run[i]), 0.15, 0.45, 0});
        Bell(out, {when, MidiToHz(run[i] + 12), 0, 0.12, 0});
    }
    PlayChord(out, EPiano, 0.5, {72, 76, 79, 84}, 1.2, 0.3);
    PlayChord(out, Pad, 0.45, {60, 67, 72, 76}, 1.0, 0.25);
    Bass(out, {0.5, MidiToHz(48), 1.0, 0.4, 0});
    Whoosh(out, 0.35, 0.6, 1500, 7000, 0.25);
    Sparkles(out, 0.5, 1.6, 16, 0.22, 13);
    ApplyReverb(out, 0.35, 0.84);
    return out;
}

Buffer Reward() {
    // Harp glissando up the pentatonic scale, landing on a bell chord.
    static constexpr std::array<int, 11> kGliss{72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    Buffer out = EffectBuffer(2.6);
    for (std::size_t i = 0; i < kGliss.size(); ++i) {
        Pluck(out, {0.045 * static_cast<double>(i), MidiToHz(kGliss[i]), 0, 0.3, 0});
    }
    PlayChord(out, Bell, 0.52, {84, 88, 91}, 0, 0.22);
    PlayChord(out, Pad, 0.45, {60, 64, 67, 72}, 0.8, 0.22);
    Sparkles(out, 0.55, 1.0, 8, 0.16, 14);
    ApplyReverb(out, 0.35, 0.84);
    return out;
}

Buffer Success() {
    // "Ta-da": a short F-major chord resolving to a ringing C major.
    Buffer out = EffectBuffer(2.2);
    PlayChord(out, EPiano, 0.0, {77, 81, 84}, 0.14, 0.3);
    PlayChord(out, EPiano, 0.18, {72, 76, 79, 84}, 0.9, 0.32);
    PlayChord(out, Bell, 0.18, {84, 88, 91}, 0, 0.12);
    Bass(out, {0.18, MidiToHz(48), 0.8, 0.35, 0});
    Sparkles(out, 0.25, 0.8, 7, 0.14, 15);
    ApplyReverb(out, 0.3, 0.82);
    return out;
}

Buffer GameOver() {
    // Gentle descending phrase settling on A minor: sad, never harsh.
    Buffer out = EffectBuffer(3.4);
    const std::array<int, 3> fall{64, 62, 60};  // E4 D4 C4
    for (std::size_t i = 0; i < fall.size(); ++i) {
        EPiano(out, {0.35 * static_cast<double>(i), MidiToHz(fall[i]), 0.3, 0.45, 0});
    }
    PlayChord(out, EPiano, 1.05, {57, 60, 64}, 1.3, 0.35);
    PlayChord(out, Pad, 1.0, {57, 64}, 1.2, 0.2);
    Bass(out, {1.05, MidiToHz(45), 1.2, 0.35, 0});
    ApplyReverb(out, 0.35, 0.85);
    return out;
}

Buffer Upgrade() {
    // A magical rise: sweeping air, climbing bells, a full chord and sparkles.
    Buffer out = EffectBuffer(3.2);
    Whoosh(out, 0.0, 0.9, 300, 6500, 0.4);
    const std::array<int, 8> climb{67, 72, 76, 79, 84, 88, 91, 96};
    for (std::size_t i = 0; i < climb.size(); ++i) {
        MusicBox(out, {0.09 * static_cast<double>(i), MidiToHz(climb[i]), 0, 0.3, 0});
    }
    PlayChord(out, EPiano, 0.78, {72, 76, 79, 84}, 1.0, 0.26);
    PlayChord(out, Pad, 0.7, {60, 67, 76}, 1.0, 0.22);
    Sparkles(out, 0.8, 1.4, 14, 0.2, 16);
    ApplyReverb(out, 0.38, 0.85);
    return out;
}

Buffer Sparkle() {
    Buffer out = EffectBuffer(1.8);
    Sparkles(out, 0.0, 0.8, 12, 0.35, 17);
    Whoosh(out, 0.0, 0.5, 3000, 7000, 0.12);
    ApplyReverb(out, 0.4, 0.84);
    return out;
}

Buffer Denied() {
    // Not enough money or a locked item: two soft low blips on one pitch.
    Buffer out = EffectBuffer(0.45);
    Blip(out, 0.0, 233, 0.97, 0.09, 0.8);
    Blip(out, 0.13, 233, 0.95, 0.11, 0.8);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Output

struct SoundDefinition {
    std::string_view name;
    bool music;
    std::string_view description;
    Buffer (*render)();
};

// The names are the ones the game plays; "lnx" is the main theme and the six tracks after it are the
// random-music playlist.
const std::array<SoundDefinition, 24> kSounds{{
    {"lnx", true, "Main theme: a gentle music-box lullaby in 3/4 over a warm pad.", Lnx},
    {"sputnik", true, "Dreamy, spacious bells and pads in D major.", Sputnik},
    {"trech_2", true, "Easy-going finger-picked strings with a breathy flute.", Trech2},
    {"brning", true, "Warm electric-piano groove with a soft kick and shaker.", Brning},
    {"cold_14", true, "Cool and airy: slow flute over broad pads in E minor.", Cold14},
    {"gerych_13", true, "Playful bouncing marimba in C major.", Gerych13},
    {"znch", true, "Calm piano with a rolling left hand in B-flat.", Znch},
    {"click", false, "Short soft tick for any button tap.", Click},
    {"toggle", false, "Two rising blips for a settings switch.", Toggle},
    {"pop", false, "Bubbly pop for selecting an item or a list cell.", Pop},
    {"panel_open", false, "Soft upward whoosh with a small chime as a window opens.", PanelOpen},
    {"panel_close", false, "Soft downward whoosh as a window closes.", PanelClose},
    {"coin", false, "Single two-step coin ding for a money gain.", Coin},
    {"coins", false, "Shower of small coins ending in a ding, for a coin burst or a big payout.", Coins},
    {"purchase", false, "Register clack and bell chord when an item is bought.", Purchase},
    {"stat_up", false, "Quick rising marimba arpeggio when a stat bar grows.", StatUp},
    {"stat_down", false, "Soft low bonk when a stat bar shrinks.", StatDown},
    {"level_complete", false, "Sparkly rising fanfare at the end of a day.", LevelComplete},
    {"reward", false, "Harp glissando onto a bell chord when a reward is granted.", Reward},
    {"success", false, "Short ta-da chord, e.g. when the baby's name is confirmed.", Success},
    {"game_over", false, "Gentle descending phrase settling on a minor chord.", GameOver},
    {"upgrade", false, "Magical rising sweep with bells and sparkles for a room upgrade.", Upgrade},
    {"sparkle", false, "Shimmer of high pings when an outfit or item changes.", Sparkle},
    {"denied", false, "Two soft low blips when something is locked or too expensive.", Denied},
}};

// Scales to a loudness target, but never past the peak ceiling.
void Normalize(Buffer& buffer, double rmsDb, double peakDb) {
    double peak = 0;
    double sumSquares = 0;
    for (const auto* channel : {&buffer.Left(), &buffer.Right()}) {
        for (float s : *channel) {
            peak = std::max(peak, static_cast<double>(std::abs(s)));
            sumSquares += static_cast<double>(s) * s;
        }
    }
    if (peak <= 0) {
        Fail("silent sound");
    }
    const double rms = std::sqrt(sumSquares / (2.0 * static_cast<double>(buffer.Size())));
    const double gain = std::min(std::pow(10.0, rmsDb / 20.0) / rms, std::pow(10.0, peakDb / 20.0) / peak);
    for (auto* channel : {&buffer.Left(), &buffer.Right()}) {
        for (float& s : *channel) {
            s = static_cast<float>(s * gain);
        }
    }
}

// Effects are played centred, so they are stored mono: both channels get the centre signal at
// full level (a centred source sits at -3 dB in each channel of the equal-power pan).
void FoldToMono(Buffer& buffer) {
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        const auto mono = static_cast<float>(0.5 * (buffer.Left()[i] + buffer.Right()[i]) * std::numbers::sqrt2);
        buffer.Left()[i] = mono;
        buffer.Right()[i] = mono;
    }
}

// Cuts an effect's silent tail (below -54 dB of its peak) and fades out its last 80 ms.
void TrimTail(Buffer& buffer) {
    float peak = 0;
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        peak = std::max({peak, std::abs(buffer.Left()[i]), std::abs(buffer.Right()[i])});
    }
    std::size_t end = buffer.Size();
    while (end > 0 && std::max(std::abs(buffer.Left()[end - 1]), std::abs(buffer.Right()[end - 1])) < peak * 0.002f) {
        --end;
    }
    buffer.Truncate(end);
    const std::size_t fade = std::min<std::size_t>(end, kRate * 8 / 100);
    for (std::size_t i = 0; i < fade; ++i) {
        const auto gain = static_cast<float>(i) / static_cast<float>(fade);
        buffer.Left()[end - 1 - i] *= gain;
        buffer.Right()[end - 1 - i] *= gain;
    }
}

void WriteLe(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// 16-bit PCM with triangular dither; a mono file takes the left channel.
void WriteWav(const std::string& path, const Buffer& buffer, int channels) {
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        Fail("cannot write " + path);
    }
    const auto frames = static_cast<std::uint32_t>(buffer.Size());
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2u;
    file.write("RIFF", 4);
    WriteLe(file, 36u + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    WriteLe(file, 16, 4);
    WriteLe(file, 1, 2);  // PCM
    WriteLe(file, static_cast<std::uint32_t>(channels), 2);
    WriteLe(file, kRate, 4);
    WriteLe(file, static_cast<std::uint32_t>(kRate * channels * 2), 4);
    WriteLe(file, static_cast<std::uint32_t>(channels * 2), 2);
    WriteLe(file, 16, 2);
    file.write("data", 4);
    WriteLe(file, dataBytes, 4);
    Rng dither(99);
    auto put = [&](double sample) {
        const double value = sample * 32767.0 + dither.Uniform() - dither.Uniform();
        const auto quantized = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768l, 32767l));
        WriteLe(file, static_cast<std::uint16_t>(quantized), 2);
    };
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        if (channels == 1) {
            put(buffer.Left()[i]);
        } else {
            put(buffer.Left()[i]);
            put(buffer.Right()[i]);
        }
    }
}

void WriteCatalogue(const std::string& path, const std::vector<double>& seconds) {
    std::ofstream file(path);
    if (!file) {
        Fail("cannot write " + path);
    }
    auto writeGroup = [&](bool music) {
        bool first = true;
        for (std::size_t i = 0; i < kSounds.size(); ++i) {
            const SoundDefinition& sound = kSounds[i];
            if (sound.music != music) {
                continue;
            }
            char length[32];
            std::snprintf(length, sizeof length, "%.2f", seconds[i]);
            file << (first ? "\n" : ",\n") << "    {\"name\": \"" << sound.name << "\", \"file\": \"" << sound.name
                 << ".ogg\", \"loop\": " << (music ? "true" : "false") << ", \"seconds\": " << length
                 << ", \"description\": \"" << sound.description << "\"}";
            first = false;
        }
    };
    file << "{\n  \"music\": [";
    writeGroup(true);
    file << "\n  ],\n  \"effects\": [";
    writeGroup(false);
    file << "\n  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: soundgen OUT_DIR [NAME...]\n";
        return 2;
    }
    const std::string outDir = argv[1];
    const std::vector<std::string> only(argv + 2, argv + argc);  // render just these, for quick tries
    std::vector<double> seconds;
    for (const SoundDefinition& sound : kSounds) {
        if (!only.empty() && std::find(only.begin(), only.end(), sound.name) == only.end()) {
            seconds.push_back(0);
            continue;
        }
        Buffer buffer = sound.render();
        if (sound.music) {
            Normalize(buffer, -18.0, -1.5);
        } else {
            FoldToMono(buffer);
            TrimTail(buffer);
            Normalize(buffer, -14.0, -3.0);
        }
        seconds.push_back(buffer.Seconds());
        WriteWav(outDir + "/" + std::string(sound.name) + ".wav", buffer, sound.music ? 2 : 1);
        std::cout << sound.name << ' ' << buffer.Seconds() << " s\n";
    }
    if (only.empty()) {
        WriteCatalogue(outDir + "/sounds.json", seconds);
    }
    return 0;
}
