// Draws the pictures of the skins and writes them as the files the resource
// script embeds: four baseline JPEG backgrounds (an orange sun with a face,
// green dice on a dark green grid, a butterfly, a red swirl) and the clock
// symbol of clock scheduling in white, blue and orange on black, as 16x14
// bitmaps with a palette (bmp_file.h).
//
//   make_skins [output folder]      default: resources/pictures
//
// Built natively against libjpeg; the output depends only on this file and
// the library's encoder.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bmp_file.h"

namespace {

// Each picture is composed in memory on a canvas of floating-point colours, back to front, so a
// later shape covers what lies under it. The shape helpers return predicates that tell whether a
// point lies inside, and the canvas samples these to blend colours. Finished drawings go to a JPEG
// or a bitmap writer, and both round the channels to bytes only at that point. The main function
// chains the writers, so the first failure ends the run with exit code 1.
constexpr double pi = 3.14159265358979323846;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The clamp lets callers pass a weight outside 0 to 1: swirl() can reach 1.2 and still gets b
// exactly, not a colour beyond it.
Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A picture whose shapes are painted with 4x4 samples per pixel, so their
// edges are smooth.
class Canvas {
public:
    // Pixels start black. Nothing checks the range in at(), so code that writes pixels directly
    // must stay inside the canvas.
    Canvas(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * std::size_t(h)) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb& at(int x, int y) { return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }
    const Rgb& at(int x, int y) const { return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }

    // Every pixel from a function of its centre.
    void shade(const std::function<Rgb(double, double)>& f) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) at(x, y) = f(x + 0.5, y + 0.5);
    }

    // Paints the points for which inside() holds.
    void paint(Rgb colour, const std::function<bool(double, double)>& inside) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                int hits = 0;
                // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way. With 8 of the 16
                // inside, the pixel becomes an even mix of its old colour and the new one.
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
                if (hits) at(x, y) = mix(at(x, y), colour, hits / 16.0);
            }
        }
    }

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Compares squared distances, which needs no square root; the rim itself counts as inside.
auto circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// An ellipse turned by angle (radians) around its centre.
auto ellipse(double cx, double cy, double rx, double ry, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return [=](double x, double y) {
        // Turns the point back by the angle, so the test can use the ellipse's own axes. As y
        // grows downwards, a positive angle turns the shape clockwise on screen.
        const double u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
        return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
    };
}

auto segment(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0;
        // Position of the nearest point along the segment, 0 at one end and 1 at the other.
        // Clamping it gives the stroke round ends. The two ends must differ, as the squared length
        // is the divisor.
        const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}

auto triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return [=](double x, double y) {
        auto side = [](double x0, double y0, double x1, double y1, double px, double py) {
            return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
        };
        const double d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
        // Inside means that the three cross products don't have mixed signs. This works for
        // corners given in either direction, and a zero, on an edge, counts as inside.
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
}

// A rounded square of side 2*half, turned by angle around its centre.
auto roundedSquare(double cx, double cy, double half, double radius, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return [=](double x, double y) {
        // The absolute values fold the four quarters into one, so a single corner test serves them
        // all.
        const double u = std::abs((x - cx) * c + (y - cy) * s), v = std::abs(-(x - cx) * s + (y - cy) * c);
        const double inner = half - radius;
        if (u <= inner || v <= inner) return u <= half && v <= half;
        // Only the corner regions get here. With half 17 and radius 5, inner is 12: (15, 15) gives
        // 9 + 9 = 18, within 25, while (16, 16) gives 32 and is cut off.
        return (u - inner) * (u - inner) + (v - inner) * (v - inner) <= radius * radius;
    };
}

// A point of a turned frame, for the pips of a die.
void turned(double cx, double cy, double angle, double u, double v, double& x, double& y) {
    // The inverse of the rotation in roundedSquare(), so with the same angle the pips turn
    // together with the die.
    x = cx + u * std::cos(angle) - v * std::sin(angle);
    y = cy + u * std::sin(angle) + v * std::cos(angle);
}

Canvas sun() {
    Canvas c(98, 98);
    c.shade([](double, double y) { return mix({110, 185, 245}, {255, 236, 170}, y / 98); });
    // Twelve rays, 30 degrees apart and 18 degrees wide at the base. Their base corners lie at
    // radius 28, so the disc of radius 30 painted next hides them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6, w = pi / 20;
        c.paint({255, 196, 40}, triangle(49 + 28 * std::cos(a - w), 49 + 28 * std::sin(a - w), 49 + 46 * std::cos(a),
                                         49 + 46 * std::sin(a), 49 + 28 * std::cos(a + w), 49 + 28 * std::sin(a + w)));
    }
    c.paint({230, 100, 10}, circle(49, 49, 30));
    c.paint({250, 140, 20}, circle(49, 49, 28));
    c.paint({255, 170, 50}, circle(45, 44, 18));
    c.paint({255, 120, 110}, ellipse(35, 56, 5, 3.5, 0));
    c.paint({255, 120, 110}, ellipse(63, 56, 5, 3.5, 0));
    c.paint({255, 255, 255}, ellipse(40, 43, 4.5, 5.5, 0));
    c.paint({255, 255, 255}, ellipse(58, 43, 4.5, 5.5, 0));
    c.paint({70, 35, 10}, circle(41, 44, 2.6));
    c.paint({70, 35, 10}, circle(59, 44, 2.6));
    c.paint({120, 40, 10}, [](double x, double y) {
        const double r = std::hypot(x - 49, y - 49);
        const double a = std::atan2(y - 49, x - 49);
        // With y growing downwards, positive angles lie below the centre: 36 to 144 degrees is the
        // lower arc, which makes a smile.
        return r >= 14 && r <= 17 && a >= pi * 0.2 && a <= pi * 0.8;
    });
    return c;
}

Canvas dice() {
    Canvas c(80, 80);
    c.shade([](double x, double y) {
        // Pixel centres lie at 0.5, 1.5 and so on, so each line is exactly one pixel wide, at
        // columns and rows 0, 10, 20 up to 70.
        const bool line = std::fmod(x, 10.0) < 1.0 || std::fmod(y, 10.0) < 1.0;
        return line ? Rgb{20, 95, 45} : Rgb{0, 52, 22};
    });
    struct Die {
        double cx, cy, angle;
        std::vector<std::pair<double, double>> pips;
    };
    const Die dies[] = {
        {28, 30, -0.2, {{-8, -8}, {8, -8}, {0, 0}, {-8, 8}, {8, 8}}},
        {54, 54, 0.25, {{-8, -8}, {0, 0}, {8, 8}}},
    };
    for (const auto& d : dies) {
        // Shadow, edge and face in this order; the smaller face leaves a rim of 2 pixels of the
        // edge colour.
        c.paint({0, 30, 10}, roundedSquare(d.cx + 2, d.cy + 3, 17, 5, d.angle));
        c.paint({20, 120, 50}, roundedSquare(d.cx, d.cy, 17, 5, d.angle));
        c.paint({70, 200, 100}, roundedSquare(d.cx, d.cy, 15, 4, d.angle));
        for (auto [u, v] : d.pips) {
            double x, y;
            turned(d.cx, d.cy, d.angle, u, v, x, y);
            c.paint({235, 255, 235}, circle(x, y, 2.8));
        }
    }
    return c;
}

Canvas butterfly() {
    Canvas c(98, 98);
    c.shade([](double x, double y) { return mix({225, 240, 215}, {170, 215, 240}, (x + y) / 196); });
    // Both the offset from x = 49 and the turning angle change sign with the side, which makes the
    // two halves mirror images.
    for (int side : {-1, 1}) {
        const double s = side;
        c.paint({40, 20, 10}, ellipse(49 + s * 21, 34, 23, 16, s * 0.6));
        c.paint({240, 120, 20}, ellipse(49 + s * 21, 34, 20, 13.5, s * 0.6));
        c.paint({40, 20, 10}, ellipse(49 + s * 17, 63, 16, 12, -s * 0.5));
        c.paint({250, 185, 40}, ellipse(49 + s * 17, 63, 13.5, 9.5, -s * 0.5));
        c.paint({40, 20, 10}, circle(49 + s * 27, 30, 5));
        c.paint({255, 255, 255}, circle(49 + s * 27, 30, 2.5));
        c.paint({255, 255, 255}, circle(49 + s * 36, 42, 2));
        c.paint({200, 60, 20}, circle(49 + s * 18, 65, 3.5));
        c.paint({60, 30, 15}, segment(49 + s * 1, 26, 49 + s * 10, 9, 1.6));
        c.paint({60, 30, 15}, circle(49 + s * 10, 9, 2.2));
    }
    // Body and head come last, to cover the inner ends of the wings and the roots of the antennae.
    c.paint({60, 30, 15}, ellipse(49, 52, 3.8, 24, 0));
    c.paint({60, 30, 15}, circle(49, 27, 4.2));
    return c;
}

Canvas swirl() {
    Canvas c(98, 98);
    c.shade([](double x, double y) {
        const double dx = x - 49, dy = y - 49;
        const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // Three spiral arms: the phase grows with the radius, which bends them. The factor of a
        // must be a whole number, or a seam would show where atan2 jumps from pi to -pi.
        const double arms = 0.5 + 0.5 * std::sin(3 * a + r * 0.22);
        const double glow = std::exp(-r / 38);
        Rgb colour = mix({60, 0, 0}, {235, 20, 20}, arms);
        // The eighth power keeps the orange to the crests of the arms: at arms = 0.5 it is already
        // below 0.004.
        colour = mix(colour, {255, 150, 60}, std::pow(arms, 8) * glow);
        return mix({25, 0, 0}, colour, 0.35 + 0.65 * glow + 0.2 * arms);
    });
    return c;
}

// The clock symbol: eight small squares along a rim and two hands, 16x14.
Canvas clockSymbol(Rgb colour) {
    // Whole pixels are set, without blending, so the picture has just two colours and bmpFile()
    // stores it at 1 bit a pixel: 14 + 40 + 8 + 14 rows of 4 bytes = 118 bytes.
    Canvas c(16, 14);
    c.shade([](double, double) { return Rgb{0, 0, 0}; });
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        // Top-left corner of a 2x2 square. For i = 0 this is (13, 6), for i = 4 (2, 6); the
        // squares span columns 2 to 14 and rows 1 to 12, inside the canvas.
        const int x = int(std::lround(7.5 + 5.5 * std::cos(a) - 0.5)), y = int(std::lround(6.5 + 5.0 * std::sin(a) - 0.5));
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) c.at(x + dx, y + dy) = colour;
    }
    for (int y = 3; y <= 7; ++y) c.at(7, y) = colour;  // minute hand, to twelve
    for (int x = 8; x <= 10; ++x) c.at(x, 7) = colour;  // hour hand, to three
    return c;
}

// Rounds first and clamps after, so 255.4 gives 255 and a slightly negative value gives 0 instead
// of wrapping round.
std::uint8_t byte(double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

bool writeJpeg(const Canvas& c, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler must be in place before jpeg_create_compress(), which may already report
    // through it. The standard one ends the process on a fatal error, so false is returned only
    // for a failed open or close.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(c.width());
    info.image_height = JDIMENSION(c.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets the other parameters, so quality and
    // coding options must follow it.
    jpeg_set_defaults(&info);  // baseline, sequential
    jpeg_set_quality(&info, 92, TRUE);
    info.optimize_coding = TRUE;  // Huffman tables of this picture: the same pixels in fewer bytes
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(c.width()) * 3);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Rgb& p = c.at(x, y);
            row[std::size_t(x) * 3] = byte(p.r);
            row[std::size_t(x) * 3 + 1] = byte(p.g);
            row[std::size_t(x) * 3 + 2] = byte(p.b);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what the encoder still holds, so it must come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing can still fail while buffered data is written, so its result counts too.
    return std::fclose(file) == 0;
}

bool writeBmp(const Canvas& c, const std::string& path) {
    // Rounding happens before bmpFile() compares colours, so its palette counts the colours as
    // stored.
    const auto out = generator::bmpFile(c.width(), c.height(), [&](int x, int y) {
        const Rgb& p = c.at(x, y);
        return std::uint32_t(byte(p.r)) << 16 | std::uint32_t(byte(p.g)) << 8 | byte(p.b);
    });
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "resources/pictures";
    // The folder must exist, as neither writer creates it. After a failure the later pictures are
    // not drawn, and files already written stay.
    bool ok = writeJpeg(sun(), dir + "/skin_sun.jpg") && writeJpeg(dice(), dir + "/skin_dice.jpg") &&
              writeJpeg(butterfly(), dir + "/skin_butterfly.jpg") && writeJpeg(swirl(), dir + "/skin_swirl.jpg") &&
              writeBmp(clockSymbol({255, 255, 255}), dir + "/clock_white.bmp") &&
              writeBmp(clockSymbol({0, 0, 255}), dir + "/clock_blue.bmp") &&
              writeBmp(clockSymbol({234, 77, 0}), dir + "/clock_orange.bmp");
    if (!ok) std::cerr << "make_skins: cannot write into " << dir << "\n";
    return ok ? 0 : 1;
}
