// How the windows' panels and tables present themselves to a screen reader.
#pragma once

class QTableWidget;
class QWidget;

namespace plimso {

// A panel is presented as a group of its window, not as a window of its own (which is how a
// frame is presented by default), so that reviewing the window reaches into it.
void presentAsGroup(QWidget *panel);

// A table that is only looked at: its first row names the columns and its first column the
// rows, and no cell of a table that is off the screen (on a hidden page) claims to be showing.
void presentAsReadOnlyTable(QTableWidget *table);

} // namespace plimso
