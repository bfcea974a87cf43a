#pragma once
// A bar chart of the reference and the choice package side by side, each bar labelled with its
// value.

#include <QChartView>
#include <QStringList>
#include <vector>

class QBarSet;
class QBarSeries;
class QValueAxis;
class QBarCategoryAxis;

namespace ravelo {

class TPackageBarChart : public QChartView {
    Q_OBJECT
public:
    // `legendTitle` heads the chart, `axisTitle` names the value axis.
    TPackageBarChart(const QString& legendTitle, const QString& axisTitle, QWidget* parent = nullptr);

    // Replaces the bars of both packages; `step` is the distance between value-axis ticks, 0 to
    // let the chart choose.
    void SetBars(const QStringList& categories, const std::vector<double>& reference, const std::vector<double>& choice,
                 double step = 0);

    QStringList Categories() const;
    // The height of a bar of package 0 or 1.
    double Bar(int package, int index) const;
    int BarCount(int package) const;
    QValueAxis* ValueAxis() const { return FValueAxis; }
    QString LegendTitle() const;

private:
    QBarSeries* FSeries;
    QBarSet* FSets[2];
    QBarCategoryAxis* FCategoryAxis;
    QValueAxis* FValueAxis;
};

}  // namespace ravelo
