// A menu that shows a check mark beside a set option and nothing beside the others.
#pragma once

#include <QMenu>

namespace plimso {

// Styles draw an empty box beside every checkable item that is not set; this menu draws its
// unset items as plain ones, in every style, and keeps room for the mark so that the captions
// stay in line. The items stay checkable: a screen reader still hears them checked or not.
class CheckMarkMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};

} // namespace plimso
