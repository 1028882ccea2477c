// The logo's animation: one picture that passes on to the next once a second, and rests while
// nobody can see it.
#pragma once

#include <QObject>

#include <QPixmap>
#include <QRect>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class QBackingStore;
class QLabel;
class QTimer;
class QWindow;

namespace plimso {

// Time since some fixed moment that never jumps, such as the start of the program.
using SteadyClock = std::function<std::chrono::milliseconds()>;
SteadyClock steadyClock();

// Shows the logo's pictures in turn in one label: changing one label's picture costs far less
// than showing and hiding a widget, which sets Qt to work out enter and leave events and to
// ask the display server where the pointer is.
//
// A step repaints nothing of the window. The label paints the picture on show whenever Qt
// paints it, but a step does not ask for that: it would repaint the window's background under
// the label as well, and on X11 Qt waits for the server to finish reading the window's shared
// memory before drawing into a spot that it has drawn before, a round trip each second. On
// X11 the three pictures are drawn once, side by side, into a surface of their own, and a step
// puts the one on show straight onto the window; elsewhere a step repaints the picture alone.
//
// While the window is minimised or not exposed, or something covers the logo, the timer
// rests: nobody can see the logo, and the program need not wake for it. Once the logo can be
// seen again it shows the picture that the timer would have reached had it never rested, and
// the next step comes when that timer's would have come.
class LogoAnimation : public QObject {
public:
    LogoAnimation(QLabel *picture, SteadyClock clock = steadyClock(), QObject *parent = nullptr);
    ~LogoAnimation() override;

    // The timer that paces the steps; its owner connects its timeout to `step`.
    QTimer *timer() const { return m_timer; }
    // The picture on show: 0 to LogoFrameCount - 1.
    int frame() const { return m_frame; }
    // How many steps the logo has taken since it started, those it made up for included.
    std::int64_t steps() const { return m_steps; }
    // Shows the next picture.
    void step();

    // Follows whether this window, the logo's own, is minimised or exposed. Until it is set the
    // logo counts as seen.
    void watchWindow(QWindow *window);
    // Whether another control lies over the whole logo.
    void setCovered(bool covered);
    bool isResting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canBeSeen() const;
    void followVisibility();
    void showFrame();
    // Where the picture lies in the label, as the label places a picture of its own; it may
    // reach beyond the label.
    QRect pictureRect() const;
    void paintPicture();
    // Puts the picture on show onto the window from the surface that holds every picture;
    // false where that is not done, and the label is to be repainted instead.
    bool putOnWindow();

    QLabel *m_picture;
    QPixmap m_shown;
    std::unique_ptr<QBackingStore> m_pictures;
    SteadyClock m_clock;
    QTimer *m_timer;
    QWindow *m_window = nullptr;
    bool m_covered = false;
    int m_frame = 0;
    std::int64_t m_steps = 0;
    // When the last step was due: the start, a tick, or the last step made up for.
    std::chrono::milliseconds m_lastStepAt{};
};

} // namespace plimso
