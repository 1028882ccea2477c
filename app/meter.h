// A thin horizontal bar that fills a share of its width given in percent.
#pragma once

#include <QColor>
#include <QWidget>

namespace plimso {

// Keeps any percent it is given, draws min(percent, 100) of its width in its colour and the
// rest in the window colour; no border, no figure. A screen reader reads it as a value in
// steps (words, say): `percentPerStep` percent make one step, so a full bar is 100 / that.
class Meter : public QWidget {
    Q_OBJECT

public:
    Meter(QColor colour, int percentPerStep, QWidget *parent = nullptr);

    int percent() const { return m_percent; }
    void setPercent(int percent);
    QColor colour() const { return m_colour; }

    int steps() const { return m_percent / m_percentPerStep; }
    int fullSteps() const { return 100 / m_percentPerStep; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_percentPerStep;
    int m_percent = 0;
};

} // namespace plimso
