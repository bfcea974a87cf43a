/*
 * Draws the reference and choice packages as two bar sets side by side per category, with each
 * bar's value written upright above it. The constructor builds the chart, both sets, and a
 * category and a value axis once. SetBars then replaces all bars and sets the value range so that
 * zero and every bar's label fit. The remaining methods read back what SetBars set.
 */
#include "views/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "controls/visual_settings.h"

namespace ravelo {

TPackageBarChart::TPackageBarChart(const QString& legendTitle, const QString& axisTitle, QWidget* parent)
    : QChartView(parent) {
    // The chart and the series, axes and sets added to it are deleted with the chart once setChart
    // hands it to the view.
    auto* chart = new QChart();
    chart->setTitle(legendTitle);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    FSeries = new QBarSeries(chart);
    FSets[0] = new QBarSet("Referentiepakket");
    FSets[1] = new QBarSet("Keuzepakket");
    FSets[0]->setColor(ComponentVisualizer().PaneTextColor);
    // Set 0 is the reference package and set 1 the choice package; Bar and BarCount take the same
    // numbers.
    FSets[1]->setColor(ComponentVisualizer().SecondSeriesColor);
    FSeries->append(FSets[0]);
    FSeries->append(FSets[1]);
    FSeries->setLabelsVisible(true);
    // Each label shows just the bar's value.
    FSeries->setLabelsFormat("@value");
    // Whole amounts in full, never in exponent form.
    FSeries->setLabelsPrecision(15);
    FSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Upright labels of neighbouring bars do not run into each other.
    FSeries->setLabelsAngle(-90);
    QFont small = font();
    // Labels and axis texts at 80% of the view's font size.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    for (QBarSet* set : FSets) {
        set->setLabelColor(ComponentVisualizer().PaneTextColor);
        set->setLabelFont(small);
    }
    chart->addSeries(FSeries);
    FCategoryAxis = new QBarCategoryAxis(chart);
    FValueAxis = new QValueAxis(chart);
    FValueAxis->setTitleText(axisTitle);
    FValueAxis->setLabelFormat("%.0f");
    FValueAxis->setLabelsFont(small);
    FCategoryAxis->setLabelsFont(small);
    FCategoryAxis->setLabelsAngle(-90);
    chart->addAxis(FCategoryAxis, Qt::AlignBottom);
    chart->addAxis(FValueAxis, Qt::AlignLeft);
    FSeries->attachAxis(FCategoryAxis);
    FSeries->attachAxis(FValueAxis);
    // The view lets go of the chart it started with rather than deleting it.
    QChart* first = this->chart();
    setChart(chart);
    // Removing the view's first chart by hand keeps it from being left behind unused.
    delete first;
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(260);
}

void TPackageBarChart::SetBars(const QStringList& categories, const std::vector<double>& reference,
                               const std::vector<double>& choice, double step) {
    FCategoryAxis->setCategories(categories);
    // Starting both limits at 0 keeps zero inside the range even when all bars are positive or all
    // negative.
    double low = 0;
    double high = 0;
    for (int p = 0; p < 2; ++p) {
        QBarSet* set = FSets[p];
        // The old bars are removed before the new values are appended.
        set->remove(0, set->count());
        for (double value : p == 0 ? reference : choice) {
            set->append(value);
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // Room above the highest bar for its label.
    const double margin = std::max(1.0, (high - low) * 0.18);
    if (step > 0) {
        FValueAxis->setTickType(QValueAxis::TicksDynamic);
        FValueAxis->setTickAnchor(0);
        FValueAxis->setTickInterval(step);
        // Limits are rounded outward to whole steps: with step 25 and high 100, ceil(118 / 25) *
        // 25 gives 125; with step 10, low -10 and high 40 the margin is 9, giving -20 to 50.
        FValueAxis->setRange(low < 0 ? std::floor((low - margin) / step) * step : 0, std::ceil((high + margin) / step) * step);
    } else {
        FValueAxis->setTickType(QValueAxis::TicksFixed);
        FValueAxis->setRange(low < 0 ? low - margin : 0, high + margin);
        // With no step given, Qt rounds the range to nice tick values, which can widen it further.
        FValueAxis->applyNiceNumbers();
    }
}

QStringList TPackageBarChart::Categories() const { return FCategoryAxis->categories(); }
// Package 0 is the reference set and 1 the choice set, as in the constructor.
double TPackageBarChart::Bar(int package, int index) const { return FSets[package]->at(index); }
int TPackageBarChart::BarCount(int package) const { return FSets[package]->count(); }
QString TPackageBarChart::LegendTitle() const { return chart()->title(); }

}  // namespace ravelo
