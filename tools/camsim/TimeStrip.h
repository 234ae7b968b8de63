#pragma once
/** @brief The machine-readable capture clock that camsim draws into every picture, and its reader. */

#include <cstdint>
#include <optional>

// A row of square cells along the bottom edge: cell 0 white and cell 1 black as references, then the
// capture time (milliseconds of the wall clock, low 32 bits) most significant bit first, white for 1.
// Large cells survive the H.264 encoding, so a reader can take each cell's centre pixel.
namespace camsim::strip {

constexpr int kCellsAcross = 40; // the picture's width divided into this many cells gives the cell size
constexpr int kBits = 32;
constexpr int kFirstBitCell = 2; // after the white and the black reference cell

inline int cellSize(int width) { return width / kCellsAcross; }

// Centre of cell `cell` in a picture of `width` x `height`.
inline int cellCentreX(int width, int cell) { return cell * cellSize(width) + cellSize(width) / 2; }
inline int cellCentreY(int width, int height) { return height - cellSize(width) + cellSize(width) / 2; }

// Reads the capture time back; `luma(x, y)` gives a pixel's brightness 0..255. None when the picture is
// too small or the reference cells are not clearly apart.
template <class Luma>
std::optional<std::uint32_t> read(int width, int height, Luma luma)
{
    constexpr int kMinContrast = 64; // references closer than this are not a strip
    if (cellSize(width) < 2 || height < cellSize(width))
        return std::nullopt;
    const int y = cellCentreY(width, height);
    const int white = luma(cellCentreX(width, 0), y);
    const int black = luma(cellCentreX(width, 1), y);
    if (white - black < kMinContrast)
        return std::nullopt;
    const int threshold = (white + black) / 2;
    std::uint32_t value = 0;
    for (int bit = 0; bit < kBits; ++bit)
        value = (value << 1) | (luma(cellCentreX(width, kFirstBitCell + bit), y) > threshold ? 1u : 0u);
    return value;
}

} // namespace camsim::strip
