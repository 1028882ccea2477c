#include "fitlabels.h"

#include "fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace plimso {

namespace {

const char *const DesignFont = "plimsoDesignFont";

// How much of a text's width narrowing may take away before the letters run into each other.
constexpr int MostNarrowedPercent = 25;

// Whether the letters themselves, placed in the room as the label places its line, stay
// within the label from top to bottom: a line taller than its place often still is.
bool inkFitsHeight(const QLabel *label, const QFont &font, const QRect &room) {
    const QFontMetrics metrics(font);
    const QString text = label->text();
    const QRect line =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                            QSize(metrics.horizontalAdvance(text), metrics.height()), room);
    const QRect ink = metrics.tightBoundingRect(text).translated(0, line.top() + metrics.ascent());
    return ink.top() >= 0 && ink.bottom() < label->height();
}

void fitLabel(QLabel *label) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() ||
        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
        return;
    if (!label->property(DesignFont).isValid())
        label->setProperty(DesignFont, label->font());
    QFont font = label->property(DesignFont).value<QFont>();
    const int margin = label->margin();
    const QRect room =
        label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    if (room.isEmpty())
        return;
    while (!inkFitsHeight(label, font, room) && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room.width() && (width - room.width()) * 100 <= width * MostNarrowedPercent)
        font = narrowedToWidth(font, text, room.width());
    if (font != label->font())
        label->setFont(font);
}

} // namespace

void fitLabelsToTheirPlaces(QWidget *window) {
    if (auto *label = qobject_cast<QLabel *>(window))
        fitLabel(label);
    for (QLabel *label : window->findChildren<QLabel *>())
        fitLabel(label);
}

} // namespace plimso
