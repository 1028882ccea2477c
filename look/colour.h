// The named colours of the game's windows and pictures.
#pragma once

#include <QColor>

namespace plimso {

// The look names the colours a meaning shows in; the artwork draws in them too.
enum class Colour {
    White,
    Black,
    Grey,
    Silver,
    Green,
    Lime,
    Yellow,
    Red,
    Blue,
    Navy,
};

struct Rgb {
    int red;
    int green;
    int blue;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

constexpr Rgb rgb(Colour colour) {
    switch (colour) {
    case Colour::White:
        return {255, 255, 255};
    case Colour::Black:
        return {0, 0, 0};
    case Colour::Grey:
        return {128, 128, 128};
    case Colour::Silver:
        return {192, 192, 192};
    case Colour::Green:
        return {0, 128, 0};
    case Colour::Lime:
        return {0, 255, 0};
    case Colour::Yellow:
        return {255, 255, 0};
    case Colour::Red:
        return {255, 0, 0};
    case Colour::Blue:
        return {0, 0, 255};
    case Colour::Navy:
        return {0, 0, 128};
    }
    return {0, 0, 0};
}

inline QColor toQColor(Colour colour) {
    const Rgb value = rgb(colour);
    return QColor(value.red, value.green, value.blue);
}

} // namespace plimso
