#include "excerpt.h"

namespace plimso {

namespace {

// The first `length` characters, or one fewer where the last would be half of a character
// outside the Basic Multilingual Plane.
QString start(const QString &text, qsizetype length) {
    return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

} // namespace

QString quotedExcerpt(const QString &text) {
    if (text.size() <= QuotedTextLimit)
        return u'"' + text + u'"';
    return QStringLiteral("\"%1\u2026\" (%2 characters)")
        .arg(start(text, QuotedTextLimit - 1), QString::number(text.size()));
}

QString shownPart(const QString &text) {
    return text.size() <= ShownTextLimit ? text : start(text, ShownTextLimit);
}

} // namespace plimso
