// How the windows' panels and tables present themselves to a screen reader.
#pragma once

#include <QAccessible>

class QObject;
class QTableWidget;
class QWidget;

namespace plimso {

// Adds a factory of the game's own accessible interfaces, once however often it is called.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

// Drops the interface a screen reader may have been given for the object, so that the next
// query builds it afresh (from a factory installed since, or as a new object).
void forgetAccessibleInterface(QObject *object);

// A panel is presented as a group of its window, not as a window of its own (which is how a
// frame is presented by default), so that reviewing the window reaches into it.
void presentAsGroup(QWidget *panel);

// Tells a screen reader that the focus arrived at the widget, which has it already, so that
// the reader speaks it afresh with its news. A reader takes a focus event for the object it
// is on for no news at all, so the widget is presented as a new object.
void announceFocus(QWidget *widget);

// A table that is only looked at: its first row names the columns and its first column the
// rows, and no cell of a table that is off the screen (on a hidden page) claims to be showing.
void presentAsReadOnlyTable(QTableWidget *table);

} // namespace plimso
