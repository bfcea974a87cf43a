// The optimiser's dialog over the main window: a search in a worker thread, its front as a list
// and a scatter plot, a stop halfway, and a package taken over into the choice package.

#include <QCategoryAxis>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "app/optimise_dialog.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/input_choices.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "support/test_environment.h"

using namespace ravelo;

namespace {

// Where the pictures for the documentation go, when the run asks for them.
QString ScreenshotFolder() {
    return QString::fromStdString(test::TestRunSetting("RAVELO_SCREENSHOT_DIR").value_or(""));
}

// Only these measures ticked: a search of a few hundred packages.
void TickOnly(TOptimiseDialog& dialog, const std::vector<TKey>& keys) {
    const std::vector<TKey> all = DefaultVariedKeys();
    for (int i = 0; i < dialog.MeasureList()->count(); ++i) {
        const bool ticked = std::find(keys.begin(), keys.end(), all[size_t(i)]) != keys.end();
        dialog.MeasureList()->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

bool RunToEnd(TOptimiseDialog& dialog) {
    QSignalSpy finished(&dialog, &TOptimiseDialog::Finished);
    dialog.Start();
    return finished.wait(60000);
}

}  // namespace

class TestOptimiseDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { window = test::ShowWindowWithPanes(); }
    void cleanup() { test::CloseWindow(window); }

    void showsTheFrontAndTakesAPackageOver() {
        QVERIFY(window);
        TOptimiseDialog dialog(*window, window.get());
        QCOMPARE(dialog.TargetBox()->value(), std::round(window->Comparison().Pakketten[0].EPC * 100) / 100);
        QCOMPARE(dialog.MeasureList()->count(), 18);
        TickOnly(dialog, {TKey::RcGevelIdx, TKey::BeglazingIdx, TKey::Opwekking, TKey::TapwaterIdx, TKey::PVSysteemIdx});
        dialog.TargetBox()->setValue(0.6);
        dialog.show();
        QVERIFY(RunToEnd(dialog));
        QVERIFY(dialog.Result());
        const TOptimiseResult& result = *dialog.Result();
        QVERIFY(!result.Cancelled);
        QVERIFY(result.Beste);
        QCOMPARE(dialog.FrontTable()->rowCount(), int(result.Front.size()));
        QCOMPARE(dialog.Progress()->value(), dialog.Progress()->maximum());

        const QList<QAbstractSeries*> series = dialog.Chart()->chart()->series();
        QCOMPARE(series.size(), 4);
        QCOMPARE(static_cast<QScatterSeries*>(series[0])->count(), int(result.Front.size()));
        QCOMPARE(static_cast<QScatterSeries*>(series[1])->count(), 2);  // the two packages as they are
        const QList<QPointF> best = static_cast<QScatterSeries*>(series[2])->points();
        QCOMPARE(best.size(), 1);
        QCOMPARE(best[0], QPointF(result.Beste->Figures.EPC, result.Beste->Figures.KostenNetto));
        // The selected row is marked: the cheapest package meeting the target.
        QCOMPARE(static_cast<QScatterSeries*>(series[3])->points(), best);
        // The axes read as the rest of the program: a decimal comma, thousands apart.
        auto* epcAxis = qobject_cast<QCategoryAxis*>(dialog.Chart()->chart()->axes(Qt::Horizontal).value(0));
        auto* costAxis = qobject_cast<QCategoryAxis*>(dialog.Chart()->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(epcAxis && costAxis);
        QVERIFY2(epcAxis->categoriesLabels().join(" ").contains(','), qPrintable(epcAxis->categoriesLabels().join(" ")));
        QVERIFY2(costAxis->categoriesLabels().join(" ").contains(QChar(0x00A0)), qPrintable(costAxis->categoriesLabels().join(" ")));

        // The cheapest package meeting the target is the row selected.
        const int row = dialog.FrontTable()->currentRow();
        QVERIFY(row >= 0);
        QCOMPARE(result.Front[size_t(row)].Keuzes, result.Beste->Keuzes);
        if (const QString folder = ScreenshotFolder(); !folder.isEmpty()) {
            QTest::qWait(300);  // the chart lays out its axes on the next paint
            dialog.grab().save(folder + "/optimaliseren.png");
        }

        dialog.TakeOver(row);
        for (const auto& [key, option] : result.Beste->Keuzes)
            QCOMPARE(window->Project()->GetIndexValue(key, kChoicePackage), option);
        QCOMPARE(window->Comparison().Pakketten[1].EPC, result.Beste->Figures.EPC);
        QCOMPARE(window->Comparison().Kosten.Keuze.Netto, result.Beste->Figures.KostenNetto);
        // The marker of the packages as they are moved with the package taken over.
        QVERIFY(static_cast<QScatterSeries*>(dialog.Chart()->chart()->series()[1])->points().contains(best[0]));
    }

    // Opened again on the same project, the dialog starts from the target and the measures the
    // adviser set, while the program runs.
    void remembersItsSettingsPerProject() {
        QVERIFY(window);
        TOptimiseMemory memory;
        {
            TOptimiseDialog dialog(*window, window.get(), &memory);
            TickOnly(dialog, {TKey::RcDakIdx, TKey::PVSysteemIdx});
            dialog.TargetBox()->setValue(0.45);
            dialog.show();
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        }
        TOptimiseDialog again(*window, window.get(), &memory);
        QCOMPARE(again.TargetBox()->value(), 0.45);
        QCOMPARE(again.TargetBox()->text(), QString("0,45"));
        const std::vector<TKey> all = DefaultVariedKeys();
        for (int i = 0; i < again.MeasureList()->count(); ++i) {
            const bool ticked = all[size_t(i)] == TKey::RcDakIdx || all[size_t(i)] == TKey::PVSysteemIdx;
            QCOMPARE(again.MeasureList()->item(i)->checkState() == Qt::Checked, ticked);
        }
    }

    void stopsWhenAskedAndSaysSo() {
        QVERIFY(window);
        TOptimiseDialog dialog(*window, window.get());
        QSignalSpy finished(&dialog, &TOptimiseDialog::Finished);
        dialog.Start();  // the whole space: far more than the test waits for
        QVERIFY(dialog.Running());
        dialog.Cancel();
        QVERIFY(finished.wait(10000));
        QVERIFY(!dialog.Running());
        QVERIFY(dialog.Result() && dialog.Result()->Cancelled);
        QCOMPARE(dialog.FrontTable()->rowCount(), 0);
        QVERIFY(dialog.Summary()->text().startsWith("Gestopt"));
    }

    // For the documentation only: the whole grid, as the dialog opens.
    void wholeGridPicture() {
        const QString folder = ScreenshotFolder();
        if (folder.isEmpty()) QSKIP("RAVELO_SCREENSHOT_DIR not set");
        QVERIFY(window);
        TOptimiseDialog dialog(*window, window.get());
        dialog.show();
        QSignalSpy finished(&dialog, &TOptimiseDialog::Finished);
        dialog.Start();
        QVERIFY(finished.wait(600000));
        QVERIFY(dialog.Result() && !dialog.Result()->Cancelled);
        QTest::qWait(300);
        dialog.grab().save(folder + "/optimaliseren-alle-maatregelen.png");
    }

    // Each front package is described from its own choices: the ventilation variant and the
    // cooling it has, in words, against the choice package as it is.
    void describesEachPackageFromItsOwnChoices() {
        QVERIFY(window);
        test::Choose(*window, TMeasure::Ventilatie, 0);  // natural supply: the variants of another system
        TOptimiseDialog dialog(*window, window.get());
        TickOnly(dialog, {TKey::Opwekking, TKey::VentSysteemIdx, TKey::VentTypeIdx, TKey::KoelingIndex});
        dialog.TargetBox()->setValue(0.5);
        QVERIFY(RunToEnd(dialog));
        const TOptimiseResult& result = *dialog.Result();
        QVERIFY(result.Front.size() > 2);
        int withVariant = 0;
        for (size_t r = 0; r < result.Front.size(); ++r) {
            TOpenComparison package;
            package.New();
            package.ChooseAll({{TKey::VentSysteemIdx, 0}}, kChoicePackage);
            package.ChooseAll(result.Front[r].Keuzes, kChoicePackage);
            const QString text = dialog.FrontTable()->item(int(r), 2)->text();
            QVERIFY2(!text.isEmpty(), qPrintable(QString::number(r)));
            for (const QString& part : text.split("; ")) {
                if (part == "(geen wijziging)") continue;
                const QString caption = part.section(": ", 0, 0), option = part.section(": ", 1);
                const TMeasureRow* row = nullptr;
                for (const TMeasureRow& measure : MeasureRows())
                    if (QString::fromStdString(PlainCaption(measure.Caption)) == caption) row = &measure;
                QVERIFY2(row, qPrintable(part));
                QCOMPARE(option, QString::fromStdString(ShownOptionText(package.Project(), *row, kChoicePackage)));
                bool number = false;
                option.toInt(&number);
                QVERIFY2(!number, qPrintable(part));
                withVariant += row->Measure == TMeasure::VentType;
            }
        }
        QVERIFY(withVariant > 0);
    }

    void asksForAMeasure() {
        QVERIFY(window);
        TOptimiseDialog dialog(*window, window.get());
        TickOnly(dialog, {});
        dialog.Start();
        QVERIFY(!dialog.Running());
        QCOMPARE(dialog.Summary()->text(), QString("Kies ten minste één maatregel."));
    }

private:
    std::unique_ptr<TRavelo_MainForm> window;
};

RAVELO_QTEST(TestOptimiseDialog)
#include "test_optimise_dialog.moc"
