// The message boxes that report a failure or a notice to the player at a handler's boundary.
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace plimso {

// A modal box captioned "Plimso" with one OK button, holding the failure's message.
void reportFailure(QWidget *parent, const std::exception &error);

// The same for a failure met while a window is still being shown: the box follows as soon as
// the event loop runs, over the window once it is on the screen. Nothing shows if parent is
// gone by then.
void reportFailureLater(QWidget *parent, const std::exception &error);

// A modal box captioned "Plimso" with one OK button, for news that is not a failure, such as
// the notice that LoadBestScores returns.
void showNotice(QWidget *parent, const QString &text);

} // namespace plimso
