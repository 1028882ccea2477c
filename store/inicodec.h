// The settings file's INI dialect, read as the Qt settings classes read it and written byte for
// byte as they write it.
#pragma once

#include "store/storefailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace plimso {

// The text as it stands after "Name=" in the file: escapes for control characters, quotes
// around text holding ';', ',' or '=' or starting or ending with a blank, "@" doubled at the
// start.
QByteArray encodeIniText(const QString &text);

// The text that the bytes after "Name=" hold, as the Qt settings classes read a text value.
// Unlike them, an unquoted comma is part of the text rather than the start of a list, and a
// value of another type ("@Rect(...)") reads as the text it is written as.
QString decodeIniText(QByteArrayView bytes);

// The text that reading back what encodeIniText writes gives, here and with the Qt settings
// classes. It differs from the text itself only where the file's own rules lose something: a
// U+FEFF that is the first character not written as an escape or a quote (the text's first,
// or one after control characters, say) reads as a byte-order mark and is dropped, and a
// lone surrogate has no UTF-8 form.
QString textAsReadBack(const QString &text);

// Every value of a settings file by its full key, as the Qt settings classes name it: "Name4"
// in the general section, "Window/width" in the section [Window]. Each value is kept as the
// bytes it stands as after the "=", so that it is written back as it was, whatever type the
// settings classes would make of it.
using IniValues = std::map<QString, QByteArray>;

struct IniParse {
    bool Readable = false;
    IniValues Values;
    StoreProblem Problem; // when not readable: what is wrong
};

// Reads a settings file as the Qt settings classes do: a UTF-8 byte-order mark at the start
// (blanks after it stay in the first key),
// lines ending in CR, LF or both, comments after ';' (and whole lines starting with '#'),
// values carried on over several lines by quotes or a backslash, sections repeated. Not
// readable: bytes that are not UTF-8 text, control characters other than tab and line ends,
// a section header without its ']', a line that is neither a comment, a section header nor
// a value.
IniParse parseIni(QByteArrayView bytes);

// The values that parseIni would find for these keys of the general section, and only those,
// without the cost of decoding every other key: a store may hold megabytes of other values.
IniParse findGeneralValues(QByteArrayView bytes, const QStringList &keys);

// Hands a file on a piece at a time: appends the next piece to the buffer, and returns false
// once the file is at its end.
using IniReader = std::function<bool(QByteArray &buffer)>;

// The same for a file read a piece at a time, so that a large one never stands whole in memory.
IniParse findGeneralValues(const IniReader &readMore, const QStringList &keys);

// The file that the Qt settings classes write for these values: the general section first,
// then the others in the order of their names, the keys of each in the order of theirs.
QByteArray writeIni(const IniValues &values);

} // namespace plimso
