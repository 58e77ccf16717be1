#pragma once
// Files the Windows tests make in the temporary folder.
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace testfiles {

inline std::wstring tempFile(const wchar_t* name) {
    wchar_t dir[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir, n) + name;
}

// A PCM WAVE of the given length: 11,025 Hz, 8-bit mono; a quiet square
// tone, or silence.
inline void writeWave(const std::wstring& path, double seconds, bool tone = true) {
    const auto samples = static_cast<std::uint32_t>(seconds * 11025);
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path.c_str(), std::ios::binary);
    f.write("RIFF", 4), u32(f, 36 + samples), f.write("WAVEfmt ", 8), u32(f, 16);
    u16(f, 1), u16(f, 1), u32(f, 11025), u32(f, 11025), u16(f, 1), u16(f, 8);
    f.write("data", 4), u32(f, samples);
    for (std::uint32_t i = 0; i < samples; ++i) f.put(static_cast<char>(!tone ? 0x80 : i % 25 < 12 ? 0x90 : 0x70));
}

}  // namespace testfiles
