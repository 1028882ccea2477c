// A thin horizontal bar that fills a share of its width given in percent.
#pragma once

#include <QColor>
#include <QWidget>

namespace plimso {

// Keeps any percent it is given, draws min(percent, 100) of its width in its colour and the
// rest in the window colour; no border, no figure.
class Meter : public QWidget {
    Q_OBJECT

public:
    explicit Meter(QColor colour, QWidget *parent = nullptr);

    int percent() const { return m_percent; }
    void setPercent(int percent);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_percent = 0;
};

} // namespace plimso
