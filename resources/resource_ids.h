#pragma once
// Names of the resources that Morvane.exe carries (resources/morvane.rc).
// Pictures are RT_RCDATA resources, each a whole file: an uncompressed .bmp
// with a palette or a baseline .jpg; the bottom-left pixel of a bitmap holds the key
// colour, left out when the picture is drawn transparent. The built-in sound
// is an RT_RCDATA resource too: a whole PCM WAVE file.

#include <array>
#include <string_view>

namespace res {

inline constexpr int kManifestId = 1;     // RT_MANIFEST
inline constexpr int kVersionInfoId = 1;  // RT_VERSION
inline constexpr int kRcDataType = 10;    // RT_RCDATA, the type of every picture and the sound

inline constexpr std::string_view kMainIcon = "MAINICON";  // RT_GROUP_ICON, 16x16 and 32x32
// The same icon with the mark of a running wait, for the notification area:
// RT_GROUP_ICON, 16x16, 20x20 and 24x24 (its sizes at 96, 120 and 144 dpi),
// 16 colours.
inline constexpr std::string_view kWaitIcon = "WAITICON";

// Minimize button glyph: two 9x9 images side by side, normal then disabled.
inline constexpr std::string_view kGlyphMinimize = "GLYPH_MINIMIZE";
inline constexpr int kGlyphMinimizeCount = 2;

// 16x16 pictures of the status menu: one per action code 1..11 (index
// code - 1), then the "Options" item.
inline constexpr std::array<std::string_view, 11> kMenuAction = {
    "MENU_1", "MENU_2", "MENU_3", "MENU_4", "MENU_5", "MENU_6",
    "MENU_7", "MENU_8", "MENU_9", "MENU_10", "MENU_11"};
inline constexpr std::string_view kMenuOptions = "MENU_OPTIONS";
// The application icon's 32x32 picture on the key colour, for the About page.
inline constexpr std::string_view kAboutIcon = "ABOUT_ICON";

// The skins' pictures: baseline JPEG backgrounds (98x98, the dice 80x80) and
// the 16x14 clock symbol of clock scheduling on black, as bitmaps.
inline constexpr std::string_view kSkinSun = "SKIN_SUN";
inline constexpr std::string_view kSkinDice = "SKIN_DICE";
inline constexpr std::string_view kSkinButterfly = "SKIN_BUTTERFLY";
inline constexpr std::string_view kSkinSwirl = "SKIN_SWIRL";
inline constexpr std::string_view kClockWhite = "CLOCK_WHITE";
inline constexpr std::string_view kClockBlue = "CLOCK_BLUE";
inline constexpr std::string_view kClockOrange = "CLOCK_ORANGE";

// The alarm's built-in sound: 8-bit mono at 11,025 samples/s, about 1.7 s,
// made to be played in a loop.
inline constexpr std::string_view kDefaultWave = "DEFWAVE";

}  // namespace res
