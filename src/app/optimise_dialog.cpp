/*
 * Searches, on a worker thread, for choice packages that beat each other on neither EPC nor net
 * cost, then shows them. The search runs over the options of the ticked measures. Start copies the
 * project and starts the worker, which reports its share done into FShare and reads FCancel to
 * know whether to go on. A timer on the GUI thread turns that share into progress and time left.
 * When the thread finishes, Done calls ShowResult, which draws the front, the best package and the
 * current packages on a scatter chart and fills a table whose rows keep the order of the result's
 * Front. Overnemen applies one row through the host's Edit as a single undoable step. The target
 * and the ticked measures are remembered per file name.
 */
#include "app/optimise_dialog.h"

#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QCategoryAxis>
#include <QLocale>
#include <cmath>
#include <map>
#include <QVBoxLayout>

#include "project/comparison.h"
#include "project/input_choices.h"
#include "core/dutch_number.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "views/pane_host.h"

namespace ravelo {

namespace {

// As the rest of the program shows numbers: the locale's decimal separator, thousands apart by a
// no-break space.
QString Number(double value, int decimals) { return QString::fromStdString(DutchNumber(value, decimals)); }

// Ticks at a round step, labelled as the program writes numbers: about five over the range.
QCategoryAxis* RoundAxis(const QString& title, double low, double high, int decimals) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The floor of 10^-decimals keeps the span above zero when low equals high, so the logarithm
    // below stays finite.
    const double span = std::max(high - low, std::pow(10.0, -decimals));
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / 5)));
    double step = magnitude;
    // The first factor that gives at most six intervals becomes the step. For costs from 0 to
    // 12000 with 0 decimals, the magnitude is 10^floor(log10 2400) = 1000. A factor of 1 gives 12
    // intervals, but 2 gives 6, so the step is 2000 and the ticks are 0, 2000, …, 12000.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (span / (factor * magnitude) <= 6) {
            step = factor * magnitude;
            break;
        }
    const double start = std::floor(low / step) * step, end = std::ceil(high / step) * step;
    axis->setStartValue(start);
    // The half step of slack keeps the last tick when repeated additions drift just past the end.
    for (double tick = start; tick <= end + step / 2; tick += step)
        axis->append(Number(tick, decimals), tick);
    axis->setRange(start, end);
    return axis;
}

QScatterSeries* Points(const QString& name, QColor color, qreal size, QScatterSeries::MarkerShape shape) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(color);
    series->setBorderColor(color.darker());
    series->setMarkerSize(size);
    series->setMarkerShape(shape);
    return series;
}

}  // namespace

TOptimiseDialog::TOptimiseDialog(IPaneHost& host, QWidget* parent, TOptimiseMemory* memory)
    : QDialog(parent), FHost(host), FMemory(memory) {
    setWindowTitle("Optimaliseren");
    setObjectName("OptimiseDialog");
    resize(1040, 680);
    auto* intro = new QLabel(
        "Zoekt het goedkoopste <b>keuzepakket</b> dat de doel-EPC haalt, over de opties van de aangevinkte "
        "maatregelen; de andere maatregelen houden hun keuze. Elk pakket in de lijst is er een dat geen ander "
        "op zowel EPC als kosten netto verslaat. <i>Overnemen</i> zet het geselecteerde pakket in het "
        "keuzepakket, als één stap die ongedaan te maken is.",
        this);
    intro->setObjectName("lblIntro");
    intro->setWordWrap(true);

    FTarget = new QDoubleSpinBox;
    FTarget->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    FTarget->setDecimals(2);
    FTarget->setRange(0, 10);
    FTarget->setSingleStep(0.05);
    // Starts the target at the EPC the reference package has now.
    FTarget->setValue(host.Comparison().Pakketten[size_t(kReferencePackage)].EPC);

    FMeasures = new QListWidget;
    // Each list item matches FKeys at the same index, which Remember, Start and the restore below
    // depend on.
    for (const TKey key : DefaultVariedKeys()) {
        auto* item = new QListWidgetItem(QString::fromStdString(PlainCaption(FindMeasureRow(KeyName(key))->Caption)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        FMeasures->addItem(item);
        FKeys.push_back(key);
    }

    FStart = new QPushButton("Berekenen");
    FStart->setObjectName("btnStart");
    FStop = new QPushButton("Stoppen");
    FProgress = new QProgressBar;
    FProgress->setRange(0, 1000);
    FProgress->setFormat("%p %");
    FTimeLeft = new QLabel;
    FTimeLeft->setObjectName("lblTimeLeft");
    FSummary = new QLabel;
    FSummary->setWordWrap(true);
    FSummary->setMinimumHeight(4 * FSummary->fontMetrics().lineSpacing());
    FSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(FStart, &QPushButton::clicked, this, &TOptimiseDialog::Start);
    connect(FStop, &QPushButton::clicked, this, &TOptimiseDialog::Cancel);

    auto* chart = new QChart;
    chart->setTitle("Pakketten die geen ander op EPC en kosten verslaat");
    FChart = new QChartView(chart);
    FChart->setRenderHint(QPainter::Antialiasing);
    FChart->setMinimumWidth(520);

    FFront = new QTableWidget(0, 3);
    FFront->setHorizontalHeaderLabels({"EPC", "Kosten netto [€]", "Maatregelen"});
    FFront->horizontalHeader()->setStretchLastSection(true);
    FFront->verticalHeader()->hide();
    FFront->setSelectionBehavior(QAbstractItemView::SelectRows);
    FFront->setSelectionMode(QAbstractItemView::SingleSelection);
    FFront->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FFront->setWordWrap(false);
    connect(FFront, &QTableWidget::itemSelectionChanged, this, &TOptimiseDialog::UpdateButtons);

    FTakeOver = new QPushButton("Overnemen");
    FTakeOver->setObjectName("btnTakeOver");
    connect(FTakeOver, &QPushButton::clicked, this, [this] {
        if (!FFront->selectedItems().isEmpty()) TakeOver(FFront->currentRow());
    });
    auto* close = new QPushButton("Sluiten");
    close->setObjectName("btnClose");
    connect(close, &QPushButton::clicked, this, &TOptimiseDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FTakeOver);
    buttons->addWidget(close);

    auto* settings = new QFormLayout;
    settings->addRow("Doel-EPC", FTarget);
    settings->addRow(new QLabel("Maatregelen die mogen veranderen:"));
    auto* left = new QVBoxLayout;
    left->addLayout(settings);
    left->addWidget(FMeasures, 1);
    auto* run = new QHBoxLayout;
    run->addWidget(FStart);
    run->addWidget(FStop);
    left->addLayout(run);
    left->addWidget(FProgress);
    left->addWidget(FTimeLeft);
    left->addWidget(FSummary);

    auto* right = new QVBoxLayout;
    right->addWidget(FChart, 3);
    right->addWidget(FFront, 2);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, &TOptimiseDialog::ShowProgress);
    connect(FFront, &QTableWidget::itemSelectionChanged, this, &TOptimiseDialog::MarkSelected);
    // Where the adviser left it for this project.
    const auto remembered = FMemory ? FMemory->find(FHost.Document().FileName()) : TOptimiseMemory::iterator();
    // A remembered entry unticks every measure that is not in its list.
    if (FMemory && remembered != FMemory->end()) {
        FTarget->setValue(remembered->second.Target);
        for (int i = 0; i < FMeasures->count(); ++i) {
            const auto& ticked = remembered->second.Ticked;
            const bool on = std::find(ticked.begin(), ticked.end(), FKeys[size_t(i)]) != ticked.end();
            FMeasures->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    UpdateButtons();
}

void TOptimiseDialog::ShowProgress() {
    const double share = FShare;
    FProgress->setValue(int(share * 1000));
    // The time left, once enough is done to tell.
    const double elapsed = double(FClock.elapsed()) / 1000.0;
    // Below 2 % done or 1 second elapsed, the estimate would jump about too much. For example,
    // after 10 s at 25 %, left = 10 * 0.75 / 0.25 = 30 s. After 150 s it shows lround(2.5) = 3
    // min.
    if (share < 0.02 || elapsed < 1) return FTimeLeft->setText("Bezig...");
    const double left = elapsed * (1 - share) / share;
    FTimeLeft->setText(left < 60 ? QString("Nog ongeveer %1 s").arg(std::max(1, int(std::lround(left))))
                                 : QString("Nog ongeveer %1 min").arg(int(std::lround(left / 60))));
}

void TOptimiseDialog::Remember() {
    if (!FMemory) return;
    // The settings are stored under the document's file name, whether or not the run goes on.
    TOptimiseSettings& remembered = (*FMemory)[FHost.Document().FileName()];
    remembered.Target = FTarget->value();
    remembered.Ticked.clear();
    for (int i = 0; i < FMeasures->count(); ++i)
        if (FMeasures->item(i)->checkState() == Qt::Checked) remembered.Ticked.push_back(FKeys[size_t(i)]);
}

TOptimiseDialog::~TOptimiseDialog() {
    if (FThread) {
        FCancel = true;
        FThread->wait();
        // Deleted directly here; Done, which would otherwise free it, can no longer run.
        delete FThread;  // its finished signal has nobody left to reach
    }
}

void TOptimiseDialog::Start() {
    // Only one worker runs at a time; the button is disabled as well.
    if (FThread) return;
    FRequest = {};
    FRequest.Package = kChoicePackage;
    FRequest.TargetEPC = FTarget->value();
    Remember();
    for (int i = 0; i < FMeasures->count(); ++i)
        if (FMeasures->item(i)->checkState() == Qt::Checked) FRequest.Vary.push_back(FKeys[size_t(i)]);
    // Without a ticked measure, nothing starts and the settings stay enabled.
    if (FRequest.Vary.empty()) {
        FSummary->setText("Kies ten minste één maatregel.");
        return;
    }
    // The worker reads a copy, so the comparison may change meanwhile without harm.
    FSource = std::make_unique<TScratchComparison>(FHost.Document().Project());
    FResult.reset();
    FFailure.clear();
    FShare = 0;
    FCancel = false;
    FSummary->setText(QString());
    FTimeLeft->setText("Bezig...");
    FClock.start();
    const TCostManager& costs = FHost.CostTable();
    FThread = QThread::create([this, &costs] {
        try {
            // Each progress call stores the share for the timer. Its return value is false once
            // Stop or a close has set FCancel.
            FResult = Optimise(FSource->Project(), costs, FRequest, [this](double share) {
                FShare = share;
                return !FCancel.load();
            });
        } catch (const std::exception& e) {
            // A failure is kept as text and shown in place of the result by ShowResult.
            FFailure = QString::fromUtf8(e.what());
        }
    });
    // The dialog lives on the GUI thread, so Qt queues Done there after the worker ends.
    connect(FThread, &QThread::finished, this, &TOptimiseDialog::Done);
    FThread->start();
    FTimer->start();
    UpdateButtons();
}

// Only sets the flag; the worker sees it at its next progress call, and Done then follows as
// usual.
void TOptimiseDialog::Cancel() { FCancel = true; }

void TOptimiseDialog::reject() {
    Remember();
    // Closing while it runs stops it first; the window goes when the worker is gone.
    if (FThread) {
        FCancel = true;
        FThread->wait();
    }
    QDialog::reject();
}

void TOptimiseDialog::Done() {
    FTimer->stop();
    // deleteLater, because Done runs from the thread's own finished signal.
    FThread->deleteLater();
    FThread = nullptr;
    // The bar is full only for a complete answer; cancelled or failed runs reset it to zero.
    FProgress->setValue(FResult && !FResult->Cancelled ? 1000 : 0);
    FTimeLeft->setText(QString());
    ShowResult();
    UpdateButtons();
    emit Finished();
}

void TOptimiseDialog::ShowResult() {
    QChart* chart = FChart->chart();
    // removeAllSeries deletes the series, so the pointers to them are cleared first; MarkSelected
    // and ShowCurrent check for null.
    FCurrent = FSelected = nullptr;
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
    FFront->setRowCount(0);
    // Failure is checked first, then a missing result, then a cancelled run. Each leaves the chart
    // and table empty.
    if (!FFailure.isEmpty()) return FSummary->setText(FFailure);
    if (!FResult) return FSummary->setText(QString());
    const TOptimiseResult& result = *FResult;
    if (result.Cancelled) return FSummary->setText("Gestopt; er is geen volledig antwoord.");

    QString summary = QString("%1 combinaties, %2 doorgerekend.\n")
                          .arg(Number(double(result.Combinaties), 0), Number(double(result.Doorgerekend), 0));
    summary += result.Beste ? QString("Goedkoopste pakket met EPC ≤ %1: EPC %2, kosten netto € %3.")
                                  .arg(Number(FRequest.TargetEPC, 2), Number(result.Beste->Figures.EPC, 2),
                                       Number(result.Beste->Figures.KostenNetto, 2))
                            : QString("Geen pakket haalt een EPC van %1.").arg(Number(FRequest.TargetEPC, 2));
    FSummary->setText(summary);

    auto* front = Points("Front", QColor(70, 110, 170), 8, QScatterSeries::MarkerShapeCircle);
    auto* best = Points("Goedkoopste met doel-EPC", QColor(230, 140, 20), 15, QScatterSeries::MarkerShapeStar);
    FCurrent = Points("Huidige pakketten", QColor(200, 40, 40), 12, QScatterSeries::MarkerShapeRectangle);
    FSelected = Points("Geselecteerd", QColor(40, 160, 60), 17, QScatterSeries::MarkerShapeCircle);
    // Only the ring of the selection marker is drawn, so the point under it stays visible.
    FSelected->setColor(Qt::transparent);
    FSelected->setBorderColor(QColor(40, 160, 60));
    for (const TOptimisedPackage& package : result.Front) front->append(package.Figures.EPC, package.Figures.KostenNetto);
    if (result.Beste) best->append(result.Beste->Figures.EPC, result.Beste->Figures.KostenNetto);
    ShowCurrent();
    // Room around the points, so that the markers at the edges show whole.
    double epcLow = 1e300, epcHigh = -1e300, costLow = 1e300, costHigh = -1e300;
    for (QScatterSeries* series : {front, FCurrent})
        for (const QPointF& p : series->points()) {
            epcLow = std::min(epcLow, p.x());
            epcHigh = std::max(epcHigh, p.x());
            costLow = std::min(costLow, p.y());
            costHigh = std::max(costHigh, p.y());
        }
    // The margins are at least 0.02 EPC and 100 €. The cost axis never starts below zero.
    const double epcMargin = std::max(0.02, (epcHigh - epcLow) * 0.05);
    const double costMargin = std::max(100.0, (costHigh - costLow) * 0.05);
    QCategoryAxis* epcAxis = RoundAxis("EPC", epcLow - epcMargin, epcHigh + epcMargin, 2);
    QCategoryAxis* costAxis = RoundAxis("Kosten netto [€]", std::max(0.0, costLow - costMargin), costHigh + costMargin, 0);
    chart->addAxis(epcAxis, Qt::AlignBottom);
    chart->addAxis(costAxis, Qt::AlignLeft);
    for (QScatterSeries* series : {front, FCurrent, best, FSelected}) {
        chart->addSeries(series);
        series->attachAxis(epcAxis);
        series->attachAxis(costAxis);
    }

    // Each package described from its own choices, against the choice package as it is now: what
    // taking it over would change.
    const TRaveloProject& now = FHost.Document().Project();
    for (const TOptimisedPackage& package : result.Front) {
        const int row = FFront->rowCount();
        FFront->insertRow(row);
        // Each row applies its package's options to a copy of the project as it was at Start. It
        // is then compared with the choice package as it is now, so a row already taken over lists
        // no changes.
        TScratchComparison made(FSource->Project());
        for (const auto& [key, option] : package.Keuzes)
            ApplyMeasureChoice(made.Project(), *FindMeasureRow(KeyName(key)), option, kChoicePackage);
        const std::vector<TMeasureText> changes = DifferingMeasures(now, made.Project(), kChoicePackage);
        auto* epc = new QTableWidgetItem(Number(package.Figures.EPC, 2));
        auto* cost = new QTableWidgetItem(Number(package.Figures.KostenNetto, 2));
        epc->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const bool isBest = result.Beste && result.Beste->Keuzes == package.Keuzes;
        if (isBest)
            for (QTableWidgetItem* item : {epc, cost}) item->setBackground(QColor(250, 220, 170));
        FFront->setItem(row, 0, epc);
        FFront->setItem(row, 1, cost);
        auto* measures = new QTableWidgetItem(QString::fromStdString(JoinMeasures(changes)));
        measures->setToolTip(QString::fromStdString(JoinMeasures(changes, "\n")));
        FFront->setItem(row, 2, measures);
        // Selecting the best row also moves the selection ring onto it and enables Overnemen.
        if (isBest) FFront->selectRow(row);
    }
    FFront->resizeColumnsToContents();
}

void TOptimiseDialog::TakeOver(int row) {
    // A row number is a Front index because the table was filled in Front order.
    if (!FResult || row < 0 || row >= int(FResult->Front.size())) return;
    // One step that Ongedaan maken takes back whole.
    const auto& keuzes = FResult->Front[size_t(row)].Keuzes;
    // The lambda holds a reference into FResult, which stays unchanged during the edit.
    FHost.Edit("Optimaliseren: pakket overnemen",
               [&keuzes](TOpenComparison& document) { return document.ChooseAll(keuzes, kChoicePackage); });
    // Moves the squares for the current packages to the comparison as the host now holds it.
    ShowCurrent();
}

void TOptimiseDialog::ShowCurrent() {
    if (!FCurrent) return;
    const TComparison& comparison = FHost.Comparison();
    FCurrent->clear();
    // Index 0 is the reference package and index 1 the choice package, each paired with its net
    // cost.
    FCurrent->append(comparison.Pakketten[0].EPC, comparison.Kosten.Referentie.Netto);
    FCurrent->append(comparison.Pakketten[1].EPC, comparison.Kosten.Keuze.Netto);
}

void TOptimiseDialog::MarkSelected() {
    if (!FSelected) return;
    FSelected->clear();
    const int row = FFront->currentRow();
    // An empty selection, or a row outside the front, leaves no ring.
    if (!FResult || FFront->selectedItems().isEmpty() || row < 0 || row >= int(FResult->Front.size())) return;
    const TPackageFigures& figures = FResult->Front[size_t(row)].Figures;
    FSelected->append(figures.EPC, figures.KostenNetto);
}

void TOptimiseDialog::UpdateButtons() {
    // While a run is on, the settings cannot change, so Remember and the request stay in
    // agreement.
    const bool running = FThread != nullptr;
    FStart->setEnabled(!running);
    FStop->setEnabled(running);
    FTarget->setEnabled(!running);
    FMeasures->setEnabled(!running);
    FTakeOver->setEnabled(!running && !FFront->selectedItems().isEmpty());
}

}  // namespace ravelo
