// The measures grid is drawn from the measure table: exactly its rows, with the options each row
// offers for the package, and nothing else to choose.

#include <QTest>

#include "controls/plix_grid.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/input_choices.h"
#include "project/presentation.h"
#include "views/input_panes.h"

using namespace ravelo;

// Each case gets a fresh window with its panes in init, and cleanup closes it, so no case sees
// choices left behind by another.
class TestMeasureGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;

private slots:
    void init() {
        window = test::ShowWindowWithPanes();
        QVERIFY(window);
    }
    void cleanup() { test::CloseWindow(window); }

    void showsExactlyTheRowsOfTheTable() {
        auto& detail = *static_cast<TfrmM_Ravelo*>(window->MasterForm(0))->Detail();
        const TplixGrid& grid = *detail.DataGrid();
        // Row 0 is left out of the check. Each later row is matched to the table row whose GridRow
        // equals it, with the last match winning, and stays null when no table row is placed
        // there.
        for (int row = 1; row < grid.RowCount(); ++row) {
            const TMeasureRow* measure = nullptr;
            for (const TMeasureRow& m : MeasureRows())
                if (GridRow(m) == row) measure = &m;
            // Columns 1 to kPackageCount hold the packages, so column c is package index c - 1 in
            // the calls below.
            for (int column = 1; column <= kPackageCount; ++column) {
                const QStringList items = detail.DataGridGetEditorProp(column, row);
                // The location goes into every failure message, so a failing cell is named by its
                // row and column.
                const QByteArray where = QString("row %1 column %2").arg(row).arg(column).toUtf8();
                // A grid row that the table does not place must offer no editor items at all.
                if (!measure) {
                    QVERIFY2(items.isEmpty(), where);
                    continue;
                }
                // The editor list must match the offered options in count and in order, not just
                // hold the same texts.
                const std::vector<std::string> offered = OfferedOptionTexts(*window->Project(), *measure, column - 1);
                QVERIFY2(items.size() == qsizetype(offered.size()), where);
                for (size_t i = 0; i < offered.size(); ++i)
                    QVERIFY2(items[qsizetype(i)] == QString::fromStdString(offered[i]), where);
                // The cell text must be the option shown for that package, not merely one of the
                // offered ones.
                QVERIFY2(grid.Cells(column, row) ==
                             QString::fromStdString(ShownOptionText(*window->Project(), *measure, column - 1)),
                         where);
            }
        }
        // Every row of the table with a place on the screen has it.
        for (const TMeasureRow& m : MeasureRows())
            if (OnScreen(m)) QVERIFY(GridRow(m) < grid.RowCount());
    }
};

RAVELO_QTEST(TestMeasureGrid)
#include "test_measure_grid.moc"
