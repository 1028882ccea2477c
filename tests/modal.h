// Lets a test answer a modal dialog or message box that the code under test opens and waits on.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls `answer` with the next modal window to appear; the caller then runs the code that
// opens it. Each call answers one window, and waits for it as long as `owner` lives.
inline void answerNextModal(std::function<void(QWidget *)> answer, QObject *owner = qApp) {
    auto *poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}
