#include "logoanimation.h"

#include "artwork.h"
#include "builtlogo.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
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
    // The label keeps a picture of its own, the first, which makes it a picture for a screen
    // reader and gives it its size; what it paints is the picture on show.
    m_shown = QPixmap::fromImage(builtLogoPicture(m_frame));
    m_picture->setPixmap(m_shown);
    m_picture->installEventFilter(this);
    m_lastStepAt = m_clock();
    m_timer->start();
}

LogoAnimation::~LogoAnimation() = default;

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
    m_pictures.reset();
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::windowStateChanged, this, &LogoAnimation::followVisibility);
        connect(m_window, &QObject::destroyed, this, [this] {
            m_window = nullptr;
            m_pictures.reset();
        });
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
    if (watched == m_picture && event->type() == QEvent::Paint) {
        paintPicture();
        return true;
    }
    // The window has taken the news by the time its filters see it: isExposed() is up to date.
    if (watched == m_window && event->type() == QEvent::Expose) {
        // What Qt holds of the window shows the picture of the last time it painted the label,
        // and an exposed window is drawn from that: the label is painted anew first.
        if (m_pictures)
            m_picture->update(pictureRect() & m_picture->contentsRect());
        followVisibility();
    }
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
    m_shown = QPixmap::fromImage(builtLogoPicture(m_frame));
    if (!putOnWindow())
        m_picture->update(pictureRect() & m_picture->contentsRect());
}

QRect LogoAnimation::pictureRect() const {
    return QStyle::alignedRect(
        QGuiApplication::layoutDirection(),
        QStyle::visualAlignment(m_picture->layoutDirection(), m_picture->alignment()),
        m_shown.deviceIndependentSize().toSize(), m_picture->contentsRect());
}

void LogoAnimation::paintPicture() {
    // As the label paints a picture of its own (the logo's has no frame).
    QPainter painter(m_picture);
    QPixmap shown = m_shown;
    if (!m_picture->isEnabled()) {
        QStyleOption option;
        option.initFrom(m_picture);
        shown = m_picture->style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    m_picture->style()->drawItemPixmap(
        &painter, m_picture->contentsRect(),
        QStyle::visualAlignment(m_picture->layoutDirection(), m_picture->alignment()), shown);
}

bool LogoAnimation::putOnWindow() {
    // Only on X11 does a repaint cost a round trip; a greyed or scaled picture is the label's
    // to paint.
    static const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!onX11 || !m_window || !m_window->isExposed() || m_window->devicePixelRatio() != 1.0 ||
        m_picture->window()->windowHandle() != m_window || !m_picture->isEnabled())
        return false;
    // Only what can be seen of the picture: a control that lies over it and paints all of
    // itself, as Player 2's card does, keeps its place.
    const QRect place = pictureRect();
    QRegion seen = m_picture->visibleRegion() & place & m_picture->contentsRect();
    if (seen.isEmpty())
        return true;
    const QSize one(LogoPictureSize, LogoPictureSize);
    if (!m_pictures) {
        m_pictures = std::make_unique<QBackingStore>(m_window);
        const QRect all(0, 0, one.width() * LogoFrameCount, one.height());
        m_pictures->resize(all.size());
        m_pictures->beginPaint(all);
        {
            QPainter painter(m_pictures->paintDevice());
            for (int frame = 0; frame < LogoFrameCount; ++frame)
                painter.drawImage(QPoint(frame * one.width(), 0), builtLogoPicture(frame));
        }
        m_pictures->endPaint();
    }
    const QPoint origin = m_picture->mapTo(m_picture->window(), place.topLeft());
    seen.translate(m_picture->mapTo(m_picture->window(), QPoint()));
    // The offset takes the window's spot to the picture's in the row of pictures.
    m_pictures->flush(seen, m_window, QPoint(m_frame * one.width(), 0) - origin);
    return true;
}

} // namespace plimso
