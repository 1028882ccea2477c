#include "inicodec.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace plimso {

namespace {

bool isHexDigit(char32_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int octalValue(char ch) {
    return ch >= '0' && ch <= '7' ? ch - '0' : -1;
}

bool isBlank(QChar ch) {
    return ch == u' ' || ch == u'\t';
}

// The blanks that the settings classes skip before a line, and that end nothing.
bool isLineSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The bytes that the cutting of lines looks at: all others only pass.
constexpr auto LineMarks = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char ch : {'=', '\n', '\r', '\\', '"', ';'})
        marks.at(ch) = true;
    return marks;
}();

bool isLineMark(char ch) {
    return LineMarks[static_cast<unsigned char>(ch)];
}

// Where the first byte from i on stands that the cutting of lines looks at, or the end. A store
// may hold megabytes of other programs' values: sixteen bytes are passed over at a time.
qsizetype nextLineMark(QByteArrayView data, qsizetype i) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    for (; i + qsizetype(sizeof(Bytes)) <= data.size(); i += qsizetype(sizeof(Bytes))) {
        Bytes bytes;
        std::memcpy(&bytes, data.data() + i, sizeof bytes);
        const auto marks = (bytes == '=') | (bytes == '\n') | (bytes == '\r') | (bytes == '\\') |
                           (bytes == '"') | (bytes == ';');
        std::uint64_t halves[2];
        std::memcpy(halves, &marks, sizeof halves);
        if (halves[0] | halves[1])
            break;
    }
    while (i < data.size() && !isLineMark(data[i]))
        ++i;
    return i;
}

// One line as the settings classes cut the file into lines: a line break inside quotes or after
// a backslash does not end it, a ';' outside quotes ends it (and a line starting with one is
// a comment), line breaks and blanks before it are skipped. equals is where its first '='
// outside quotes stands, or -1.
struct IniLine {
    QByteArrayView Text;
    qsizetype Equals = -1;
};

bool nextIniLine(QByteArrayView data, qsizetype &pos, IniLine &line) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = pos;
    while (start < size && isLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        i = nextLineMark(data, i);
        if (i == size)
            break;
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size &&
                    ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.Text = data.sliced(start, i - start);
    line.Equals = equals < 0 ? -1 : equals - start;
    return !line.Text.isEmpty();
}

// A key or section name as the settings classes read it: the bytes decoded from UTF-8 (a
// byte-order mark that starts them is dropped), then "%XX" and "%UXXXX" the character of that
// code, a backslash a slash.
QString unescapedKey(QByteArrayView key) {
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        // Read as the settings classes read the digits, blanks around them and a sign included.
        bool ok = first + digits <= size;
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(char16_t(code));
        i = first + digits;
    }
    return result;
}

// A key or section name as the settings classes write it.
QByteArray escapedKey(const QString &key) {
    static const char Hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += Hex[ch / 16];
            result += Hex[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += Hex[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// Where a value's bytes stand after a scan as the settings classes read them.
struct ValueEnd {
    bool Quoted = false; // trailing blanks then count
    bool InQuotes = false;
    bool DanglingBackslash = false; // a backslash with nothing after it
    bool LastEscaped = false;       // the last byte stands after a backslash
};

ValueEnd scanValue(QByteArrayView value) {
    ValueEnd end;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            end.DanglingBackslash = i + 1 == value.size();
            end.LastEscaped = i + 2 == value.size();
            ++i;
        } else if (value[i] == '"') {
            end.Quoted = true;
            end.InQuotes = !end.InQuotes;
        }
    }
    return end;
}

// A value's bytes, without the blanks around it that reading skips, and made safe to end
// with a line break: a backslash at the very end would carry the value on into the next
// line, and a quote left open would take the following lines in. None of this changes what
// the value reads as.
QByteArray sealedValue(QByteArrayView raw) {
    qsizetype begin = 0;
    while (begin < raw.size() && (raw[begin] == ' ' || raw[begin] == '\t'))
        ++begin;
    QByteArray sealed = raw.sliced(begin).toByteArray();
    const ValueEnd end = scanValue(sealed);
    if (end.InQuotes) {
        // Inside quotes a last backslash stands for nothing.
        if (end.DanglingBackslash)
            sealed.chop(1);
        return sealed + '"';
    }
    if (end.DanglingBackslash) {
        // It stays, for the blanks before it count: it takes the line break as its own, and
        // an empty line ends the value.
        return sealed + '\n';
    }
    if (!end.Quoted) {
        qsizetype length = sealed.size();
        while (length > 0 && (sealed[length - 1] == ' ' || sealed[length - 1] == '\t'))
            --length;
        // A blank right after a backslash is escaped, and counts.
        if (length < sealed.size() && length > 0 && sealed[length - 1] == '\\' &&
            scanValue(sealed.first(length)).DanglingBackslash)
            ++length;
        sealed.truncate(length);
    }
    // An escaped carriage return at the very end would pair with the line break after it, and
    // the value would take the next line in; an escaped line feed stands for the same nothing,
    // and pairs with no line feed.
    if (sealed.endsWith('\r') && scanValue(sealed).LastEscaped)
        sealed.back() = '\n';
    return sealed;
}

// The escapes of a backslash and one letter, read and written alike.
struct SimpleEscape {
    char Letter;
    char Meaning;
};
constexpr SimpleEscape SimpleEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},
                                          {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                          {'v', '\v'}, {'"', '"'},  {'\\', '\\'}};
// Read as the settings classes read them, but never written.
constexpr SimpleEscape ReadOnlyEscapes[] = {{'?', '?'}, {'\'', '\''}};

// Appends the character as a value writes it; true for a numeric escape, after which a hex
// digit must be escaped too.
bool appendEncoded(QByteArray &out, QChar qch, QStringEncoder &toUtf8) {
    const char16_t ch = qch.unicode();
    if (ch == 0) {
        out += "\\0";
        return true;
    }
    for (const SimpleEscape &escape : SimpleEscapes) {
        if (ch == char16_t(escape.Meaning)) {
            out += '\\';
            out += escape.Letter;
            return false;
        }
    }
    if (ch <= 0x1F) {
        out += "\\x" + QByteArray::number(ch, 16);
        return true;
    }
    out += QByteArray(toUtf8(QStringView(&qch, 1)));
    return false;
}

// Appends what the escape after a backslash at bytes[i] stands for, and moves i past it.
void appendEscape(QByteArrayView bytes, qsizetype &i, QString &text) {
    const char code = bytes[i++];
    using Escapes = std::span<const SimpleEscape>;
    for (const Escapes escapes : {Escapes(SimpleEscapes), Escapes(ReadOnlyEscapes)})
        for (const SimpleEscape &escape : escapes)
            if (code == escape.Letter) {
                text += QLatin1Char(escape.Meaning);
                return;
            }
    char32_t value = 0;
    if (code == 'x') {
        bool any = false;
        while (i < bytes.size() && hexValue(bytes[i]) >= 0) {
            value = value * 16 + char32_t(hexValue(bytes[i++]));
            any = true;
        }
        // A numeric escape stands for one UTF-16 unit: only its last four hex digits count,
        // and it may leave a lone surrogate.
        if (any)
            text += QChar(char16_t(value & 0xFFFF));
    } else if (octalValue(code) >= 0) {
        value = char32_t(octalValue(code));
        while (i < bytes.size() && octalValue(bytes[i]) >= 0)
            value = value * 8 + char32_t(octalValue(bytes[i++]));
        text += QChar(char16_t(value & 0xFFFF));
    } else if (code == '\n' || code == '\r') {
        // A backslash at the end of a line carries the value on to the next.
        if (i < bytes.size() && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != code)
            ++i;
    }
}

// No early exit within a block, so that the compiler can test many bytes at once: a store may
// be megabytes long.
bool isAllText(QByteArrayView bytes) {
    constexpr qsizetype Block = 4096;
    for (qsizetype from = 0; from < bytes.size(); from += Block) {
        const QByteArrayView block = bytes.sliced(from, std::min(Block, bytes.size() - from));
        unsigned char control = 0;
        for (const char ch : block) {
            const auto byte = static_cast<unsigned char>(ch);
            control |= static_cast<unsigned char>((byte < 0x20) & (byte != '\t') & (byte != '\n') &
                                                  (byte != '\r'));
        }
        if (control)
            return false;
    }
    return true;
}

const QByteArray ByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

bool isGeneralSection(QByteArrayView name) {
    return name.compare("general", Qt::CaseInsensitive) == 0;
}

// Walks the lines of a settings file as the settings classes read it, and calls onSection with
// the name of each section header, trimmed, and onValue with the key of each value as it stands
// before its "=" and the bytes after it; both views last until the next call. The file is the
// buffer, followed by what readMore appends to it, if given, a piece at a time until it returns
// false: lines already read are then let go. The problem that makes the file unreadable, or
// nothing.
template <typename OnSection, typename OnValue>
std::optional<StoreProblem> scanIni(QByteArray &buffer, const IniReader &readMore,
                                    OnSection onSection, OnValue onValue) {
    bool more = bool(readMore);
    while (more && buffer.size() < ByteOrderMark.size())
        more = readMore(buffer);
    const bool markSkipped = buffer.startsWith(ByteOrderMark);
    const qsizetype textStart = markSkipped ? ByteOrderMark.size() : 0;
    qsizetype pos = textStart;     // where the next line is cut
    qsizetype checked = textStart; // the bytes before this are text
    bool firstLine = true;         // the buffer then still starts where the file starts
    // A line that is no setting: told only if all bytes are text, as bytes are checked first.
    std::optional<StoreProblem> problem;
    const auto lineProblem = [&](const IniLine &line) -> std::optional<StoreProblem> {
        if (line.Text.startsWith('[')) {
            const qsizetype close = line.Text.indexOf(']');
            if (close < 0)
                return StoreProblem{StoreReason::UnclosedSectionHeader};
            onSection(line.Text.sliced(1, close - 1).trimmed());
            return std::nullopt;
        }
        if (line.Equals < 0) {
            if (line.Text.startsWith('#'))
                return std::nullopt;
            return StoreProblem{StoreReason::NotASetting};
        }
        const qsizetype offset = line.Text.data() - buffer.constData();
        // The settings classes read the file's first line with its byte-order mark still
        // before it, which its decoding drops: blanks after the mark, and a second mark, stay
        // in the key.
        const bool afterMark = firstLine && markSkipped &&
                               std::all_of(buffer.cbegin() + textStart, buffer.cbegin() + offset,
                                           [](char ch) { return ch == ' ' || ch == '\t'; });
        const QByteArrayView key = afterMark ? QByteArrayView(buffer).first(offset + line.Equals)
                                             : line.Text.first(line.Equals);
        onValue(key.trimmed(), line.Text.sliced(line.Equals + 1));
        return std::nullopt;
    };
    const auto isText = [&](qsizetype from, qsizetype to) {
        const QByteArrayView bytes = QByteArrayView(buffer).sliced(from, to - from);
        return bytes.isValidUtf8() && isAllText(bytes);
    };
    for (;;) {
        IniLine line;
        qsizetype next = pos;
        // A line that reaches the end of the buffer may go on in the next piece.
        while (!problem && nextIniLine(buffer, next, line) && (next < buffer.size() || !more)) {
            problem = lineProblem(line);
            firstLine = false;
            pos = next;
        }
        if (!more)
            break;
        // Whole lines end at a line break: no character of several bytes is cut. After a line
        // that is no setting, the rest is only read, to be checked for being text at the end.
        if (!problem) {
            if (!isText(checked, pos))
                return StoreProblem{StoreReason::NotText};
            if (!firstLine) {
                buffer.remove(0, pos);
                pos = 0;
            }
            checked = pos;
        }
        more = readMore(buffer);
    }
    if (!isText(checked, buffer.size()))
        return StoreProblem{StoreReason::NotText};
    return problem;
}

} // namespace

QByteArray encodeIniText(const QString &input) {
    QString text = input;
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');

    QByteArray out;
    bool needsQuotes = false;
    // After a numeric escape a following hex digit would be read as part of it.
    bool escapeNextIfDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (QChar qch : std::as_const(text)) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = appendEncoded(out, qch, toUtf8);
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

QString decodeIniText(QByteArrayView bytes) {
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    // Blanks up to here were written on purpose (escaped or quoted) and survive the trimming.
    qsizetype keep = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < bytes.size()) {
        const char ch = bytes[i];
        if (ch == '\\') {
            ++i;
            // Blanks before a backslash count, even one with nothing after it.
            keep = text.size();
            if (i >= bytes.size())
                break;
            appendEscape(bytes, i, text);
            keep = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            keep = text.size();
        } else {
            qsizetype j = i + 1;
            while (j < bytes.size() && bytes[j] != '\\' && bytes[j] != '"')
                ++j;
            // Converted as the settings classes convert, one piece at a time through one
            // decoder: a byte-order mark that starts the first piece is dropped, whatever
            // escapes or quotes stand before it.
            text += fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keep && isBlank(text.at(end - 1)))
            --end;
        text.truncate(end);
    }

    if (text.startsWith(QStringLiteral("@String(")) && text.endsWith(u')'))
        return text.sliced(8, text.size() - 9);
    if (text.startsWith(QStringLiteral("@@")))
        return text.sliced(1);
    return text;
}

QString textAsReadBack(const QString &text) {
    return decodeIniText(encodeIniText(text));
}

IniParse parseIni(QByteArrayView bytes) {
    struct Entry {
        QString Section;
        QString Key;
        QByteArrayView Value;
    };
    std::vector<Entry> entries;
    QString section; // "" for the general section, else the section's name and a slash
    // The bytes stay where they are, and so do the values' views into them.
    QByteArray whole = QByteArray::fromRawData(bytes.data(), bytes.size());
    const std::optional<StoreProblem> problem = scanIni(
        whole, {},
        [&](QByteArrayView name) {
            if (isGeneralSection(name))
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
        },
        [&](QByteArrayView key, QByteArrayView value) {
            entries.push_back({section, unescapedKey(key), value});
        });
    if (problem)
        return {false, {}, *problem};
    // The settings classes gather each section's lines and read the sections in the order of
    // their names: that decides which of two lines for the same key counts.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.Section < b.Section; });
    IniParse parsed{true, {}, {}};
    for (const Entry &entry : entries)
        parsed.Values[entry.Section + entry.Key] = entry.Value.toByteArray();
    return parsed;
}

namespace {

IniParse findGeneralValues(QByteArray &buffer, const IniReader &readMore, const QStringList &keys) {
    // A key that is plain ASCII without escapes reads as its bytes: most keys are found or
    // passed over without being decoded.
    QSet<QByteArray> plainKeys;
    for (const QString &key : keys)
        plainKeys.insert(key.toUtf8());
    bool general = true;
    IniParse found{true, {}, {}};
    const std::optional<StoreProblem> problem = scanIni(
        buffer, readMore, [&](QByteArrayView name) { general = isGeneralSection(name); },
        [&](QByteArrayView key, QByteArrayView value) {
            if (!general)
                return;
            const bool plain = std::all_of(key.begin(), key.end(), [](char ch) {
                return ch != '%' && ch != '\\' && static_cast<unsigned char>(ch) < 0x80;
            });
            // The later of two lines for the same key counts, as in parseIni.
            if (plain) {
                if (plainKeys.contains(QByteArray::fromRawData(key.data(), key.size())))
                    found.Values[QString::fromLatin1(key)] = value.toByteArray();
                return;
            }
            if (const QString decoded = unescapedKey(key); keys.contains(decoded))
                found.Values[decoded] = value.toByteArray();
        });
    if (problem)
        return {false, {}, *problem};
    return found;
}

} // namespace

IniParse findGeneralValues(QByteArrayView bytes, const QStringList &keys) {
    QByteArray whole = QByteArray::fromRawData(bytes.data(), bytes.size());
    return findGeneralValues(whole, {}, keys);
}

IniParse findGeneralValues(const IniReader &readMore, const QStringList &keys) {
    QByteArray buffer;
    return findGeneralValues(buffer, readMore, keys);
}

QByteArray writeIni(const IniValues &values) {
    std::map<QString, std::map<QString, QByteArrayView>> sections;
    for (const auto &[fullKey, value] : values) {
        const qsizetype slash = fullKey.indexOf(u'/');
        // A key that starts with a slash stays whole in the general section: read back, it is
        // that key again, where dropping the slash could make it one of ours ("/Score57").
        if (slash <= 0)
            sections[QString()][fullKey] = value;
        else
            sections[fullKey.left(slash)][fullKey.sliced(slash + 1)] = value;
    }
    QByteArray out;
    for (const auto &[name, keys] : sections) {
        if (!out.isEmpty())
            out += '\n';
        const QByteArray header = escapedKey(name);
        if (header.isEmpty())
            out += "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + header + ']';
        out += '\n';
        for (const auto &[key, value] : keys) {
            QByteArray line = escapedKey(key);
            // A key that ends in a slash would end in a backslash, which would take the "=" after
            // it as its own: no setting at all, to the settings classes as to us. Written as
            // "%2F" the slash reads back as it was.
            if (line.endsWith('\\')) {
                line.chop(1);
                line += "%2F";
            }
            out += line + '=' + sealedValue(value) + '\n';
        }
    }
    return out;
}

} // namespace plimso
