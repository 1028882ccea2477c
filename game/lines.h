// A card's size and the lines its marks are counted in: what a winning pattern is made of.
#pragma once

#include <array>
#include <cstdint>

namespace plimso {

inline constexpr int CardSide = 5;
inline constexpr int CardCellCount = CardSide * CardSide;
inline constexpr int LineCount = 14;

// The fourteen counts a player's card keeps of its marked cells, in this order.
enum class Line {
    Corners,
    Total,
    Row1,
    Row2,
    Row3,
    Row4,
    Row5,
    Column1,
    Column2,
    Column3,
    Column4,
    Column5,
    MainDiagonal,
    AntiDiagonal,
};

constexpr Line rowLine(int row) {
    return static_cast<Line>(static_cast<int>(Line::Row1) + row - 1);
}
constexpr Line columnLine(int column) {
    return static_cast<Line>(static_cast<int>(Line::Column1) + column - 1);
}

using LineCounters = std::array<std::int32_t, LineCount>;

} // namespace plimso
