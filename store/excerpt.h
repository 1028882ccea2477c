// How a message quotes, and a window shows, a text that came from a file or a player, whatever
// its length.
#pragma once

#include <QString>

namespace plimso {

// The longest text a message quotes whole.
inline constexpr qsizetype QuotedTextLimit = 40;

// The text in double quotes when it is short; otherwise its start, cut with an ellipsis inside
// the quotes and followed by the whole length, so that a message never holds more than a line
// of it and its reader sees that it was cut: "123456…" (1000000 characters).
QString quotedExcerpt(const QString &text);

// The longest start of a stored text that a label or a table cell is given.
inline constexpr qsizetype ShownTextLimit = 1024;

// The text itself, or for a longer one its start: no label or cell of the score dialogs is wide
// enough to show even a tenth of that, so what the player sees is the same, and the rest of a
// huge text, which would take seconds to lay out, is never laid out.
QString shownPart(const QString &text);

} // namespace plimso
