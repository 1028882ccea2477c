// The one message box of the game: captioned "Plimso", one OK button, centred on the screen.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace plimso {

// Shows the box modally and returns once the player has closed it. It stands in the middle of
// the screen, not over the parent, and keeps the game's button face on any desktop.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text);

} // namespace plimso
