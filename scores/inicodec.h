// Values of the settings file's INI dialect, written byte for byte as the Qt settings classes
// write them, and read back as plain text.
#pragma once

#include <QByteArray>
#include <QString>

namespace plimso {

// The text as it stands after "Name=" in the file: escapes for control characters, quotes
// around text holding ';', ',' or '=' or starting or ending with a blank, "@" doubled at the
// start.
QByteArray encodeIniText(const QString &text);

// The text that the bytes after "Name=" hold. Unlike the Qt settings classes, an unquoted comma
// is part of the text rather than the start of a list, and a value of another type ("@Rect(...)")
// reads as the text it is written as.
QString decodeIniText(QByteArrayView bytes);

} // namespace plimso
