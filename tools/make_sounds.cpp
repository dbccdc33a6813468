// Synthesises the game's seven sound effects into the program's folder:
//   make_sounds PROGRAM_FOLDER
// Kocka.wav (dice rattle), Step.wav (a token's step), Lucky.wav (a card),
// borton.wav (the jail door), Vonat.wav (train whistle), Viz.wav (water
// splash), Ado.wav (cash register). Mono, 16 bits, 22 050 Hz. Every random
// number comes from a generator with a fixed seed, so the files come out the
// same at every build.

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small generator of our own: the standard library's distributions may
// differ between library versions, this never does.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    // Uniform in [-1, 1).
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 2147483648.0 - 1.0;
    }
    // Uniform in [low, high).
    double between(double low, double high) { return low + (next() + 1.0) / 2.0 * (high - low); }

private:
    std::uint32_t m_state;
};

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * Rate)), 0.0);
}

// A decaying partial: sin(2 pi f t + phase) e^(-t / tau), starting at `start`.
void addPartial(Samples& out, double start, double freq, double amp, double tau,
                double phase = 0.0) {
    // A partial past what the rate can carry would fold back as a false tone.
    if (freq > 0.45 * Rate) return;
    const std::size_t first = static_cast<std::size_t>(std::lround(start * Rate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / Rate;
        const double env = std::exp(-t / tau);
        if (env < 1e-5) break;
        out[i] += amp * env * std::sin(2 * Pi * freq * t + phase);
    }
}

// A resonant band-pass filter (a two-pole resonator of the usual cookbook
// form), for noise that rings at one pitch.
class BandPass {
public:
    BandPass(double freq, double q) {
        const double w = 2 * Pi * freq / Rate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// A burst of filtered noise: a sharp start and an exponential decay.
void addNoiseBurst(Samples& out, Noise& noise, double start, double amp, double tau, double freq,
                   double q) {
    BandPass filter(freq, q);
    const std::size_t first = static_cast<std::size_t>(std::lround(start * Rate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / Rate;
        const double env = std::exp(-t / tau);
        if (env < 1e-5) break;
        out[i] += amp * env * filter(noise.next());
    }
}

// Makes a sound fit to play: no DC offset, short fades at both ends so that
// nothing clicks, and its loudest sample at `peak` of full scale.
void finish(Samples& s, double peak, double fadeIn = 0.002, double fadeOut = 0.015) {
    // A gentle high-pass (about 20 Hz) and then the mean taken away.
    double previousIn = 0, previousOut = 0;
    const double r = std::exp(-2 * Pi * 20.0 / Rate);
    for (double& x : s) {
        const double y = x - previousIn + r * previousOut;
        previousIn = x;
        previousOut = y;
        x = y;
    }
    const std::size_t in = static_cast<std::size_t>(fadeIn * Rate);
    const std::size_t out = static_cast<std::size_t>(fadeOut * Rate);
    double mean = 0;
    for (double x : s)
        mean += x;
    mean /= double(s.size());
    for (double& x : s)
        x -= mean;
    // Raised-cosine fades; the very first and last samples are silent.
    for (std::size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(in));
    for (std::size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(out));
    double loudest = 0;
    for (double x : s)
        loudest = std::max(loudest, std::abs(x));
    if (loudest > 0)
        for (double& x : s)
            x *= peak / loudest;
}

// Dice shaken and rolled: a few hard plastic clicks, each ringing briefly.
Samples kocka() {
    Samples s = silence(0.30);
    Noise noise(0x4B6F636B); // "Kock"
    const double times[] = {0.000, 0.038, 0.071, 0.118, 0.176};
    const double amps[] = {1.0, 0.75, 0.9, 0.55, 0.35};
    for (int c = 0; c < 5; ++c) {
        const double t = times[c], a = amps[c];
        addNoiseBurst(s, noise, t, 0.9 * a, 0.0025, 3200, 0.9);
        addPartial(s, t, 1900 * noise.between(0.94, 1.06), 0.45 * a, 0.010, noise.between(0, Pi));
        addPartial(s, t, 3050 * noise.between(0.94, 1.06), 0.30 * a, 0.007, noise.between(0, Pi));
        addPartial(s, t, 4700 * noise.between(0.94, 1.06), 0.18 * a, 0.005, noise.between(0, Pi));
        addPartial(s, t, 650 * noise.between(0.9, 1.1), 0.25 * a, 0.012, noise.between(0, Pi));
    }
    finish(s, 0.70, 0.001);
    return s;
}

// A token set down on the next field: a soft, short wooden tick.
Samples step() {
    Samples s = silence(0.09);
    Noise noise(0x53746570); // "Step"
    addPartial(s, 0, 760, 0.6, 0.012);
    addPartial(s, 0, 1520, 0.2, 0.006, 0.5);
    addPartial(s, 0, 190, 0.35, 0.020);
    addNoiseBurst(s, noise, 0, 0.25, 0.003, 2200, 0.7);
    finish(s, 0.50, 0.0015, 0.012);
    return s;
}

// A small bell struck once: partials of a bell, the higher ones dying first.
void addBell(Samples& s, double start, double freq, double amp, double tau) {
    const double ratios[] = {1.0, 2.0, 3.0, 4.16, 5.43};
    const double amps[] = {1.0, 0.35, 0.14, 0.08, 0.04};
    const double taus[] = {1.0, 0.55, 0.35, 0.22, 0.15};
    for (int i = 0; i < 5; ++i)
        addPartial(s, start, freq * ratios[i], amp * amps[i], tau * taus[i], 0.3 * i);
}

// A card turned up: a bright chime, three notes of a major chord going up.
Samples lucky() {
    Samples s = silence(0.85);
    addBell(s, 0.00, 1318.5, 0.8, 0.28); // E6
    addBell(s, 0.09, 1661.2, 0.7, 0.28); // G#6
    addBell(s, 0.18, 1975.5, 0.8, 0.32); // B6
    addBell(s, 0.18, 2637.0, 0.2, 0.20); // E7, a shimmer on the last note
    finish(s, 0.60, 0.002, 0.06);
    return s;
}

// The jail door: a heavy iron clang with beating partials, then the lock.
Samples borton() {
    Samples s = silence(0.95);
    Noise noise(0x426F7274); // "Bort"
    // Bar-like partials, each as a slightly detuned pair so that it beats.
    const double ratios[] = {1.0, 2.32, 4.25, 5.40, 6.80, 8.93};
    const double amps[] = {0.55, 0.6, 0.45, 0.3, 0.22, 0.15};
    const double taus[] = {0.45, 0.38, 0.26, 0.2, 0.15, 0.1};
    const double base = 196;
    for (int i = 0; i < 6; ++i) {
        addPartial(s, 0, base * ratios[i], amps[i], taus[i], 0.7 * i);
        addPartial(s, 0, base * ratios[i] + 2.3, amps[i] * 0.6, taus[i], 1.3 * i);
    }
    addNoiseBurst(s, noise, 0, 1.6, 0.006, 2500, 0.6);
    addNoiseBurst(s, noise, 0, 0.8, 0.020, 600, 1.5);
    // The lock snaps shut.
    const double lock = 0.42;
    addNoiseBurst(s, noise, lock, 0.7, 0.004, 3400, 0.8);
    addPartial(s, lock, 1240, 0.22, 0.030);
    addPartial(s, lock, 2710, 0.14, 0.022, 1.0);
    addPartial(s, lock, 3930, 0.08, 0.015, 2.0);
    finish(s, 0.75, 0.001, 0.08);
    return s;
}

// A steam whistle: three pipes sounding a chord, each scooping up to its
// pitch, with the breath of the steam round them; a short toot, then a long.
void addWhistle(Samples& s, Noise& noise, double start, double length) {
    const double pipes[] = {587.3, 698.5, 880.0}; // D5, F5, A5
    const double attack = 0.06, release = 0.14;
    const std::size_t first = static_cast<std::size_t>(std::lround(start * Rate));
    const std::size_t count = static_cast<std::size_t>(std::lround(length * Rate));
    // The breath is noise narrowed twice round each pipe's pitch.
    std::vector<BandPass> breath, narrower;
    for (double f : pipes) {
        breath.emplace_back(f, 8);
        narrower.emplace_back(f, 8);
    }
    double phase[3] = {0, 1.1, 2.3};
    for (std::size_t n = 0; n < count && first + n < s.size(); ++n) {
        const double t = double(n) / Rate;
        double env = 1.0;
        if (t < attack) env = std::sin(0.5 * Pi * t / attack);
        if (t > length - release) env = std::max(0.0, (length - t) / release);
        // The pitch rises by a few per cent while the steam builds up.
        const double scoop = 1.0 - 0.035 * std::exp(-t / 0.05);
        const double vibrato = 1.0 + 0.002 * std::sin(2 * Pi * 5.5 * t);
        double x = 0;
        const double hiss = noise.next();
        for (int p = 0; p < 3; ++p) {
            phase[p] += 2 * Pi * pipes[p] * scoop * vibrato / Rate;
            x += 0.30 * std::sin(phase[p]) + 0.07 * std::sin(2 * phase[p]) +
                 0.025 * std::sin(3 * phase[p]);
            const auto i = static_cast<std::size_t>(p);
            x += 1.4 * narrower[i](breath[i](hiss));
        }
        s[first + n] += env * x;
    }
}

Samples vonat() {
    Samples s = silence(1.40);
    Noise noise(0x566F6E61); // "Vona"
    addWhistle(s, noise, 0.00, 0.34);
    addWhistle(s, noise, 0.46, 0.90);
    finish(s, 0.60, 0.003, 0.03);
    return s;
}

// Water: a splash of noise whose brightness falls away, and a few bubbles
// rising in pitch as they burst.
Samples viz() {
    Samples s = silence(0.70);
    Noise noise(0x56697A21); // "Viz!"
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Rate;
        const double env = (1 - std::exp(-t / 0.006)) * std::exp(-t / 0.13);
        // A low-pass whose corner slides from about 4 kHz down to 700 Hz.
        const double corner = 700 + 3300 * std::exp(-t / 0.07);
        low += (1 - std::exp(-2 * Pi * corner / Rate)) * (noise.next() - low);
        s[i] += 0.9 * env * low;
    }
    for (int b = 0; b < 7; ++b) {
        const double start = noise.between(0.03, 0.42);
        const double f0 = noise.between(480, 1300), amp = noise.between(0.10, 0.22);
        const std::size_t first = static_cast<std::size_t>(std::lround(start * Rate));
        double phase = 0;
        for (std::size_t i = first; i < s.size(); ++i) {
            const double t = double(i - first) / Rate;
            const double env = std::exp(-t / 0.022);
            if (env < 1e-4) break;
            phase += 2 * Pi * f0 * (1 + 0.9 * t / 0.05) / Rate;
            s[i] += amp * env * std::sin(phase);
        }
    }
    finish(s, 0.60, 0.002, 0.08);
    return s;
}

// The cash register: the drawer's mechanical clunk, then its bell.
Samples ado() {
    Samples s = silence(0.85);
    Noise noise(0x41646F21); // "Ado!"
    addNoiseBurst(s, noise, 0, 0.9, 0.008, 1800, 0.7);
    addPartial(s, 0, 140, 0.5, 0.030);
    addNoiseBurst(s, noise, 0.035, 0.5, 0.006, 2600, 0.9);
    addBell(s, 0.07, 2093.0, 0.9, 0.45); // C7
    addPartial(s, 0.07, 2093.0 * 2.76, 0.12, 0.12);
    finish(s, 0.65, 0.001, 0.08);
    return s;
}

QByteArray wave(const Samples& s) {
    QByteArray data;
    data.reserve(static_cast<qsizetype>(s.size() * 2));
    for (double x : s) {
        const auto v =
            static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0), -32767L, 32767L));
        char bytes[2];
        qToLittleEndian(v, bytes);
        data.append(bytes, 2);
    }
    QByteArray out;
    const auto u32 = [&out](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&out](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    u32(static_cast<std::uint32_t>(36 + data.size()));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    u32(Rate * 2); // bytes a second
    u16(2);        // bytes a sample frame
    u16(16);       // bits a sample
    out.append("data", 4);
    u32(static_cast<std::uint32_t>(data.size()));
    out.append(data);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds PROGRAM_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    struct Sound {
        const char* name;
        std::function<Samples()> make;
    };
    const Sound sounds[] = {{"Kocka.wav", kocka},   {"Step.wav", step},   {"Lucky.wav", lucky},
                            {"borton.wav", borton}, {"Vonat.wav", vonat}, {"Viz.wav", viz},
                            {"Ado.wav", ado}};
    bool ok = true;
    for (const Sound& sound : sounds) {
        QSaveFile file(folder.filePath(QString::fromLatin1(sound.name)));
        const QByteArray bytes = wave(sound.make());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", sound.name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
