#include "scoresspoken.h"

#include "look/dialoglooks.h"

#include <QObject>
#include <QStringList>
#include <QTableWidget>

namespace plimso {

QString bestScoresPageSummary(const QString &pageCaption, const QTableWidget *grid) {
    QStringList parts{pageCaption};
    for (int row = 1; row < BestScoresGridRows; ++row) {
        parts << QObject::tr("%1: %2 %3, %4 %5")
                     .arg(grid->item(row, 0)->text(), grid->item(0, 1)->text(),
                          grid->item(row, 1)->text(), grid->item(0, 2)->text(),
                          grid->item(row, 2)->text());
    }
    return parts.join(QStringLiteral(". "));
}

QString bestScoresResetSpoken(const QTableWidget *grid) {
    return QObject::tr("Best scores reset: %1 %2, %3 %4 for every game")
        .arg(grid->item(0, 1)->text(), grid->item(1, 1)->text(), grid->item(0, 2)->text(),
             grid->item(1, 2)->text());
}

} // namespace plimso
