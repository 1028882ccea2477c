// How a message quotes a text that came from a file or a player, whatever its length.
#pragma once

#include <QString>

namespace plimso {

// The longest text a message quotes whole.
inline constexpr qsizetype QuotedTextLimit = 40;

// The text in double quotes when it is short; otherwise its start, cut with an ellipsis inside
// the quotes and followed by the whole length, so that a message never holds more than a line
// of it and its reader sees that it was cut: "123456…" (1000000 characters).
QString quotedExcerpt(const QString &text);

} // namespace plimso
