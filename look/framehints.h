// What a window of fixed size asks of an X11 window manager for its frame.
#pragma once

#include <cstdint>

class QWidget;

namespace plimso {

// The Motif window manager hints (the _MOTIF_WM_HINTS property), through which a window asks
// the window manager for the functions (move, resize, minimise, ...) and the decorations
// (title bar, resize handles, buttons) of its frame.
struct MotifHints {
    std::uint32_t Flags = 0;
    std::uint32_t Functions = 0;
    std::uint32_t Decorations = 0;
    std::int32_t InputMode = 0;
    std::uint32_t Status = 0;
};

// The hints with resizing taken out, both the function and the resize handles; the rest as
// asked. Hints that leave the functions or decorations to the window manager ask for all of
// them but resizing.
MotifHints withoutResizing(MotifHints hints);

// Qt asks for resizing in the Motif hints of every window that has a button in its title bar,
// whatever its size, against the window's own size hints; a window manager that goes by the
// Motif hints offers resize handles and maximising to a window that cannot change its size.
// From now on, each time the window's native window is made, its hints ask for its frame as
// Qt's window flags do, without resizing. Call it once the window's flags are set: a change of
// flags writes Qt's own hints again. Away from X11 it does nothing.
void keepFrameFixed(QWidget *window);

} // namespace plimso
