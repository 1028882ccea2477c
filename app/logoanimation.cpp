#include "logoanimation.h"

#include "artwork.h"
#include "builtlogo.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace plimso {

namespace {

constexpr std::chrono::milliseconds stepInterval{LogoTickMilliseconds};

} // namespace

SteadyClock steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

LogoAnimation::LogoAnimation(QLabel *picture, SteadyClock clock, QObject *parent)
    : QObject(parent)
    , m_picture(picture)
    , m_clock(std::move(clock))
    , m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(stepInterval);
    showFrame();
    m_lastStepAt = m_clock();
    m_timer->start();
}

void LogoAnimation::step() {
    m_frame = (m_frame + 1) % LogoFrameCount;
    ++m_steps;
    m_lastStepAt = m_clock();
    showFrame();
    // The first tick after a rest comes early, on the beat of the timer that never rested;
    // from there on the ticks are a whole interval apart again.
    if (m_timer->isActive() && m_timer->intervalAsDuration() != stepInterval)
        m_timer->start(stepInterval);
}

void LogoAnimation::watchWindow(QWindow *window) {
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::windowStateChanged, this, &LogoAnimation::followVisibility);
        connect(m_window, &QObject::destroyed, this, [this] { m_window = nullptr; });
    }
    followVisibility();
}

void LogoAnimation::setCovered(bool covered) {
    if (m_covered == covered)
        return;
    m_covered = covered;
    followVisibility();
}

bool LogoAnimation::isResting() const {
    return !m_timer->isActive();
}

bool LogoAnimation::eventFilter(QObject *watched, QEvent *event) {
    // The window has taken the news by the time its filters see it: isExposed() is up to date.
    if (watched == m_window && event->type() == QEvent::Expose)
        followVisibility();
    return QObject::eventFilter(watched, event);
}

bool LogoAnimation::canBeSeen() const {
    if (m_covered)
        return false;
    return !m_window ||
           (m_window->isExposed() && !(m_window->windowStates() & Qt::WindowMinimized));
}

void LogoAnimation::followVisibility() {
    const bool seen = canBeSeen();
    if (seen == m_timer->isActive())
        return;
    if (!seen) {
        m_timer->stop();
        return;
    }
    // Make up for the steps that fell due while nobody looked, all at once.
    const std::chrono::milliseconds now = m_clock();
    const std::int64_t missed = std::max<std::int64_t>(0, (now - m_lastStepAt) / stepInterval);
    if (missed > 0) {
        m_steps += missed;
        m_frame = static_cast<int>((m_frame + missed) % LogoFrameCount);
        m_lastStepAt += missed * stepInterval;
        showFrame();
    }
    const auto untilNextStep =
        std::clamp(stepInterval - (now - m_lastStepAt), std::chrono::milliseconds(0), stepInterval);
    m_timer->start(untilNextStep);
}

void LogoAnimation::showFrame() {
    // The pictures were drawn when the program was built: a pixmap made from one shares its
    // pixels, so a step neither draws nor copies a picture.
    m_picture->setPixmap(QPixmap::fromImage(builtLogoPicture(m_frame)));
}

} // namespace plimso
