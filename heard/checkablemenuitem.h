// A checkable menu item that a screen reader reads as checked or as not checked.
#pragma once

class QAction;

namespace plimso {

// Qt presents a menu item's check mark only while it is set, and a reader then says "checked"
// for it and nothing for the others; this item also says "not checked". The item must stand
// in a menu, not on the menu bar.
void presentCheckState(QAction *item);

} // namespace plimso
