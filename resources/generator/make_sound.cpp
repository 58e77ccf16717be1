// Synthesises the program's built-in alarm sound and writes it as the WAVE
// file the resource script embeds: three two-tone chimes, a high bell note
// and a lower one after it, then a short rest, so that the sound played in a
// loop rings, pauses and rings again. PCM, 8,000 samples/s, 8-bit unsigned
// mono, about 1.7 s: the notes and their octaves lie below 2.1 kHz, well
// under the 4 kHz that rate holds, and the sound is embedded in the program.
//
//   make_sound [output folder]      default: resources/sounds
//
// The output is a pure function of this file, so a check can make the sound
// elsewhere and compare it byte for byte with the committed one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kRate = 8000;
constexpr std::uint32_t kSamples = 13334;  // about 1.67 s; even, so the data chunk needs no pad byte

// A bell-like note: the tone with a quieter octave above it, a short
// raised-cosine attack (a sudden start clicks), an exponential decay and a
// raised-cosine release that reaches silence at the note's end.
struct Note {
    double start;      // s
    double length;     // s
    double frequency;  // Hz
    double level;      // peak, as a fraction of full scale
};

double envelope(double t, double length) {
    constexpr double attack = 0.008, release = 0.08, decay = 0.18;
    if (t < 0 || t >= length) return 0;
    double e = std::exp(-t / decay);
    if (t < attack) e *= 0.5 - 0.5 * std::cos(kPi * t / attack);
    if (t > length - release) e *= 0.5 + 0.5 * std::cos(kPi * (t - (length - release)) / release);
    return e;
}

double sample(const std::vector<Note>& notes, double t) {
    double v = 0;
    for (const Note& n : notes) {
        const double e = envelope(t - n.start, n.length);
        if (e == 0) continue;
        const double phase = 2 * kPi * n.frequency * (t - n.start);
        v += n.level * e * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
    return v;
}

std::vector<Note> chimes() {
    constexpr double high = 1046.5, low = 784.0;  // C6, G5
    std::vector<Note> notes;
    for (double at : {0.0, 0.45, 0.9}) {
        notes.push_back({at, 0.40, high, 0.45});
        notes.push_back({at + 0.14, 0.52, low, 0.45});
    }
    return notes;
}

void u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8 & 0xFF));
}

void u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    u16(out, v & 0xFFFF);
    u16(out, v >> 16);
}

void tag(std::vector<std::uint8_t>& out, const char (&four)[5]) { out.insert(out.end(), four, four + 4); }

std::vector<std::uint8_t> wave() {
    std::vector<std::uint8_t> out;
    tag(out, "RIFF");
    u32(out, 4 + (8 + 16) + (8 + kSamples));
    tag(out, "WAVE");
    tag(out, "fmt ");
    u32(out, 16);
    u16(out, 1);      // PCM
    u16(out, 1);      // mono
    u32(out, kRate);  // samples per second
    u32(out, kRate);  // bytes per second
    u16(out, 1);      // block align
    u16(out, 8);      // bits per sample, unsigned around 128
    tag(out, "data");
    u32(out, kSamples);
    const std::vector<Note> notes = chimes();
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const double v = std::clamp(sample(notes, double(i) / kRate), -1.0, 1.0);
        out.push_back(std::uint8_t(128 + std::lround(v * 127)));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "resources/sounds";
    const std::vector<std::uint8_t> bytes = wave();
    std::ofstream f(dir + "/defwave.wav", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        std::cerr << "make_sound: cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
