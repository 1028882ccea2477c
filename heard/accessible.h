// What the game tells a screen reader as it is played: the news where the focus is, and what
// shows or hides.
#pragma once

class QString;
class QWidget;

namespace plimso {

// Makes the game readable by a screen reader that starts after it, or starts again while it
// runs; called before the application object is made.
void stayReadableWhateverReaderStarts();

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

} // namespace plimso
