// What a screen reader is told of the Best Scores dialog beyond the names of its controls: a
// page heard whole from its tab, and what Reset did.
#pragma once

class QString;
class QTableWidget;

namespace plimso {

// What a screen reader says for a page's tab: the page's caption, then each row of its table,
// so that the page can be heard from the tab that the keyboard reaches.
QString bestScoresPageSummary(const QString &pageCaption, const QTableWidget *grid);
// What Reset did, from a table it refilled: "Best scores reset: Name Kestrane, Best Score 25
// for every game".
QString bestScoresResetSpoken(const QTableWidget *grid);

} // namespace plimso
