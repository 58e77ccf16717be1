// Draws the program's small pictures and writes them as the files the
// resource script embeds: the minimize glyph, the twelve status-menu pictures
// (BMP with a palette, bmp_file.h; background in the key colour at the
// bottom-left pixel) and the
// application icon (16x16 and 32x32, 32-bit with alpha, in one .ico), and
// the same icon with the mark of a running wait (16x16, 20x20 and 24x24 with
// a palette of 16 colours).
//
//   make_pictures [output folder]      default: resources/pictures
//
// The output is a pure function of this file, so a check can regenerate the
// pictures elsewhere and compare them byte for byte with the committed ones.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bmp_file.h"

namespace {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba kKey{255, 0, 255};  // left out when a picture is drawn transparent
constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kCream{255, 251, 240};
constexpr Rgba kGray{128, 128, 128};
constexpr Rgba kLightGray{192, 192, 192};
constexpr Rgba kDarkGray{64, 64, 64};
constexpr Rgba kRed{210, 20, 20};
constexpr Rgba kDarkRed{130, 0, 0};
constexpr Rgba kGreen{20, 150, 40};
constexpr Rgba kDarkGreen{0, 90, 20};
constexpr Rgba kBlue{30, 80, 200};
constexpr Rgba kDarkBlue{0, 30, 120};
constexpr Rgba kSky{120, 180, 255};
constexpr Rgba kYellow{255, 210, 0};
constexpr Rgba kOrange{230, 120, 0};
constexpr Rgba kBrown{140, 80, 30};
constexpr Rgba kDarkBrown{80, 40, 10};
constexpr double kPi = 3.14159265358979323846;

class Canvas {
public:
    Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(std::size_t(w) * std::size_t(h), fill) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba at(int x, int y) const { return px_[index(x, y)]; }

    void set(int x, int y, Rgba c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[index(x, y)] = c;
    }

    // Paints every pixel whose centre satisfies the predicate; shapes are
    // given in continuous coordinates, so (8, 8) is the centre of a 16x16.
    template <class Inside>
    void paint(Rgba c, Inside inside) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (inside(x + 0.5, y + 0.5)) set(x, y, c);
    }

    void rect(int x0, int y0, int x1, int y1, Rgba c) {  // inclusive corners
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }

    void frame(int x0, int y0, int x1, int y1, Rgba c) {
        rect(x0, y0, x1, y0, c);
        rect(x0, y1, x1, y1, c);
        rect(x0, y0, x0, y1, c);
        rect(x1, y0, x1, y1, c);
    }

    // A small hand-drawn overlay: '.' keeps the pixel, any other character
    // is looked up in the palette.
    void sprite(int x0, int y0, std::initializer_list<const char*> rows,
                std::initializer_list<std::pair<char, Rgba>> palette) {
        int y = y0;
        for (const char* row : rows) {
            for (int x = 0; row[x]; ++x) {
                if (row[x] == '.') continue;
                for (auto& [ch, c] : palette)
                    if (ch == row[x]) set(x0 + x, y, c);
            }
            ++y;
        }
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(w_) + std::size_t(x); }
    int w_, h_;
    std::vector<Rgba> px_;
};

double dist(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// Distance from a point to the segment (ax, ay)-(bx, by).
double segDist(double x, double y, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return dist(x, y, ax + t * dx, ay + t * dy);
}

// Angle of a point around a centre in degrees, 0 pointing up, clockwise.
double clockAngle(double x, double y, double cx, double cy) {
    double a = std::atan2(x - cx, cy - y) * 180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}

auto ring(double cx, double cy, double rin, double rout) {
    return [=](double x, double y) {
        double d = dist(x, y, cx, cy);
        return d >= rin && d <= rout;
    };
}

auto disc(double cx, double cy, double r) {
    return [=](double x, double y) { return dist(x, y, cx, cy) <= r; };
}

auto stroke(double ax, double ay, double bx, double by, double width) {
    return [=](double x, double y) { return segDist(x, y, ax, ay, bx, by) <= width / 2; };
}

// ---- files -------------------------------------------------------------

class Bytes {
public:
    void u8(unsigned v) { b_.push_back(std::uint8_t(v)); }
    void u16(unsigned v) { u8(v & 0xFF); u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
    void append(const Bytes& o) { b_.insert(b_.end(), o.b_.begin(), o.b_.end()); }
    std::size_t size() const { return b_.size(); }
    const std::vector<std::uint8_t>& data() const { return b_; }

private:
    std::vector<std::uint8_t> b_;
};

void infoHeader(Bytes& out, int w, int h, int bits, std::uint32_t imageSize) {
    out.u32(40);
    out.u32(std::uint32_t(w));
    out.u32(std::uint32_t(h));
    out.u16(1);
    out.u16(unsigned(bits));
    out.u32(0);  // BI_RGB
    out.u32(imageSize);
    out.u32(0);  // an icon's image gives no resolution
    out.u32(0);
    out.u32(0);
    out.u32(0);
}

// One image of an icon file: its header, colours and masks, as the
// directory entry describes it.
struct IconImage {
    int width, height, bits;
    Bytes body;
};

// The 1-bit AND mask after the colours (1 = transparent), which systems
// without alpha use.
void andMask(Bytes& out, const Canvas& c) {
    int w = c.width(), h = c.height();
    int maskStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y)
        for (int byte = 0; byte < maskStride; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                int x = byte * 8 + bit;
                if (x < w && c.at(x, y).a == 0) bits |= 0x80u >> bit;
            }
            out.u8(bits);
        }
}

// 32-bit colour with alpha.
IconImage iconImage(const Canvas& c) {
    int w = c.width(), h = c.height();
    int maskStride = ((w + 31) / 32) * 4;
    Bytes out;
    infoHeader(out, w, h * 2, 32, std::uint32_t(w * h * 4 + maskStride * h));
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            Rgba p = c.at(x, y);
            out.u8(p.b);
            out.u8(p.g);
            out.u8(p.r);
            out.u8(p.a);
        }
    andMask(out, c);
    return {w, h, 32, out};
}

using Palette16 = std::array<Rgba, 16>;

int nearest(const Palette16& palette, Rgba p) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        long dr = long(p.r) - palette[std::size_t(i)].r, dg = long(p.g) - palette[std::size_t(i)].g,
             db = long(p.b) - palette[std::size_t(i)].b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// 4-bit colour from a palette of 16, each pixel its nearest colour: about a
// fifth of the 32-bit image's bytes. Edges are hard: a pixel is opaque at
// half alpha or more, and transparent pixels take colour 0.
IconImage paletteImage(const Canvas& c, const Palette16& palette) {
    int w = c.width(), h = c.height();
    int stride = ((w * 4 + 31) / 32) * 4, maskStride = ((w + 31) / 32) * 4;
    Canvas hard(w, h, Rgba{0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.at(x, y).a >= 128) hard.set(x, y, c.at(x, y));
    Bytes out;
    infoHeader(out, w, h * 2, 4, std::uint32_t(stride * h + maskStride * h));
    for (const Rgba& p : palette) {
        out.u8(p.b);
        out.u8(p.g);
        out.u8(p.r);
        out.u8(0);
    }
    for (int y = h - 1; y >= 0; --y)
        for (int byte = 0; byte < stride; ++byte) {
            unsigned pair = 0;
            for (int half = 0; half < 2; ++half) {
                int x = byte * 2 + half;
                Rgba p = x < w ? hard.at(x, y) : Rgba{0, 0, 0, 0};
                unsigned index = p.a == 0 ? 0u : unsigned(nearest(palette, p));
                pair |= index << (half == 0 ? 4 : 0);
            }
            out.u8(pair);
        }
    andMask(out, hard);
    return {w, h, 4, out};
}

Bytes ico(const std::vector<IconImage>& images) {
    Bytes out;
    out.u16(0);
    out.u16(1);  // icon
    out.u16(unsigned(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (const IconImage& i : images) {
        out.u8(unsigned(i.width & 0xFF));
        out.u8(unsigned(i.height & 0xFF));
        out.u8(i.bits == 4 ? 16 : 0);  // colours of the palette
        out.u8(0);
        out.u16(1);
        out.u16(unsigned(i.bits));
        out.u32(std::uint32_t(i.body.size()));
        out.u32(offset);
        offset += std::uint32_t(i.body.size());
    }
    for (const IconImage& i : images) out.append(i.body);
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(f);
}

std::vector<std::uint8_t> bmp(const Canvas& c) {
    return generator::bmpFile(c.width(), c.height(), [&](int x, int y) {
        const Rgba p = c.at(x, y);
        return std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b;
    });
}

// ---- the pictures ------------------------------------------------------

// Minimize glyph: two 9x9 images side by side, normal then disabled; the
// disabled one is the usual grey mark with a white shadow.
Canvas minimizeGlyph() {
    Canvas c(18, 9, kKey);
    c.rect(1, 6, 7, 7, kBlack);
    c.rect(9 + 2, 7, 9 + 8, 8, kWhite);
    c.rect(9 + 1, 6, 9 + 7, 7, kGray);
    return c;
}

void powerSymbol(Canvas& c, Rgba colour) {
    c.paint(colour, [](double x, double y) {
        double a = clockAngle(x, y, 8, 8.5);
        return ring(8, 8.5, 4.6, 6.6)(x, y) && a > 38 && a < 322;
    });
    c.rect(7, 1, 8, 8, colour);
}

Canvas forcedTurnOff() {
    Canvas c(16, 16, kKey);
    powerSymbol(c, kRed);
    // The exclamation mark tells this one from the ordinary turn-off.
    c.rect(14, 0, 15, 3, kDarkRed);
    c.rect(14, 5, 15, 5, kDarkRed);
    return c;
}

Canvas turnOff() {
    Canvas c(16, 16, kKey);
    powerSymbol(c, kBlue);
    return c;
}

Canvas restart() {
    Canvas c(16, 16, kKey);
    c.paint(kGreen, [](double x, double y) {
        double a = clockAngle(x, y, 8, 8.5);
        return ring(8, 8.5, 4.4, 6.5)(x, y) && a > 55;
    });
    // Arrowhead at the open end of the circle, pointing clockwise.
    c.sprite(8, 0, {
        "gg....",
        ".ggg..",
        ".gggg.",
        ".gggg.",
        ".ggg..",
        "gg....",
    }, {{'g', kGreen}});
    return c;
}

Canvas logOff() {
    Canvas c(16, 16, kKey);
    c.rect(1, 1, 9, 14, kDarkBrown);
    c.rect(2, 2, 8, 14, kBrown);
    c.rect(7, 8, 7, 8, kYellow);  // door knob
    c.sprite(6, 4, {
        "......g...",
        "......gg..",
        "gggggggggg",
        "gggggggggg",
        "......gg..",
        "......g...",
    }, {{'g', kGreen}});
    c.rect(15, 6, 15, 7, kKey);
    c.sprite(13, 5, {"g.", "gg", "gg", "g."}, {{'g', kGreen}});
    return c;
}

Canvas hibernate() {
    Canvas c(16, 16, kKey);
    for (int k = 0; k < 3; ++k) {
        double a = k * kPi / 3;
        double dx = std::sin(a) * 6.6, dy = std::cos(a) * 6.6;
        c.paint(kBlue, stroke(8 - dx, 8 - dy, 8 + dx, 8 + dy, 1.3));
    }
    // Small branches near the tips of each arm.
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        double tx = 8 + std::sin(a) * 4.2, ty = 8 - std::cos(a) * 4.2;
        for (int side : {-1, 1}) {
            double b = a + side * kPi / 4;
            c.paint(kBlue, stroke(tx, ty, tx + std::sin(b) * 2.3, ty - std::cos(b) * 2.3, 1.1));
        }
    }
    c.paint(kSky, disc(8, 8, 1.3));
    return c;
}

Canvas suspend() {
    Canvas c(16, 16, kKey);
    c.paint(kOrange, [](double x, double y) {
        return disc(7, 8.5, 6.5)(x, y) && !disc(10.2, 6.3, 5.6)(x, y);
    });
    c.paint(kYellow, [](double x, double y) {
        return disc(7, 8.5, 5.5)(x, y) && !disc(10.2, 6.3, 6.5)(x, y);
    });
    c.sprite(11, 1, {".y.", "yyy", ".y."}, {{'y', kYellow}});
    c.set(14, 8, kYellow);
    return c;
}

Canvas task() {
    Canvas c(16, 16, kKey);
    c.frame(0, 1, 15, 14, kDarkGray);
    c.rect(1, 2, 14, 3, kBlue);
    c.rect(12, 2, 13, 3, kLightGray);
    c.rect(1, 4, 14, 13, kBlack);
    c.sprite(2, 6, {
        "w.....",
        ".w....",
        "..w...",
        ".w....",
        "w..www",
    }, {{'w', kWhite}});
    return c;
}

Canvas killProcess() {
    Canvas c(16, 16, kKey);
    c.frame(0, 1, 13, 13, kDarkGray);
    c.rect(1, 2, 12, 3, kBlue);
    c.rect(1, 4, 12, 12, kWhite);
    c.paint(kRed, stroke(5, 5.5, 14, 14.5, 2.4));
    c.paint(kRed, stroke(14, 5.5, 5, 14.5, 2.4));
    return c;
}

Canvas text() {
    Canvas c(16, 16, kKey);
    // A page with a folded corner and lines of writing.
    c.sprite(2, 0, {
        "kkkkkkkkk...",
        "kwwwwwwwkk..",
        "kwggggwwklk.",
        "kwwwwwwwkllk",
        "kwwwwwwwkkkk",
        "kwgggggggwwk",
        "kwwwwwwwwwwk",
        "kwggggggggwk",
        "kwwwwwwwwwwk",
        "kwgggggggwwk",
        "kwwwwwwwwwwk",
        "kwggggggggwk",
        "kwwwwwwwwwwk",
        "kwgggggwwwwk",
        "kwwwwwwwwwwk",
        "kkkkkkkkkkkk",
    }, {{'k', kDarkGray}, {'w', kWhite}, {'g', kGray}, {'l', kLightGray}});
    return c;
}

Canvas wakeOnLan() {
    Canvas c(16, 16, kKey);
    c.rect(0, 1, 15, 11, kDarkGray);
    c.rect(1, 2, 14, 10, kSky);
    c.rect(6, 12, 9, 12, kGray);
    c.rect(3, 13, 12, 13, kGray);
    c.rect(3, 14, 12, 14, kDarkGray);
    // A lightning bolt: power coming in over the network.
    c.sprite(4, 2, {
        "....oyy",
        "...oyy.",
        "..oyy..",
        ".oyyyyy",
        "...oyy.",
        "..oyy..",
        ".oyy...",
        ".oy....",
        ".y.....",
    }, {{'y', kYellow}, {'o', kOrange}});
    return c;
}

Canvas alarmClock() {
    Canvas c(16, 16, kKey);
    c.paint(kDarkGray, disc(3, 3, 2.6));   // bells
    c.paint(kDarkGray, disc(13, 3, 2.6));
    c.paint(kDarkGray, stroke(4, 13, 2, 15.4, 1.4));  // legs
    c.paint(kDarkGray, stroke(12, 13, 14, 15.4, 1.4));
    c.paint(kRed, disc(8, 9, 6.4));
    c.paint(kWhite, disc(8, 9, 4.9));
    c.paint(kBlack, stroke(8, 9, 8, 5.2, 1.2));
    c.paint(kBlack, stroke(8, 9, 10.8, 9, 1.2));
    c.set(7, 8, kBlack);
    return c;
}

Canvas options() {
    Canvas c(16, 16, kKey);
    auto gear = [](double r) {
        return [r](double x, double y) {
            double d = dist(x, y, 8, 8);
            double tooth = std::fmod(clockAngle(x, y, 8, 8) + 14.0, 45.0);
            return d <= r - 2.0 || (tooth < 28.0 && d <= r);
        };
    };
    c.paint(kDarkGray, gear(7.8));
    c.paint(kGray, gear(6.8));
    c.paint(kDarkGray, disc(8, 8, 2.9));
    c.paint(kKey, disc(8, 8, 1.9));
    return c;
}

// The application icon at 16x16: the clock of the large icon, drawn pixel by
// pixel, since smoothing at this size turns the hands into a smudge.
Canvas clockIcon16() {
    Canvas c(16, 16, Rgba{0, 0, 0, 0});
    c.sprite(0, 0, {
        ".....kkkkkk.....",
        "...kkcccccckk...",
        "..kcc######cck..",
        ".kc####cc####ck.",
        ".kc##########ck.",
        "kc#####c######ck",
        "kc#####c######ck",
        "kc#c###c####c#ck",
        "kc#c###cccc#c#ck",
        "kc############ck",
        "kc############ck",
        ".kc##########ck.",
        ".kc####cc####ck.",
        "..kcc######cck..",
        "...kkcccccckk...",
        ".....kkkkkk.....",
    }, {{'k', kBlack}, {'#', kBlack}, {'c', kCream}});
    return c;
}

// The application icon at 32x32 (and the same drawing at other sizes): a
// black clock face with a cream rim and cream hands at three o'clock, ringed
// by a thin black edge so the rim shows on light backgrounds too. Drawn with
// 4x4 samples per pixel for smooth edges.
Canvas clockIcon(int size) {
    const double k = size / 32.0;
    const double cx = size / 2.0, cy = size / 2.0;
    const double rEdge = 15.8 * k, rOut = 14.6 * k, rIn = 12.2 * k, hand = 2.2 * k;
    auto sample = [&](double x, double y) -> Rgba {
        double d = dist(x, y, cx, cy);
        if (d > rEdge) return Rgba{0, 0, 0, 0};
        if (d > rOut) return kBlack;
        if (d >= rIn) return kCream;
        // Marks on the face: bars at the quarters, dots at the other hours.
        for (int h = 0; h < 12; ++h) {
            double t = h * 30.0 * kPi / 180;
            double tx = std::sin(t), ty = -std::cos(t);
            if (h % 3 == 0) {
                double r0 = rIn - 1.0 * k, r1 = r0 - 2.2 * k;
                if (segDist(x, y, cx + tx * r0, cy + ty * r0, cx + tx * r1, cy + ty * r1) <= hand / 2)
                    return kCream;
            } else if (dist(x, y, cx + tx * (rIn - 2.0 * k), cy + ty * (rIn - 2.0 * k)) <= 0.9 * k) {
                return kCream;
            }
        }
        if (segDist(x, y, cx, cy, cx, cy - 7.2 * k) <= hand / 2) return kCream;  // minutes at twelve
        if (segDist(x, y, cx, cy, cx + 5.2 * k, cy) <= hand / 2) return kCream;  // hours at three
        return kBlack;
    };
    Canvas c(size, size, Rgba{0, 0, 0, 0});
    constexpr int n = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    Rgba p = sample(x + (sx + 0.5) / n, y + (sy + 0.5) / n);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            if (a == 0) continue;
            c.set(x, y, Rgba{std::uint8_t(std::lround(r / a)), std::uint8_t(std::lround(g / a)),
                             std::uint8_t(std::lround(b / a)), std::uint8_t(std::lround(a / (n * n)))});
        }
    return c;
}

// The mark of a running wait on the application icon: a small orange clock
// with white hands and a black edge, in the bottom-right corner, drawn pixel
// by pixel at each size (a 7-pixel disc at 16).
void waitMark(Canvas& c) {
    const double f = c.width() / 16.0;
    const double r = 3.5 * f, cx = c.width() - r, cy = c.height() - r;
    const double line = std::max(1.0, std::floor(f));
    c.paint(kBlack, disc(cx, cy, r));
    c.paint(kOrange, disc(cx, cy, r - line));
    c.paint(kWhite, stroke(cx, cy, cx, cy - 2.0 * f, line));   // minutes at twelve
    c.paint(kWhite, stroke(cx, cy, cx + 1.0 * f, cy, line));   // hours at three
}

// The colours of the waiting icon: the face's black to cream in steps, for
// the edges the smaller drawing smooths, and the mark's.
constexpr Palette16 kWaitPalette{{
    kBlack, {51, 50, 48}, {102, 100, 96}, {153, 151, 144}, {204, 201, 192}, kCream,
    kOrange, kWhite, {115, 60, 0}, {243, 188, 128},
}};

// The application icon with the mark, at the sizes of the notification area
// at 96, 120 and 144 dpi: 16 from the hand-drawn small icon, the others from
// the large one's drawing. In 16 colours, the three take 1.2 KB of the
// program's file where 32 bits a pixel took 5.3 KB.
std::vector<IconImage> waitIcon() {
    std::vector<IconImage> images;
    for (int size : {16, 20, 24}) {
        Canvas c = size == 16 ? clockIcon16() : clockIcon(size);
        waitMark(c);
        images.push_back(paletteImage(c, kWaitPalette));
    }
    return images;
}

}  // namespace

// A picture with alpha as a key-coloured one: what is mostly transparent
// becomes the key colour, the rest is opaque.
Canvas keyed(const Canvas& c) {
    Canvas out(c.width(), c.height(), kKey);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y).a >= 128) out.set(x, y, Rgba{c.at(x, y).r, c.at(x, y).g, c.at(x, y).b});
    return out;
}

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "resources/pictures";
    struct Named {
        const char* file;
        Canvas picture;
    };
    const std::array<Named, 14> bitmaps{{
        {"glyph_minimize.bmp", minimizeGlyph()},
        {"menu_01_forced_turn_off.bmp", forcedTurnOff()},
        {"menu_02_turn_off.bmp", turnOff()},
        {"menu_03_restart.bmp", restart()},
        {"menu_04_log_off.bmp", logOff()},
        {"menu_05_hibernate.bmp", hibernate()},
        {"menu_06_suspend.bmp", suspend()},
        {"menu_07_task.bmp", task()},
        {"menu_08_kill_process.bmp", killProcess()},
        {"menu_09_text.bmp", text()},
        {"menu_10_wake_on_lan.bmp", wakeOnLan()},
        {"menu_11_alarm_clock.bmp", alarmClock()},
        {"menu_options.bmp", options()},
        {"about_icon.bmp", keyed(clockIcon(32))},
    }};
    bool ok = true;
    for (const Named& n : bitmaps) ok = writeFile(dir + "/" + n.file, bmp(n.picture)) && ok;
    ok = writeFile(dir + "/morvane.ico", ico({iconImage(clockIcon16()), iconImage(clockIcon(32))}).data()) && ok;
    ok = writeFile(dir + "/morvane_wait.ico", ico(waitIcon()).data()) && ok;
    if (!ok) {
        std::cerr << "make_pictures: cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
