#include "excerpt.h"

namespace plimso {

QString quotedExcerpt(const QString &text) {
    if (text.size() <= QuotedTextLimit)
        return u'"' + text + u'"';
    qsizetype cut = QuotedTextLimit - 1;
    // A character outside the Basic Multilingual Plane is never split in two.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return QStringLiteral("\"%1\u2026\" (%2 characters)")
        .arg(text.left(cut), QString::number(text.size()));
}

} // namespace plimso
