// A widget tree as text: each widget's kind, name, place, visibility, font, palette, spoken
// name, frame and contents, and the menus of a menu bar, its children indented below it. Two
// trees that read alike look and are read alike; widgetdump writes them, and tests compare them.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QWidget>

namespace widgettree {

// Where the object stands: the names of it and its parents, a class's name for one unnamed.
inline QString pathOf(const QObject *object) {
    QStringList path;
    for (const QObject *o = object; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
    return path.join(u'/');
}

inline QString rectText(const QRect &rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

inline QString paletteText(const QPalette &palette) {
    QStringList roles;
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                            QPalette::ButtonText, QPalette::Base, QPalette::Text}) {
        roles << palette.color(QPalette::Active, role).name() +
                     palette.color(QPalette::Disabled, role).name();
    }
    return roles.join(QLatin1Char(' '));
}

inline void writeActions(QTextStream &out, const QList<QAction *> &actions, int depth) {
    for (const QAction *action : actions) {
        out << QString(depth * 2, u' ') << "action " << action->objectName() << " \""
            << action->text() << "\" key=" << action->shortcut().toString()
            << " checkable=" << action->isCheckable() << " checked=" << action->isChecked()
            << " enabled=" << action->isEnabled() << " separator=" << action->isSeparator()
            << " visible=" << action->isVisible() << "\n";
        if (QMenu *menu = action->menu()) {
            out << QString(depth * 2 + 2, u' ') << "menu " << menu->objectName()
                << " enabled=" << menu->isEnabled() << "\n";
            writeActions(out, menu->actions(), depth + 2);
        }
    }
}

inline void writeContents(QTextStream &out, const QWidget *widget, const QString &indent) {
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        out << indent << "  text=\"" << label->text() << "\" align=" << int(label->alignment())
            << " pixmap=" << !label->pixmap().isNull()
            << " buddy=" << (label->buddy() ? label->buddy()->objectName() : QString()) << "\n";
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        out << indent << "  text=\"" << button->text() << "\" default=" << button->isDefault()
            << " autoDefault=" << button->autoDefault() << "\n";
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        out << indent << "  text=\"" << field->text() << "\" maxLength=" << field->maxLength()
            << "\n";
    }
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            out << indent << "  tab " << i << " \"" << tabs->tabText(i) << "\" spoken=\""
                << tabs->tabBar()->accessibleTabName(i) << "\"\n";
        out << indent << "  current=" << tabs->currentIndex() << "\n";
    }
    if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                out << indent << "  cell " << row << "," << column << " \"" << item->text() << "\" "
                    << item->background().color().name() << " " << item->foreground().color().name()
                    << " flags=" << int(item->flags()) << "\n";
            }
        }
    }
    if (const auto *browser = qobject_cast<const QTextBrowser *>(widget))
        out << indent << "  plain=" << browser->toPlainText().size() << " chars\n";
}

inline void write(QTextStream &out, const QWidget *widget, int depth = 0) {
    const QString indent(depth * 2, u' ');
    out << indent << widget->metaObject()->className() << " " << widget->objectName() << " "
        << rectText(widget->geometry()) << " visible=" << widget->isVisible()
        << " hidden=" << widget->isHidden() << " enabled=" << widget->isEnabled() << "\n";
    out << indent << "  font=" << widget->font().toString() << " px=" << widget->font().pixelSize()
        << " spacing=" << widget->font().letterSpacing() << "\n";
    out << indent << "  palette=" << paletteText(widget->palette())
        << " set=" << widget->palette().resolveMask()
        << " autoFill=" << widget->autoFillBackground() << "\n";
    out << indent << "  name=\"" << widget->accessibleName() << "\" description=\""
        << widget->accessibleDescription() << "\" tip=\"" << widget->toolTip()
        << "\" focus=" << int(widget->focusPolicy()) << " title=\"" << widget->windowTitle()
        << "\"\n";
    if (const auto *frame = qobject_cast<const QFrame *>(widget))
        out << indent << "  frame=" << frame->frameStyle() << " line=" << frame->lineWidth()
            << " mid=" << frame->midLineWidth() << "\n";
    writeContents(out, widget, indent);
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        writeActions(out, bar->actions(), depth + 1);
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType() && !static_cast<const QWidget *>(child)->isWindow())
            write(out, static_cast<const QWidget *>(child), depth + 1);
    }
}

inline QString text(const QWidget *widget) {
    QString tree;
    QTextStream out(&tree);
    write(out, widget);
    return tree;
}

} // namespace widgettree
