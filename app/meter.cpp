#include "meter.h"

#include <QPainter>

#include <algorithm>

namespace plimso {

Meter::Meter(QColor colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Meter::setPercent(int percent) {
    if (percent == m_percent)
        return;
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
