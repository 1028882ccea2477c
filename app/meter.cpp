#include "meter.h"

#include "look/presentation.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace plimso {

namespace {

// The meter's value in steps, from none to a full bar; it may go past a full bar. It is
// presented as a text, its name saying the value in words: a reader speaks a progress bar as
// a percent alone, without its name, which says nothing of words and tells the two meters
// apart only by their order.
class MeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit MeterAccessible(Meter *meter)
        : QAccessibleWidget(meter, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return meter()->steps(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return meter()->fullSteps(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Meter *meter() const { return static_cast<Meter *>(widget()); }
};

QAccessibleInterface *meterFactory(const QString &, QObject *object) {
    if (auto *meter = qobject_cast<Meter *>(object))
        return new MeterAccessible(meter);
    return nullptr;
}

} // namespace

Meter::Meter(QColor colour, int percentPerStep, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_percentPerStep(std::max(percentPerStep, 1)) {
    installAccessibleFactory(meterFactory);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Meter::setPercent(int percent) {
    if (percent == m_percent)
        return;
    // A screen reader reads the value when it reaches the meter. No change is announced: a
    // reader tells a progress bar's changes as a percent, which says nothing of words, and the
    // word is told where the focus lands after each turn.
    m_percent = percent;
    update();
}

void Meter::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const int shown = std::clamp(m_percent, 0, 100);
    const int filled = width() * shown / 100;
    painter.fillRect(0, 0, filled, height(), m_colour);
    painter.fillRect(filled, 0, width() - filled, height(), palette().color(QPalette::Base));
}

} // namespace plimso
