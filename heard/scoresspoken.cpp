#include "scoresspoken.h"

#include "look/dialoglooks.h"
#include "look/texts.h"

#include <QStringList>
#include <QTableWidget>

namespace plimso {

QString bestScoresPageSummary(const QString &pageCaption, const QTableWidget *grid) {
    QStringList parts{pageCaption};
    for (int row = 1; row < BestScoresGridRows; ++row) {
        //: A row of a page of best scores to a screen reader: %1 the game, %2 who made the
        //: best score, %3 the score; "Name" and "Best Score" as the table's heads say them
        parts << BestScoresDialogText::tr("%1: Name %2, Best Score %3")
                     .arg(grid->item(row, 0)->text(), grid->item(row, 1)->text(),
                          grid->item(row, 2)->text());
    }
    return parts.join(QStringLiteral(". "));
}

QString bestScoresResetSpoken(const QTableWidget *grid) {
    //: Told once Reset has put every best score back to its first: %1 the name, %2 the score
    return BestScoresDialogText::tr("Best scores reset: Name %1, Best Score %2 for every game")
        .arg(grid->item(1, 1)->text(), grid->item(1, 2)->text());
}

} // namespace plimso
