// How the windows' panels and tables present themselves to a screen reader.
#pragma once

#include <QAccessible>

class QObject;
class QTableWidget;
class QTextBrowser;
class QWidget;

namespace plimso {

// Makes the game readable by a screen reader that starts after it, or starts again while it
// runs; called before the application object is made.
void stayReadableWhateverReaderStarts();

// Adds a factory of the game's own accessible interfaces, once however often it is called.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

// Drops the interface a screen reader may have been given for the object, so that the next
// query builds it afresh (from a factory installed since, or as a new object).
void forgetAccessibleInterface(QObject *object);

// A panel is presented as a group of its window, not as a window of its own (which is how a
// frame is presented by default), so that reviewing the window reaches into it.
void presentAsGroup(QWidget *panel);

// Tells a screen reader the description of the widget that has the focus, its news, whether
// or not it changed (the same news may follow itself: two new games alike). A reader speaks
// the description it is told of the control it is on, so the news is heard where the focus
// is, and the control stays the one object the reader knows.
void tellDescription(QWidget *widget);

// Tells a screen reader on the widget that has the focus a remark that is not kept, as a
// changed description would be told, while the widget's own description stays: what a key
// that does nothing on the screen would have done.
void tellInPassing(QWidget *widget, const QString &remark);

// Tells a screen reader again that the widget has the focus: after a menu closes, a reader
// may still be on the menu's last item. A reader already on the widget says nothing.
void retellFocus(QWidget *widget);

// Shows or hides the widget and tells a screen reader that it and what it holds became
// visible or not. Qt tells only that they are showing or not, and a reader that read the
// state while they were hidden would keep "not visible" for good and never read them.
void setShownToReaders(QWidget *widget, bool shown);

// A table that is only looked at: its first row names the columns and its first column the
// rows, and no cell of a table that is off the screen (on a hidden page) claims to be showing.
void presentAsReadOnlyTable(QTableWidget *table);

// A text browser that reads as its reader sees it (documentreading.h says how its text is
// read), whose links are links: a reader is told of a link that Tab moves to, and can follow
// it.
void presentAsReadableDocument(QTextBrowser *browser);

} // namespace plimso
