#include "inicodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                out += QByteArray(toUtf8(QStringView(&qch, 1)));
            }
        }
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

QString decodeIniText(QByteArrayView bytes) {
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
            if (i >= bytes.size())
                break;
            const char code = bytes[i++];
            static constexpr char Simple[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto &simple : Simple)
                if (code == simple[0]) {
                    text += QLatin1Char(simple[1]);
                    done = true;
                    break;
                }
            if (!done) {
                char32_t value = 0;
                if (code == 'x') {
                    bool any = false;
                    while (i < bytes.size() && hexValue(bytes[i]) >= 0) {
                        value = value * 16 + char32_t(hexValue(bytes[i++]));
                        any = true;
                    }
                    if (any)
                        text += QString::fromUcs4(&value, 1);
                } else if (octalValue(code) >= 0) {
                    value = char32_t(octalValue(code));
                    while (i < bytes.size() && octalValue(bytes[i]) >= 0)
                        value = value * 8 + char32_t(octalValue(bytes[i++]));
                    text += QString::fromUcs4(&value, 1);
                } else if (code == '\n' || code == '\r') {
                    // A backslash at the end of a line carries the value on to the next.
                    if (i < bytes.size() && (bytes[i] == '\n' || bytes[i] == '\r') &&
                        bytes[i] != code)
                        ++i;
                }
            }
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
            text += QString::fromUtf8(bytes.sliced(i, j - i));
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

} // namespace plimso
