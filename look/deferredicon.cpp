#include "deferredicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace plimso {

namespace {

// Up to Qt 6.7 QIcon asks its engine for a picture at a ratio above 1 by its size in device
// pixels, the logical size multiplied by the ratio; from 6.8 on by the logical size.
constexpr bool ScaledPixmapAskedInDevicePixels = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Every call goes to the real icon through QIcon's own functions, which pass it on to that
// icon's engine unchanged where the ratio of device pixels is 1, so that the pictures, their
// sizes and their placement are the real icon's to the pixel.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        // QIcon has already placed the rectangle at the icon's own size within the space given.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // QIcon's own answer is its engine's at a ratio of 1; above 1 it scales the question
        // first, while the engine is asked in device pixels: the picture made for that size is
        // the engine's answer.
        if (!(qApp->devicePixelRatio() > 1.0))
            return icon().actualSize(size, mode, state);
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // At a ratio of 1 QIcon asks its engine for exactly this size.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        // QIcon multiplies by the ratio again.
        return icon().pixmap(ScaledPixmapAskedInDevicePixels ? size / scale : size, scale, mode,
                             state);
    }

    void addPixmap(const QPixmap &picture, QIcon::Mode mode, QIcon::State state) override {
        icon().addPixmap(picture, mode, state);
    }

    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override {
        icon().addFile(fileName, size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }

    // A copy is made only to be changed, and a change needs the real icon anyway.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &icon() {
        if (m_make)
            m_real = std::exchange(m_make, nullptr)();
        return m_real;
    }

    std::function<QIcon()> m_make;
    QIcon m_real;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

DeferredIconStyle::DeferredIconStyle(QStyle *base)
    : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                      const QWidget *widget) const {
    // Without an option the base style takes the direction from the application when it makes
    // the picture; the game's never changes.
    if (which != SP_ToolBarHorizontalExtensionButton || option)
        return QProxyStyle::standardIcon(which, option, widget);
    return deferredIcon(
        [base = QPointer<QStyle>(baseStyle()), owner = QPointer<const QWidget>(widget), which] {
            const QStyle *style = base ? base.data() : QApplication::style();
            return style->standardIcon(which, nullptr, owner.data());
        });
}

void deferUnseenIcons() {
    // The proxy takes over the very style the application has made for this desktop, or that
    // the command line or the environment asked for, rather than making a second one.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

} // namespace plimso
