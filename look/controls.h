// The helpers that build every window's controls, and the rows of the windows' layout tables.
#pragma once

#include "look/colour.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

class QColor;
class QDialog;
class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace plimso {

class Meter; // made by the main window

inline constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment TopRight = Qt::AlignRight | Qt::AlignTop;
inline constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;

// A face of the game's font (uiFont). Without a pixel height a control keeps the font it takes
// from its window.
struct Face {
    int Pixels = 0;
    QFont::Weight Weight = QFont::Normal;
    bool Italic = false;
};

QFont fontOf(const Face &face);

enum class ControlKind {
    // Made here: a raised panel, one that also hides what lies beneath it, a sunken groove
    // round a ground of its own, a label, a board's cell (a label that only ever shows a text),
    // a push button, a one-line field that selects its text on focus, a picture, a control of
    // tabbed pages.
    Panel,
    OpaquePanel,
    Groove,
    Label,
    Cell,
    Button,
    Field,
    Picture,
    Pages,
    // Made by the window that knows them: its meters and guess field, and the families of cells
    // that are laid out by their own rule inside their panel.
    Meter,
    GuessField,
    GuessCells,
    CardCells,
    SlotRows,
};

// How a caption wider than its place in its face shows: cut off at the edge, its letters drawn
// closer together, the label grown to the right, or the face narrowed.
enum class Fit { AsTable, Clip, Narrow, Grow, Stretch };

// What Enter does for a push button: as the window's kind makes it, press the button while it
// has the focus, press it wherever the focus is in its dialog, or never press it.
enum class Enter { AsWindow, PressesFocused, PressesAlways, Never };

using Words = QString (*)();

// One control of a window. Texts are marked with QT_TRANSLATE_NOOP under the context of the
// table's style and shown in the player's language; where a text is shared with another place,
// a function gives it instead.
struct ControlRow {
    ControlKind Kind;
    const char *Name;
    const char *Parent = nullptr; // nullptr for the window's client area
    QRect Place;
    const char *Text = "";
    Words TextWords = nullptr;
    Face Font = {};
    Qt::Alignment Align = TopLeft;
    std::optional<Colour> Ink = std::nullopt; // the text's colour, or a meter's bar
    std::optional<Colour> Ground = std::nullopt;
    const char *Tip = nullptr;
    // What a screen reader speaks for the control, where it is not its text.
    const char *Spoken = nullptr;
    Words SpokenWords = nullptr;
    Fit TextFit = Fit::AsTable;
    Enter OnEnter = Enter::AsWindow;
    bool Hidden = false;
    int Index = 0; // whose card a family of card cells is; the first slot of a row of slots
};

// What the labels, buttons and fields of one table share unless a row says otherwise.
// The context is the one a translator finds the table's texts under (look/texts.h).
struct TableStyle {
    const char *Context = nullptr;
    Face Font = {};
    std::optional<Colour> Ink = std::nullopt;
    Fit TextFit = Fit::Clip;
};

// The caption and what a screen reader says for a row, its texts taken in the context.
QString rowText(const ControlRow &row, const char *context);
QString rowSpoken(const ControlRow &row, const char *context);

using Controls = std::map<std::string_view, QWidget *>;
using ControlMaker = std::function<QWidget *(const ControlRow &, QWidget *parent)>;

// A control of a window's table, of the Qt type that its row's kind is made as. Each comes from
// controlOf, so that a name missing from the table, or a row of another kind, fails to compile.
template <typename Widget> struct Control {
    const char *Name;

    Widget *in(const Controls &made) const { return static_cast<Widget *>(made.at(Name)); }
};

// Whether a row of the kind is made as the type (the pointer's, never followed).
constexpr bool madeAs(ControlKind kind, const QFrame *) {
    return kind == ControlKind::Panel || kind == ControlKind::OpaquePanel ||
           kind == ControlKind::Groove;
}
constexpr bool madeAs(ControlKind kind, const QLabel *) {
    return kind == ControlKind::Label || kind == ControlKind::Cell || kind == ControlKind::Picture;
}
constexpr bool madeAs(ControlKind kind, const QPushButton *) {
    return kind == ControlKind::Button;
}
constexpr bool madeAs(ControlKind kind, const QLineEdit *) {
    return kind == ControlKind::Field;
}
constexpr bool madeAs(ControlKind kind, const QTabWidget *) {
    return kind == ControlKind::Pages;
}
constexpr bool madeAs(ControlKind kind, const Meter *) {
    return kind == ControlKind::Meter;
}

template <typename Widget>
consteval Control<Widget> controlOf(std::span<const ControlRow> rows, std::string_view name) {
    for (const ControlRow &row : rows) {
        if (name != row.Name)
            continue;
        if (!madeAs(row.Kind, static_cast<const Widget *>(nullptr)))
            throw "the row is made as another type";
        return {row.Name};
    }
    throw "no row of the table has this name";
}

// Makes one row's control in the parent, or nothing for a kind that only its window knows.
QWidget *buildControl(const ControlRow &row, QWidget *parent, const TableStyle &style);

// Makes the rows' controls in order, each in its parent row's control or the client area, and
// returns them by name. The kinds that only the window knows are made by `make`, which returns
// nothing for a family of cells; the rest of the row (name, place, font, spoken name, tip,
// hidden) is then applied here.
Controls buildControls(std::span<const ControlRow> rows, QWidget *client, const TableStyle &style,
                       const ControlMaker &make = {});

// A fixed-size dialog with a title bar and a close box, in the button face, with the game's
// font; `extraFlags` adds window hints to those. Its frame asks the window manager for no
// resizing, minimising or maximising.
struct DialogFrame {
    const char *Name;
    const char *Context; // whose texts the caption is among
    const char *Caption;
    QSize ClientSize;
    Qt::WindowFlags ExtraFlags = {};
};
void setUpDialogFrame(QDialog *dialog, const DialogFrame &frame);

// A raised panel with edges one pixel wide at the rectangle, presented to a screen reader as a
// group of its window under the accessible name, where one is given.
QFrame *makeRaisedPanel(QWidget *parent, const QString &objectName, const QRect &geometry,
                        const QString &accessibleName = {});

// Shows the picture at the label's top-left corner, never scaled: a picture larger than its
// place is cut off at the right and bottom.
void setPicture(QLabel *label, const QImage &picture);

// Paints the label's background and its text in the colours, where they differ.
void setLabelColours(QLabel *label, const QColor &background, const QColor &text);
void setTextColour(QWidget *widget, const QColor &text);

// Sets what a screen reader speaks for the widget. Every change is announced to the reader,
// so an unchanged name is left alone.
void setSpokenName(QWidget *widget, const QString &name);
void setSpokenDescription(QWidget *widget, const QString &description);

// Sets a label's text and what a screen reader speaks for it.
void setCaption(QLabel *label, const QString &text, const QString &accessibleName);

} // namespace plimso
