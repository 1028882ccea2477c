// What a screen reader reads of a rich text document: its text as a sighted reader takes it
// in, with the coloured table cells said in words.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QTextDocument;

namespace plimso {

// A link of the document: where its text stands and where it leads.
struct DocumentLink {
    int Start = 0; // document positions
    int End = 0;
    QString Href;
    QString Text;
};

// The reading of a document, and how its offsets and the document's positions answer each
// other.
//
// - A coloured cell in a row of coloured cells only (a picture: a row of the letter grid, a
//   card) reads as the game reads its grid: a letter with its verdict, "b exact", by the
//   verdict its colour stands for; a blank cell by its colour's name, "grey".
// - A coloured cell beside plain cells (a colour key) reads its colour's name.
// - A table row whose cells each hold one line of text reads as one line, its cells joined
//   by commas: "green, Exact: the right letter in the right place."
// - Everything else reads as written; line breaks, cell and table edges end a line, and a
//   no-break space reads as a space.
class DocumentReading {
public:
    DocumentReading() = default;
    explicit DocumentReading(const QTextDocument &document);

    const QString &text() const { return m_text; }

    // The reading offset of a document position; a position inside a cell said in words
    // answers the start of its words.
    int offsetOf(int position) const;
    // The document position of a reading offset; the words of a cell answer the cell's start.
    int positionOf(int offset) const;
    // The document range a reading offset stands for: one character, or a whole cell said in
    // words.
    std::pair<int, int> positionsOf(int offset) const;

    // The reading range of the table row that holds the offset, where the row reads as one
    // line.
    std::optional<std::pair<int, int>> rowLineAt(int offset) const;

    const QList<DocumentLink> &links() const { return m_links; }

private:
    // A stretch of the document and of its reading: read character for character, or said in
    // other words (a cell, a row).
    struct Piece {
        int Position = 0;
        int PositionEnd = 0;
        int Offset = 0;
        int OffsetEnd = 0;
        bool Verbatim = true;
    };
    struct Replacement {
        int Position = 0;
        int PositionEnd = 0;
        QString Words;
        bool RowLine = false;
    };

    void addReplacements(const QTextDocument &document);
    void build(const QTextDocument &document);
    const Piece *pieceAtOffset(int offset) const;

    QString m_text;
    QList<Piece> m_pieces;
    QList<Replacement> m_replacements;
    QList<std::pair<int, int>> m_rowLines;
    QList<DocumentLink> m_links;
};

} // namespace plimso
