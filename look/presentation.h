// What a control built by the look is to a screen reader (a panel a group, a table of scores
// a read-only table), and how the game's own accessible interfaces are given to Qt.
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

// A table that is only looked at: its first row names the columns and its first column the
// rows, and no cell of a table that is off the screen (on a hidden page) claims to be showing.
void presentAsReadOnlyTable(QTableWidget *table);

} // namespace plimso
