#include "controls.h"

#include "fittext.h"
#include "framehints.h"
#include "look.h"
#include "presentation.h"
#include "selectallfield.h"
#include "windowlook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace plimso {

namespace {

// A table's text in the player's language, under its table's context.
QString translated(const char *context, const char *text) {
    if (!*text)
        return {};
    Q_ASSERT(context);
    return QCoreApplication::translate(context, text);
}

// A raised bevel one pixel of the window wide, light above and at the left, dark below and at
// the right, drawn in whole pixels of the screen. Qt's own frame loses its right edge at 125 %,
// where it falls past the last pixel that the widget covers; here each edge lies on the pixels
// whose centres lie on the widget.
void paintRaisedBevel(QPainter &painter, const QRect &rect, const QPalette &palette) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF area = toDevice.mapRect(QRectF(rect));
    const int left = qRound(area.left());
    const int top = qRound(area.top());
    const int width = qRound(area.right()) - left;
    const int height = qRound(area.bottom()) - top;
    const int line = std::max(1, qRound(toDevice.m11()));
    painter.save();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    painter.fillRect(left, top, width, line, light);
    painter.fillRect(left, top, line, height, light);
    // The dark edges take the two corners where the edges meet.
    painter.fillRect(left, top + height - line, width, line, dark);
    painter.fillRect(left + width - line, top, line, height, dark);
    painter.restore();
}

// Draws its bevel only for a repaint that reaches it: a repaint inside, such as the blink of
// the text cursor of a field on the panel, leaves the bevel as it is.
class RaisedPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (contentsRect().contains(event->rect()))
            return;
        QPainter painter(this);
        paintRaisedBevel(painter, rect(), palette());
    }
};

// A board's cell. Empty and without a frame, a label draws nothing over its ground (which is
// filled before it is asked to paint), so the cell skips setting up a painter and drawing a
// frame of no shape: half the cells of the boards are empty at the start. A cell shows only
// texts, never a picture.
class CellLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (text().isEmpty() && frameShape() == QFrame::NoFrame)
            return;
        QLabel::paintEvent(event);
    }
};

// A groove: lowered outside, raised inside, round a ground of its own.
QFrame *makeGroove(QWidget *parent) {
    auto *groove = new QFrame(parent);
    groove->setFrameStyle(QFrame::Box | QFrame::Sunken);
    groove->setLineWidth(1);
    groove->setMidLineWidth(0);
    presentAsGroup(groove);
    return groove;
}

QPushButton *makeButton(QWidget *parent, const ControlRow &row, const char *context) {
    auto *button = new QPushButton(rowText(row, context), parent);
    switch (row.OnEnter) {
    case Enter::PressesFocused:
        button->setAutoDefault(true);
        break;
    case Enter::PressesAlways:
        button->setDefault(true);
        break;
    case Enter::Never:
        button->setAutoDefault(false);
        break;
    case Enter::AsWindow:
        break;
    }
    return button;
}

QWidget *makeOwnKind(const ControlRow &row, QWidget *parent, const char *context) {
    switch (row.Kind) {
    case ControlKind::Panel:
    case ControlKind::OpaquePanel:
        return new RaisedPanel(parent);
    case ControlKind::Groove:
        return makeGroove(parent);
    case ControlKind::Label: {
        auto *label = new QLabel(rowText(row, context), parent);
        // Names and scores come from the player and the store: shown as written, never as
        // markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Cell: {
        auto *cell = new CellLabel(parent);
        cell->setTextFormat(Qt::PlainText);
        return cell;
    }
    case ControlKind::Button:
        return makeButton(parent, row, context);
    case ControlKind::Field:
        return new SelectAllLineEdit(parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    case ControlKind::Pages: {
        auto *pages = new QTabWidget(parent);
        useDesktopButtonText(pages->tabBar());
        return pages;
    }
    default:
        return nullptr;
    }
}

void shapePanel(QFrame *panel, const ControlRow &row) {
    if (row.Kind == ControlKind::Groove)
        return;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    presentAsGroup(panel);
    // An opaque panel hides what lies beneath it, as a result panel hides the guess panel.
    if (row.Kind == ControlKind::OpaquePanel)
        panel->setAutoFillBackground(true);
}

// A text that fits leaves the font as it is, and with it a font that the label shares.
void setFontWhereChanged(QLabel *label, const QFont &font) {
    if (font != label->font())
        label->setFont(font);
}

// The label's face where its caption is wider than its place.
void fitCaption(QLabel *label, Fit fit) {
    switch (fit) {
    case Fit::Narrow:
        setFontWhereChanged(label, narrowedToWidth(label->font(), label->text(), label->width()));
        break;
    case Fit::Grow:
        // A stand-in font may draw the text wider than the face the place was measured in.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        break;
    case Fit::Stretch:
        setFontWhereChanged(
            label, fitTextWidth(label->font(), label->text(), label->width(), 50, 100, 5,
                                [](QFont &font, int stretch) { font.setStretch(stretch); }));
        break;
    case Fit::AsTable:
    case Fit::Clip:
        break;
    }
}

// Gives the widget the font, unless its parent sets that very font itself: the widget then
// takes the parent's, which it draws with just the same, instead of a copy of its own (some
// 150 bytes for each of the boards' cells).
void setFontUnlessCarried(QWidget *widget, const QFont &font) {
    const QWidget *parent = widget->parentWidget();
    if (parent && parent->testAttribute(Qt::WA_SetFont) && parent->font() == font &&
        (parent->font().resolveMask() & font.resolveMask()) == font.resolveMask() &&
        widget->font() == font)
        return;
    widget->setFont(font);
}

bool takesFont(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Cell || kind == ControlKind::Button ||
           kind == ControlKind::Field || kind == ControlKind::GuessField;
}

void applyRow(QWidget *widget, const ControlRow &row, const TableStyle &style) {
    widget->setObjectName(QLatin1String(row.Name));
    widget->setGeometry(row.Place);
    const Face face = row.Font.Pixels > 0 ? row.Font : style.Font;
    if (takesFont(row.Kind) && face.Pixels > 0)
        setFontUnlessCarried(widget, fontOf(face));
    if (auto *panel = qobject_cast<QFrame *>(widget); panel && !qobject_cast<QLabel *>(widget))
        shapePanel(panel, row);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setAlignment(row.Align);
        if (row.Kind == ControlKind::Picture)
            label->setScaledContents(false);
        fitCaption(label, row.TextFit == Fit::AsTable ? style.TextFit : row.TextFit);
        if (const auto ink = row.Ink ? row.Ink : style.Ink)
            setTextColour(label, toQColor(*ink));
    }
    if (row.Ground) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, toQColor(*row.Ground));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    if (row.Tip)
        widget->setToolTip(translated(style.Context, row.Tip));
    // A control made without a name keeps it; a name set, even the empty one it has, is
    // announced.
    setSpokenName(widget, rowSpoken(row, style.Context));
    if (row.Hidden)
        widget->hide();
}

} // namespace

QFont fontOf(const Face &face) {
    QFont font = uiFont(face.Pixels, face.Weight);
    if (face.Italic)
        font.setItalic(true);
    return font;
}

QString rowText(const ControlRow &row, const char *context) {
    return row.TextWords ? row.TextWords() : translated(context, row.Text);
}

QString rowSpoken(const ControlRow &row, const char *context) {
    if (row.SpokenWords)
        return row.SpokenWords();
    if (row.Spoken)
        return translated(context, row.Spoken);
    return rowText(row, context);
}

QWidget *buildControl(const ControlRow &row, QWidget *parent, const TableStyle &style) {
    QWidget *widget = makeOwnKind(row, parent, style.Context);
    if (widget)
        applyRow(widget, row, style);
    return widget;
}

Controls buildControls(std::span<const ControlRow> rows, QWidget *client, const TableStyle &style,
                       const ControlMaker &make) {
    Controls made;
    for (const ControlRow &row : rows) {
        QWidget *parent = row.Parent ? made.at(row.Parent) : client;
        QWidget *widget = makeOwnKind(row, parent, style.Context);
        if (!widget && make)
            widget = make(row, parent);
        if (!widget)
            continue; // a family: its cells are named one by one
        applyRow(widget, row, style);
        made.emplace(row.Name, widget);
    }
    return made;
}

void setUpDialogFrame(QDialog *dialog, const DialogFrame &frame) {
    const QString caption = translated(frame.Context, frame.Caption);
    dialog->setObjectName(QLatin1String(frame.Name));
    dialog->setWindowTitle(caption);
    dialog->setAccessibleName(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | frame.ExtraFlags);
    dialog->setFixedSize(frame.ClientSize);
    keepFrameFixed(dialog);
    dialog->setFont(uiFont(11));
    useButtonFace(dialog);
}

QFrame *makeRaisedPanel(QWidget *parent, const QString &objectName, const QRect &geometry,
                        const QString &accessibleName) {
    const ControlRow row{.Kind = ControlKind::Panel, .Name = "", .Place = geometry};
    auto *panel = new RaisedPanel(parent);
    applyRow(panel, row, {});
    panel->setObjectName(objectName);
    panel->setAccessibleName(accessibleName);
    return panel;
}

void setPicture(QLabel *label, const QImage &picture) {
    label->setPixmap(QPixmap::fromImage(picture));
}

namespace {

// The palettes handed out so far, each held by every label of its colours.
constexpr qsizetype MostSharedPalettes = 32;

// `palette` with every colour of every group set, as held by every label given the same one.
// A widget resolves the palette it is given against its parent's: where the palette leaves a
// colour to the parent, the widget gets a copy of all its colours of its own, some 500 bytes
// for each of the hundred-odd cells of the boards. A palette that sets them all is shared as
// it is. The colours set besides the two chosen are those the label has at that moment, so it
// looks just the same. They no longer follow a later change to the parent's palette; a label's
// plain text and its ground are drawn in none of them.
QPalette sharedPalette(QPalette palette) {
    // Every colour counts as set, each keeping the value it has.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    static QList<QPalette> handedOut;
    for (const QPalette &each : std::as_const(handedOut)) {
        if (each == palette && each.resolveMask() == palette.resolveMask())
            return each;
    }
    // A desktop that changes its colours again and again makes new palettes: the oldest are
    // let go, and the labels holding them keep them.
    if (handedOut.size() == MostSharedPalettes)
        handedOut.removeFirst();
    handedOut.append(palette);
    return palette;
}

// A label's palette given two colours, as made before.
struct Colouring {
    QPalette from;
    QColor background;
    QColor text;
    QPalette made;
};

// `from` with the label's two colours, every colour set: the one made before for the same
// palette and colours, where there is one. The cells of a board start out alike and take a
// few pairs of colours between them, so that most of them find theirs here, without setting a
// colour or comparing whole palettes (a palette made from the same one compares at once).
QPalette colouredPalette(const QPalette &from, const QColor &background, const QColor &text) {
    static QList<Colouring> made;
    for (const Colouring &each : std::as_const(made)) {
        if (each.background == background && each.text == text && each.from == from)
            return each.made;
    }
    QPalette palette = from;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette = sharedPalette(palette);
    // As with the shared palettes, the oldest are let go after a run of new desktop colours.
    if (made.size() == MostSharedPalettes)
        made.removeFirst();
    made.append({from, background, text, palette});
    return palette;
}

} // namespace

void setLabelColours(QLabel *label, const QColor &background, const QColor &text) {
    const QPalette &palette = label->palette();
    if (label->autoFillBackground() && palette.color(QPalette::Window) == background &&
        palette.color(QPalette::WindowText) == text)
        return;
    label->setPalette(colouredPalette(palette, background, text));
    label->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &text) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void setSpokenName(QWidget *widget, const QString &name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setSpokenDescription(QWidget *widget, const QString &description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void setCaption(QLabel *label, const QString &text, const QString &accessibleName) {
    label->setText(text);
    label->setAccessibleName(accessibleName);
}

} // namespace plimso
