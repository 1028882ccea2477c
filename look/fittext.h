// Fitting a text into the width of its place by narrowing or shrinking its font.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace plimso {

// The font in which `text` is at most `width` pixels wide: `font` itself where the text fits,
// else `font` with the largest setting of low, low + step, ..., high that fits, applied by
// `apply(font, setting)`, or with `low` where none does. A text's width grows about in
// proportion to the setting (a stretch, a pixel size), so the width in `font` gives the
// answer at once; checking it and its neighbour makes it exact where hinting rounds a width
// the other way. `font` is taken to be the font at `high`.
template <typename Apply>
QFont fitTextWidth(const QFont &font, const QString &text, int width, int low, int high, int step,
                   Apply apply) {
    const int full = QFontMetrics(font).horizontalAdvance(text);
    if (full <= width)
        return font;
    const auto fits = [&](int setting) {
        QFont candidate = font;
        apply(candidate, setting);
        return QFontMetrics(candidate).horizontalAdvance(text) <= width;
    };
    const int proportional = static_cast<int>(static_cast<long long>(high) * width / full);
    int setting = std::clamp(low + (proportional - low) / step * step, low, high - step);
    while (setting > low && !fits(setting))
        setting -= step;
    while (setting + step < high && fits(setting + step))
        setting += step;
    QFont fitted = font;
    apply(fitted, setting);
    return fitted;
}

// The font in which `text` fits `width` pixels by drawing its letters closer together, the
// same amount less between every two: `font` itself where the text fits. The main window's
// captions narrow so, keeping their letters' shapes and their height.
inline QFont narrowedToWidth(const QFont &font, const QString &text, int width) {
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance <= width)
        return font;
    QFont narrowed = font;
    const qreal excess = advance - width + 1;
    narrowed.setLetterSpacing(QFont::AbsoluteSpacing, -excess / qreal(text.size()));
    return narrowed;
}

} // namespace plimso
