#include "checkmarkmenu.h"

#include <QStyleOptionMenuItem>

namespace plimso {

void CheckMarkMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const {
    QMenu::initStyleOption(option, action);
    if (!option->checked)
        option->checkType = QStyleOptionMenuItem::NotCheckable;
}

} // namespace plimso
