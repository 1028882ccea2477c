#include "documentreading.h"

#include "look/meaning.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace plimso {

namespace {

QList<QTextTable *> tablesIn(QTextFrame *frame) {
    QList<QTextTable *> tables;
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        tables << tablesIn(child);
    }
    return tables;
}

// The cells that begin in the row; a cell spanning several rows belongs to its first.
QList<QTextTableCell> cellsBeginningIn(const QTextTable &table, int row) {
    QList<QTextTableCell> cells;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() == row && cell.column() == column)
            cells << cell;
    }
    return cells;
}

// A cell of one block and no line break in it: one line of text, or none.
bool holdsOneLine(const QTextTableCell &cell) {
    auto it = cell.begin();
    if (it.atEnd() || it.currentFrame() || !it.currentBlock().isValid())
        return false;
    if (it.currentBlock().text().contains(QChar::LineSeparator))
        return false;
    ++it;
    return it.atEnd();
}

std::optional<QColor> groundOf(const QTextTableCell &cell) {
    const QBrush ground = cell.format().background();
    if (ground.style() == Qt::NoBrush || colourName(ground.color()).isEmpty())
        return std::nullopt;
    return ground.color();
}

QString cellText(const QTextTableCell &cell) {
    QString text;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid())
            text += it.currentBlock().text();
    }
    return text.replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
}

// What a cell says: its text, or for a coloured cell what its colour shows.
QString cellWords(const QTextTableCell &cell, bool inPicture) {
    const QString text = cellText(cell);
    const std::optional<QColor> ground = groundOf(cell);
    if (!ground)
        return text;
    if (!inPicture || text.isEmpty())
        return colourName(*ground);
    const std::optional<LetterVerdict> verdict = verdictShownBy(*ground);
    return QStringLiteral("%1 %2").arg(text,
                                       verdict ? verdictWords(*verdict) : colourName(*ground));
}

// A frame's or a table cell's edge in the document's text.
constexpr char16_t FrameStart = 0xfdd0;
constexpr char16_t FrameEnd = 0xfdd1;

bool endsALine(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == FrameStart ||
           c == FrameEnd;
}

} // namespace

DocumentReading::DocumentReading(const QTextDocument &document) {
    addReplacements(document);
    build(document);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!m_links.isEmpty() && m_links.last().End == start &&
                m_links.last().Href == format.anchorHref()) {
                m_links.last().End = end;
                m_links.last().Text += fragment.text();
            } else {
                m_links.append({start, end, format.anchorHref(), fragment.text()});
            }
        }
    }
    for (DocumentLink &link : m_links)
        link.Text = link.Text.replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
}

void DocumentReading::addReplacements(const QTextDocument &document) {
    for (const QTextTable *table : tablesIn(document.rootFrame())) {
        for (int row = 0; row < table->rows(); ++row) {
            const QList<QTextTableCell> cells = cellsBeginningIn(*table, row);
            if (cells.isEmpty())
                continue;
            const bool picture = std::all_of(cells.cbegin(), cells.cend(), [](const auto &cell) {
                return groundOf(cell).has_value();
            });
            const bool oneLine = std::all_of(cells.cbegin(), cells.cend(), holdsOneLine);
            if (oneLine) {
                QStringList words;
                for (const QTextTableCell &cell : cells) {
                    const QString said = cellWords(cell, picture);
                    if (!said.isEmpty())
                        words << said;
                }
                m_replacements.append({cells.first().firstPosition(), cells.last().lastPosition(),
                                       words.join(QStringLiteral(", ")), true});
                continue;
            }
            for (const QTextTableCell &cell : cells) {
                if (groundOf(cell) && holdsOneLine(cell)) {
                    m_replacements.append({cell.firstPosition(), cell.lastPosition(),
                                           cellWords(cell, picture), false});
                }
            }
        }
    }
    std::sort(m_replacements.begin(), m_replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.Position < b.Position; });
}

void DocumentReading::build(const QTextDocument &document) {
    const int count = document.characterCount();
    const auto addPiece = [this](Piece piece) {
        if (piece.Verbatim && !m_pieces.isEmpty() && m_pieces.last().Verbatim &&
            m_pieces.last().PositionEnd == piece.Position) {
            m_pieces.last().PositionEnd = piece.PositionEnd;
            m_pieces.last().OffsetEnd = piece.OffsetEnd;
            return;
        }
        m_pieces.append(piece);
    };
    auto next = m_replacements.cbegin();
    int position = 0;
    while (position < count) {
        if (next != m_replacements.cend() && next->Position <= position) {
            if (next->Position == position) {
                const int offset = int(m_text.size());
                m_text += next->Words;
                if (next->RowLine)
                    m_rowLines.append({offset, int(m_text.size())});
                addPiece({position, next->PositionEnd, offset, int(m_text.size()), false});
                position = std::max(position, next->PositionEnd);
            }
            // A replacement inside one already made is left out.
            ++next;
            continue;
        }
        const QChar c = document.characterAt(position);
        const int offset = int(m_text.size());
        if (endsALine(c)) {
            if (m_text.isEmpty() || m_text.endsWith(QLatin1Char('\n'))) {
                // Edges that follow a line's end add no empty line.
                addPiece({position, position + 1, offset, offset, false});
                ++position;
                continue;
            }
            m_text += QLatin1Char('\n');
        } else {
            m_text += c == QChar::Nbsp ? QChar(QLatin1Char(' ')) : c;
        }
        addPiece({position, position + 1, offset, offset + 1, true});
        ++position;
    }
}

const DocumentReading::Piece *DocumentReading::pieceAtOffset(int offset) const {
    const auto it =
        std::upper_bound(m_pieces.cbegin(), m_pieces.cend(), offset,
                         [](int value, const Piece &piece) { return value < piece.OffsetEnd; });
    return it == m_pieces.cend() ? nullptr : &*it;
}

int DocumentReading::offsetOf(int position) const {
    const auto it = std::find_if(m_pieces.cbegin(), m_pieces.cend(), [position](const Piece &p) {
        return position < p.PositionEnd || (p.Position == position && p.Position == p.PositionEnd);
    });
    if (it == m_pieces.cend())
        return int(m_text.size());
    return it->Verbatim ? it->Offset + (position - it->Position) : it->Offset;
}

int DocumentReading::positionOf(int offset) const {
    const Piece *piece = pieceAtOffset(offset);
    if (!piece)
        return m_pieces.isEmpty() ? 0 : m_pieces.last().PositionEnd;
    return piece->Verbatim ? piece->Position + (offset - piece->Offset) : piece->Position;
}

std::pair<int, int> DocumentReading::positionsOf(int offset) const {
    const Piece *piece = pieceAtOffset(offset);
    if (!piece) {
        const int end = positionOf(offset);
        return {end, end};
    }
    if (piece->Verbatim) {
        const int position = piece->Position + (offset - piece->Offset);
        return {position, position + 1};
    }
    return {piece->Position, piece->PositionEnd};
}

std::optional<std::pair<int, int>> DocumentReading::rowLineAt(int offset) const {
    for (const auto &line : m_rowLines) {
        if (line.first <= offset && offset < line.second)
            return line;
    }
    return std::nullopt;
}

} // namespace plimso
