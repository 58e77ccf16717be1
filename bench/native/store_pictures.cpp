// Decoding the picture store's seven pictures, as the program does at start.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/picture.h"

int main() {
    const char* files[] = {"skin_sun.jpg",   "skin_dice.jpg",  "clock_white.bmp",   "clock_blue.bmp",
                           "clock_orange.bmp", "skin_butterfly.jpg", "skin_swirl.jpg"};
    std::vector<std::vector<std::uint8_t>> data;
    for (const char* f : files) {
        // A file that cannot be opened still adds an empty entry, so data[i] keeps matching
        // files[i] in the check below.
        std::ifstream in(std::string(MORVANE_SOURCE_DIR) + "/resources/pictures/" + f, std::ios::binary);
        data.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A picture that does not decode would only make the figure smaller.
    bool decoded = true;
    // Runs through the whole list before giving up, so one run names every picture that fails.
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (tk::decodePicture(data[i]).empty()) {
            std::printf("store pictures: MEASUREMENT FAILED: %s does not decode\n", files[i]);
            decoded = false;
        }
    }
    // Status 2 means nothing was measured, as distinct from 1 for a missed goal.
    if (!decoded) return 2;
    constexpr int rounds = 200;
    std::vector<double> ms;
    std::size_t pixels = 0;  // used, so the decoding is not optimized away
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        // The files are already in memory, so a round times decoding without disk reads.
        for (const auto& d : data) pixels += tk::decodePicture(d).pixels.size();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // Of 200 sorted times, index 100 is the upper of the two middle ones; the strict comparison
    // makes a median of exactly 5 ms miss the goal.
    const bool met = ms[ms.size() / 2] < 5;
    // The sum covers all 200 rounds, so dividing by rounds gives the count for one pass over the
    // pictures.
    std::printf("store pictures: decoding all seven takes %.3f ms (median of %d, max %.3f ms, %zu pixels; "
                "goal < 5 ms: %s)\n",
                ms[ms.size() / 2], rounds, ms.back(), pixels / rounds, met ? "goal met" : "GOAL NOT MET");
    return met ? 0 : 1;
}
