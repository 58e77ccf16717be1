// The resources the program carries, read back from this test program, which
// links the same resource script: pictures, icon, manifest and version.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <span>
#include <string>
#include <string_view>

#include "resources/resource_ids.h"
#include "toolkit/picture.h"
#include "win/icon_pixels.h"

namespace {

// Looks up the resources linked into this executable and checks their bytes against the picture,
// icon, wave and version layouts. resourceBytes gives a view straight into the loaded module, and
// u16 and u32 pick little-endian fields out of it for the tests and for readBmp. A missing
// resource is an empty view, and the two readers do not check bounds, so size or presence must be
// tested before fields are read. Names are widened byte by byte, which is right only for ASCII.
// The icon and the common controls are also checked through what the system makes of them.
std::wstring wide(std::string_view s) { return std::wstring(s.begin(), s.end()); }

// Nothing is copied or freed: the view points into the module's image and stays valid while the
// module is loaded. Name and type may be strings or MAKEINTRESOURCE numbers.
std::string_view resourceBytes(const wchar_t* name, const wchar_t* type) {
    HRSRC r = FindResourceW(nullptr, name, type);
    if (!r) return {};
    HGLOBAL g = LoadResource(nullptr, r);
    return {static_cast<const char*>(LockResource(g)), SizeofResource(nullptr, r)};
}

// Copied with memcpy because fields may be unaligned, such as the bitmap width at offset 18. The
// caller makes sure that four bytes are there.
std::uint32_t u32(std::string_view b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::uint16_t u16(std::string_view b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

constexpr std::uint32_t kKey = 0xFF00FF;  // the generator's background

struct PictureCase {
    std::string_view name;
    int width, height;
};

class Picture : public testing::TestWithParam<PictureCase> {};

// Written with a palette at the fewest bits its colours need, uncompressed.
TEST_P(Picture, IsABitmapOnTheKeyColourWithSomethingDrawn) {
    const PictureCase& c = GetParam();
    std::string_view bytes = resourceBytes(wide(c.name).c_str(), MAKEINTRESOURCEW(res::kRcDataType));
    ASSERT_GE(bytes.size(), 54u) << c.name;
    EXPECT_LE(u16(bytes, 28), 8) << c.name;  // bits a pixel: a palette
    EXPECT_EQ(u32(bytes, 30), 0u);           // BI_RGB
    const tk::Picture p =
        tk::decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    EXPECT_EQ(p.pixel(0, c.height - 1), kKey);
    // Each image of the strip (two for the minimize glyph) has a drawing.
    int images = c.name == res::kGlyphMinimize ? res::kGlyphMinimizeCount : 1;
    int each = c.width / images;
    for (int i = 0; i < images; ++i) {
        int drawn = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = i * each; x < (i + 1) * each; ++x) drawn += p.pixel(x, y) != kKey;
        EXPECT_GT(drawn, 4) << c.name << " image " << i;
    }
}

std::vector<PictureCase> pictureCases() {
    std::vector<PictureCase> v{{res::kGlyphMinimize, 18, 9}, {res::kMenuOptions, 16, 16}};
    // The cases come from the program's own list, so a picture added there is tested without a
    // change here, provided it is 16 by 16.
    for (std::string_view n : res::kMenuAction) v.push_back({n, 16, 16});
    return v;
}

// The picture's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Resources, Picture, testing::ValuesIn(pictureCases()),
                         [](const testing::TestParamInfo<PictureCase>& i) { return std::string(i.param.name); });

TEST(Resources, MenuPicturesDifferFromEachOther) {
    std::vector<std::string_view> all;
    for (std::string_view n : res::kMenuAction)
        all.push_back(resourceBytes(wide(n).c_str(), MAKEINTRESOURCEW(res::kRcDataType)));
    all.push_back(resourceBytes(wide(res::kMenuOptions).c_str(), MAKEINTRESOURCEW(res::kRcDataType)));
    // Each pair is compared once, byte for byte. Two missing pictures would both be empty and fail
    // as equal.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " and " << j;
}

TEST(Resources, IconComesIn16And32Pixels) {
    for (int size : {16, 32}) {
        // LoadImageW scales another image when the wanted size is absent, so these sizes alone do
        // not prove that both are stored; the count in the directory below is needed too. Without
        // LR_SHARED the icon belongs to the test, which destroys it.
        HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), wide(res::kMainIcon).c_str(),
                                                   IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        // GetIconInfo creates copies of both bitmaps, and the caller has to delete them.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm{};
        GetObjectW(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, size);
        EXPECT_EQ(bm.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    // The directory itself lists exactly the two sizes.
    std::string_view dir = resourceBytes(wide(res::kMainIcon).c_str(), RT_GROUP_ICON);
    ASSERT_GE(dir.size(), 6u);
    // The directory header is three 16-bit fields, and the last, at offset 4, is the number of
    // images.
    EXPECT_EQ(u16(dir, 4), 2);
}

// The icon of a running wait, for the notification area: at its sizes there
// at 96, 120 and 144 dpi, with a palette of 16 colours; at 16 pixels, the
// program's icon with a mark in the bottom-right corner.
TEST(Resources, WaitIconComesInTheNotificationAreasSizesAndIsTheIconWithAMarkInItsCorner) {
    std::string_view dir = resourceBytes(wide(res::kWaitIcon).c_str(), RT_GROUP_ICON);
    ASSERT_GE(dir.size(), 6u + 3 * 14);
    ASSERT_EQ(u16(dir, 4), 3);
    const int sizes[] = {16, 20, 24};
    for (int i = 0; i < 3; ++i) {
        const std::size_t entry = 6 + 14 * std::size_t(i);
        EXPECT_EQ(static_cast<unsigned char>(dir[entry]), sizes[i]);
        EXPECT_EQ(static_cast<unsigned char>(dir[entry + 1]), sizes[i]);
        EXPECT_EQ(u16(dir, entry + 6), 4) << "bits a pixel at " << sizes[i];
        const iconpixels::Pixels p = iconpixels::resourceIcon(res::kWaitIcon, sizes[i]);
        EXPECT_EQ(p.width, sizes[i]);
        EXPECT_EQ(p.height, sizes[i]);
    }
    const iconpixels::Pixels waiting = iconpixels::resourceIcon(res::kWaitIcon, 16);
    const iconpixels::Pixels main = iconpixels::resourceIcon(res::kMainIcon, 16);
    ASSERT_EQ(waiting.colour.size(), 256u);
    ASSERT_EQ(main.colour.size(), 256u);
    int marked = 0;
    for (std::size_t at = 0; at < 256; ++at) {
        const bool corner = at % 16 >= 9 && at / 16 >= 9;
        const bool same = (waiting.colour[at] & 0xFFFFFF) == (main.colour[at] & 0xFFFFFF) &&
                          waiting.mask[at] == main.mask[at];
        if (!corner) {
            EXPECT_TRUE(same) << "pixel " << at % 16 << "," << at / 16;
        } else if (!same) {
            ++marked;
        }
    }
    EXPECT_GE(marked, 20);
}

TEST(Resources, ManifestAsksForThemedControlsAndPerMonitorDpiButNoElevation) {
    std::string_view m = resourceBytes(MAKEINTRESOURCEW(res::kManifestId), RT_MANIFEST);
    ASSERT_FALSE(m.empty());
    // A copy, since the text is edited here and the view is read-only. After each cut the search
    // starts again, because positions have moved.
    std::string text(m);
    // Comments may name what the manifest leaves out; look at elements only.
    for (auto open = text.find("<!--"); open != std::string::npos; open = text.find("<!--"))
        text.erase(open, text.find("-->", open) + 3 - open);
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(text.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(text.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(text.find(">PerMonitorV2,PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(text.find("supportedOS"), std::string::npos);
    EXPECT_EQ(text.find("requestedExecutionLevel"), std::string::npos);
    EXPECT_EQ(text.find("trustInfo"), std::string::npos);
}

// The manifest takes effect: comctl32 comes from the side-by-side store's
// version 6 assembly (Wine's reports 5.81 from DllGetVersion even there).
TEST(Resources, ManifestBringsCommonControls6) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    // This finds only a module that is already loaded; the call above makes the program depend on
    // comctl32. The handle adds no reference, so there is nothing to free.
    HMODULE comctl = GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(comctl, path, MAX_PATH);
    std::wstring p = path;
    for (wchar_t& c : p) c = wchar_t(towlower(c));
    // The folder name holds the assembly's name, its key token and its version. The match ends
    // after 6.0 because the rest of the version differs between systems.
    EXPECT_NE(p.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::wstring::npos) << p;
}

std::string_view defaultWave() {
    return resourceBytes(wide(res::kDefaultWave).c_str(), MAKEINTRESOURCEW(res::kRcDataType));
}

// sndPlaySound takes the memory image as a whole file and reads only this
// canonical layout's fields: "fmt " right after the form type, then "data".
TEST(Resources, DefaultWaveIsAnEightBitMonoPcmFile) {
    const std::string_view w = defaultWave();
    ASSERT_GE(w.size(), 44u);
    EXPECT_EQ(w.substr(0, 4), "RIFF");
    EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(w.substr(36, 4), "data");
    struct Field {
        const char* name;
        std::size_t at, bytes;
        std::uint32_t expected;
    };
    for (const Field& f : {Field{"fmt size", 16, 4, 16}, Field{"format (PCM)", 20, 2, 1}, Field{"channels", 22, 2, 1},
                           Field{"samples per second", 24, 4, 8000}, Field{"bytes per second", 28, 4, 8000},
                           Field{"block align", 32, 2, 1}, Field{"bits per sample", 34, 2, 8}})
        EXPECT_EQ(f.bytes == 4 ? u32(w, f.at) : u16(w, f.at), f.expected) << f.name;
    const std::uint32_t riff = u32(w, 4), data = u32(w, 40);
    EXPECT_EQ(riff, 4 + (8 + 16) + (8 + data + data % 2));
    EXPECT_LE(std::size_t(riff) + 8, w.size());
    const double seconds = data / 8000.0;
    EXPECT_GE(seconds, 1.5);
    EXPECT_LE(seconds, 2.0);
}

// Played in a loop, the sound must not click where it joins itself, nor
// clip; and it must be heard at all.
TEST(Resources, DefaultWaveIsAudibleBelowFullScaleAndStartsAndEndsInSilence) {
    const std::string_view w = defaultWave();
    ASSERT_GE(w.size(), 44u);
    const std::string_view samples = w.substr(44, u32(w, 40));
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    // Eight-bit samples are unsigned with silence at 128. Without the cast a signed char would
    // spoil the distance: byte 200 must give 72, not 184.
    for (char c : samples) peak = std::max(peak, std::abs(static_cast<unsigned char>(c) - 128));
    EXPECT_GE(peak, 32);
    EXPECT_LE(peak, 100);
    // Both ends rest at silence, so the step from the last sample back to the first is zero when
    // the sound loops.
    EXPECT_EQ(static_cast<unsigned char>(samples.front()), 128);
    EXPECT_EQ(static_cast<unsigned char>(samples.back()), 128);
}

// The value of a string in the version resource: the key in UTF-16, then
// padding to four bytes, then the value.
std::wstring versionString(std::string_view block, const std::wstring& key) {
    // The terminating zero is part of the search, so a longer key that merely begins with this one
    // does not match. "FileVersion" is looked for as 12 * 2 = 24 bytes.
    std::string_view k(reinterpret_cast<const char*>(key.c_str()), (key.size() + 1) * 2);
    auto at = block.find(k);
    if (at == std::string_view::npos) return {};
    // The padding is counted from the start of the block: a key that ends at offset 90 has its
    // value at 92.
    std::size_t value = (at + k.size() + 3) & ~std::size_t(3);
    const auto* p = reinterpret_cast<const wchar_t*>(block.data() + value);
    return std::wstring(p);
}

TEST(Resources, VersionInformationNamesMorvane128) {
    std::string_view v = resourceBytes(MAKEINTRESOURCEW(res::kVersionInfoId), RT_VERSION);
    ASSERT_FALSE(v.empty());
    constexpr std::uint32_t signature = 0xFEEF04BD;
    // The fixed part is found by its signature instead of a set offset, and the fields below are
    // counted from there.
    auto fixed = v.find(std::string_view(reinterpret_cast<const char*>(&signature), 4));
    ASSERT_NE(fixed, std::string_view::npos);
    // The major number is in the high 16 bits and the minor in the low ones, so 1.28 is 65536 + 28
    // = 65564.
    EXPECT_EQ(u32(v, fixed + 8), (1u << 16) | 28u);  // dwFileVersionMS: 1.28
    EXPECT_EQ(u32(v, fixed + 16), (1u << 16) | 28u);  // dwProductVersionMS
    EXPECT_EQ(versionString(v, L"ProductName"), L"Morvane");
    EXPECT_EQ(versionString(v, L"FileVersion"), L"1.28");
    EXPECT_EQ(versionString(v, L"OriginalFilename"), L"Morvane.exe");
}

}  // namespace
