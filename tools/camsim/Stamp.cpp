/*
 * Draws two overlays straight into the planes of an I420 picture: a line of text at the top left
 * with the frame number and local time, and a row of black and white cells along the bottom that
 * carries the same clock in binary. Both are built from one clipped rectangle fill, so small
 * pictures lose parts of the overlay instead of being written outside their bounds. The strip
 * takes its geometry from TimeStrip.h, because the reader there looks for the cells at the same
 * places.
 */
#include "Stamp.h"

#include "TimeStrip.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>

namespace camsim {
namespace {

constexpr std::uint8_t kBlack = 16;  // video-range luma
constexpr std::uint8_t kWhite = 235; // video-range luma
constexpr std::uint8_t kNeutralChroma = 128;
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kLinesPerScale = 120; // one font pixel per this many picture lines keeps the text readable

// Rows of a 3 x 5 font, three bits a row, most significant bit on the left.
struct Glyph
{
    char c;
    std::array<std::uint8_t, kGlyphHeight> rows;
};
constexpr std::array<Glyph, 13> kFont{{
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {':', {0, 2, 0, 2, 0}}, {'.', {0, 0, 0, 0, 2}},
    {' ', {0, 0, 0, 0, 0}},
}};

const Glyph &glyph(char c)
{
    for (const Glyph &g : kFont)
        if (g.c == c)
            return g;
    // The space has to stay last in kFont: a character without a glyph is drawn as a blank.
    return kFont.back();
}

// Fills a rectangle, clipped to the picture, with one grey level.
void fill(const I420Planes &p, int left, int top, int w, int h, std::uint8_t luma)
{
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + w, p.width);
    const int y1 = std::min(top + h, p.height);
    for (int y = y0; y < y1; ++y)
        std::fill_n(p.y + y * p.yStride + x0, std::max(x1 - x0, 0), luma);
    // Chroma has half the resolution, so the start rounds down and the end rounds up: columns 3 to
    // 5 (x0 = 3, x1 = 6) touch chroma samples 1 and 2.
    for (int y = y0 / 2; y < (y1 + 1) / 2; ++y) {
        std::fill_n(p.u + y * p.uStride + x0 / 2, std::max((x1 + 1) / 2 - x0 / 2, 0), kNeutralChroma);
        std::fill_n(p.v + y * p.vStride + x0 / 2, std::max((x1 + 1) / 2 - x0 / 2, 0), kNeutralChroma);
    }
}

void drawText(const I420Planes &p, const std::string &text, int scale)
{
    const int advance = (kGlyphWidth + 1) * scale;
    // One font pixel of margin on every side: 19 characters at scale 6 give a box of 19 * 24 + 6 =
    // 462 by 42 pixels.
    fill(p, 0, 0, static_cast<int>(text.size()) * advance + scale, (kGlyphHeight + 2) * scale, kBlack);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph &g = glyph(text[i]);
        const int left = scale + static_cast<int>(i) * advance;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if (g.rows[row] & (1 << (kGlyphWidth - 1 - col)))
                    fill(p, left + col * scale, (row + 1) * scale, scale, scale, kWhite);
    }
}

void drawStrip(const I420Planes &p, std::uint32_t value)
{
    const int cell = strip::cellSize(p.width);
    const int top = p.height - cell;
    fill(p, 0, top, cell, cell, kWhite);
    fill(p, cell, top, cell, cell, kBlack);
    for (int bit = 0; bit < strip::kBits; ++bit) {
        // Cell 2 takes bit 31 and the last cell bit 0, the order in which read() shifts them in.
        const bool one = value & (1u << (strip::kBits - 1 - bit));
        fill(p, (strip::kFirstBitCell + bit) * cell, top, cell, cell, one ? kWhite : kBlack);
    }
}

std::string label(std::uint64_t frame, std::int64_t wallUs)
{
    const std::time_t seconds = static_cast<std::time_t>(wallUs / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[48];
    // The milliseconds are what is left after whole seconds: 1234567 us gives second 1 and .234.
    std::snprintf(text, sizeof text, "%06llu %02d:%02d:%02d.%03d", static_cast<unsigned long long>(frame),
                  local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(wallUs / 1000 % 1000));
    return text;
}

} // namespace

void drawStamp(const I420Planes &picture, std::uint64_t frame, std::int64_t wallUs)
{
    // Whole-number division: 720 lines give scale 6, and fewer than 120 would give 0 and no text,
    // hence the minimum of 1.
    const int scale = picture.height / kLinesPerScale > 0 ? picture.height / kLinesPerScale : 1;
    drawText(picture, label(frame, wallUs), scale);
    // The cast keeps the low 32 bits, so the value wraps after about 49.7 days; a reader has to
    // compare times modulo 2^32.
    drawStrip(picture, static_cast<std::uint32_t>(wallUs / 1000));
}

} // namespace camsim
