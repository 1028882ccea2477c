// The desktop's own style, except that a picture made for a widget that stays hidden is made
// only when it is first drawn or measured.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <functional>

namespace plimso {

// An icon that asks `make` for the real one the first time anything about it is wanted (its
// pictures, its sizes, whether it is empty) and is from then on that icon in every respect.
QIcon deferredIcon(std::function<QIcon()> make);

// Every menu bar makes a button for the menus that do not fit, hides it while they do, and
// gives it the style's extension picture as it is made: the style reads that picture from
// several image files at once. This style answers with a deferred icon instead, so that the
// files are read only if the button is ever shown. Everything else is the base style's.
class DeferredIconStyle : public QProxyStyle {
public:
    // Takes over `base`, as a QProxyStyle does.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts DeferredIconStyle over the application's style, which stays the one the desktop (or the
// command line) chose, with the same palette. Called once, after the application is made and
// before any widget.
void deferUnseenIcons();

} // namespace plimso
