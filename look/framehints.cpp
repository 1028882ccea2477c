#include "framehints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace plimso {

namespace {

constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
// With "all" set, the other bits name what is left out rather than what is asked for.
constexpr std::uint32_t FunctionsAll = 1U << 0;
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t DecorationsAll = 1U << 0;
constexpr std::uint32_t DecorationResizeHandles = 1U << 2;

void leaveOut(std::uint32_t &asked, std::uint32_t all, std::uint32_t part) {
    if (asked & all)
        asked |= part;
    else
        asked &= ~part;
}

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t motifHintsAtom(xcb_connection_t *connection) {
    static const char Name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, sizeof Name - 1, Name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The X server's connection where the windows are X windows: the offscreen platform has an X11
// interface too, for OpenGL, with no connection or one that does not hold its windows.
xcb_connection_t *windowsConnection() {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

void askForFixedFrame(QWidget *window) {
    xcb_connection_t *connection = windowsConnection();
    if (!connection || !window->internalWinId())
        return;
    const auto id = xcb_window_t(window->internalWinId());
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    MotifHints hints;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, id, atom, atom, 0, 5), nullptr));
    if (reply && reply->format == 32 &&
        xcb_get_property_value_length(reply.get()) >= int(sizeof hints))
        std::memcpy(&hints, xcb_get_property_value(reply.get()), sizeof hints);
    hints = withoutResizing(hints);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, &hints);
    xcb_flush(connection);
}

// Qt writes its hints as it makes the native window, which is then not yet on the screen.
class FixedFrame : public QObject {
public:
    explicit FixedFrame(QWidget *window)
        : QObject(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WinIdChange)
            askForFixedFrame(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

MotifHints withoutResizing(MotifHints hints) {
    if (!(hints.Flags & HintsFunctions))
        hints.Functions = FunctionsAll;
    if (!(hints.Flags & HintsDecorations))
        hints.Decorations = DecorationsAll;
    hints.Flags |= HintsFunctions | HintsDecorations;
    leaveOut(hints.Functions, FunctionsAll, FunctionResize);
    leaveOut(hints.Decorations, DecorationsAll, DecorationResizeHandles);
    return hints;
}

void keepFrameFixed(QWidget *window) {
    window->installEventFilter(new FixedFrame(window));
    askForFixedFrame(window);
}

} // namespace plimso
