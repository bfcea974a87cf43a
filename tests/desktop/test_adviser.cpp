// Nothing changes unless the adviser chooses it, and every view shows the comparison as it is:
// the screens driven with keys and clicks as an adviser drives them, the checks made after the
// list, dialog or window closed.

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include "app/optimise_dialog.h"
#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "desktop/modal.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/input_choices.h"
#include "project/presentation.h"
#include "views/advice_panes.h"
#include "views/cost_panes.h"
#include "views/input_panes.h"

using namespace ravelo;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestAdviser : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;

    TfrmM_Ravelo& Master() const { return *static_cast<TfrmM_Ravelo*>(window->MasterForm(0)); }
    TfrmD_Ravelo& Detail() const { return *Master().Detail(); }
    const TRaveloProject& Project() const { return *window->Project(); }
    TplixGrid& Measures() const { return *Detail().DataGrid(); }
    QString Result(int col, int row) const { return window->Results().Grid()->Cells(col, row); }

    // Clicks a measure cell of the choice package: its list opens.
    QComboBox* OpenList(TMeasure measure) {
        TplixGrid& grid = Measures();
        // The list of the last choice goes with the next turn of the event loop.
        if (!QTest::qWaitFor([&grid] { return !grid.findChild<QComboBox*>(); })) return nullptr;
        const QModelIndex cell = grid.model()->index(GridRow(MeasureRowOf(measure)), 2);
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        QPointer<QComboBox> combo = grid.findChild<QComboBox*>();
        if (!combo || !QTest::qWaitFor([combo] { return combo && combo->view()->isVisible(); })) return nullptr;
        return combo;
    }
    // Chooses item `item` of the open list with the keys.
    void ChooseItem(QComboBox& combo, int item) {
        QWidget* list = combo.view();
        const int from = combo.currentIndex();
        for (int step = from; step < item; ++step) QTest::keyClick(list, Qt::Key_Down);
        for (int step = from; step > item; --step) QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Leaves whatever is open by clicking the result grid's caption beside the measures.
    void ClickElsewhere() {
        QTest::mouseClick(Detail().GeoGrid()->viewport(), Qt::LeftButton, {},
                          Detail().GeoGrid()->visualRect(Detail().GeoGrid()->model()->index(1, 0)).center());
        QTRY_COMPARE(Measures().findChild<QComboBox*>(), nullptr);
    }

private slots:
    void init() {
        window = test::ShowWindowWithPanes();
        QVERIFY(window);
        window->OpenCategory(0);
    }
    void cleanup() { test::CloseWindow(window); }

    // Opening a list and leaving it without a choice: no undo step, nothing modified, no
    // follow-up choice (the gallery flat's heat generation would reset its tap water).
    void leavingAListWithoutAChoiceChangesNothing() {
        Master().TypeBox()->setCurrentIndex(4);
        window->UndoStack()->clear();
        const QString tapWater = Measures().Cells(2, GridRow(MeasureRowOf(TMeasure::Tapwater)));
        const QString co2 = Result(2, 2), extra = Result(2, 5);
        const bool modified = window->Document().Modified();
        QComboBox* combo = OpenList(TMeasure::Verwarming);
        QVERIFY(combo);
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        ClickElsewhere();
        QCOMPARE(window->UndoStack()->count(), 0);
        QCOMPARE(window->Document().Modified(), modified);
        QCOMPARE(Measures().Cells(2, GridRow(MeasureRowOf(TMeasure::Tapwater))), tapWater);
        QCOMPARE(Result(2, 2), co2);
        QCOMPARE(Result(2, 5), extra);
        // Choosing the option the row shows is no change either.
        combo = OpenList(TMeasure::Verwarming);
        QVERIFY(combo);
        ChooseItem(*combo, combo->currentIndex());
        QTRY_COMPARE(Measures().findChild<QComboBox*>(), nullptr);
        QCOMPARE(window->UndoStack()->count(), 0);
        QCOMPARE(Result(2, 2), co2);
    }

    // "Eigen waarde" chosen, a value typed and the dialog cancelled (with the button or Escape):
    // the row keeps its option and the figures stay. An own value entered once is kept while
    // another option is chosen, and the dialog starts at it.
    void cancellingTheOwnValueDialogKeepsTheRow() {
        Detail().OnAskOwnValue = [this](const TOwnValueInfo& info, double start) {
            return TInputForm(info, start, &Detail()).Execute();
        };
        const TMeasureRow& facades = MeasureRowOf(TMeasure::RcGevel);
        QComboBox* combo = OpenList(TMeasure::RcGevel);
        QVERIFY(combo);
        ChooseItem(*combo, 1);
        QTRY_COMPARE(Measures().Cells(2, GridRow(facades)), QString("4,0"));
        const int steps = window->UndoStack()->count();
        const QString extra = Result(2, 5);
        for (const bool escape : {false, true}) {
            test::AnswerNextDialog<TInputForm>([escape](TInputForm* dialog) {
                QTest::keyClicks(dialog->ValueEdit(), "8");
                if (escape) {
                    QTest::keyClick(dialog->ValueEdit(), Qt::Key_Escape);
                    return;
                }
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == "Annuleren") button->click();
            });
            combo = OpenList(TMeasure::RcGevel);
            QVERIFY(combo);
            ChooseItem(*combo, kOwnValueOption);
            QTRY_COMPARE(Measures().findChild<QComboBox*>(), nullptr);
            QCOMPARE(Measures().Cells(2, GridRow(facades)), QString("4,0"));
            QCOMPARE(Result(2, 5), extra);
            QCOMPARE(window->UndoStack()->count(), steps);
        }
        // An own value of 6,5 confirmed, then 4,0 again: the 6,5 is kept for the next time.
        test::AnswerNextDialog<TInputForm>([](TInputForm* dialog) {
            dialog->ValueEdit()->selectAll();
            QTest::keyClicks(dialog->ValueEdit(), "6,5");
            QTest::keyClick(dialog->ValueEdit(), Qt::Key_Return);
        });
        combo = OpenList(TMeasure::RcGevel);
        ChooseItem(*combo, kOwnValueOption);
        QTRY_COMPARE(Measures().Cells(2, GridRow(facades)), QString("Eigen waarde (6,5)"));
        combo = OpenList(TMeasure::RcGevel);
        ChooseItem(*combo, 1);
        QTRY_COMPARE(Measures().Cells(2, GridRow(facades)), QString("4,0"));
        QString start;
        test::AnswerNextDialog<TInputForm>([&start](TInputForm* dialog) {
            start = dialog->ValueEdit()->text();
            dialog->reject();
        });
        combo = OpenList(TMeasure::RcGevel);
        QCOMPARE(combo->itemText(kOwnValueOption), QString("Eigen waarde (6,5)"));
        ChooseItem(*combo, kOwnValueOption);
        QTRY_COMPARE(Measures().findChild<QComboBox*>(), nullptr);
        QCOMPARE(start, QString("6,5"));
        QCOMPARE(Measures().Cells(2, GridRow(facades)), QString("4,0"));
    }

    // The corner house of a heat pump, Rc 5,0, Uw 1,2 and 7,2 m² PV optimised on three rows and
    // taken over: the measures grid shows the package taken over, and a list of it left without a
    // choice writes nothing back.
    void theOptimisersPackageIsShownEverywhere() {
        Master().TypeBox()->setCurrentIndex(1);
        test::Choose(*window, TMeasure::Verwarming, 1);
        test::Choose(*window, TMeasure::RcGevel, 3);
        test::Choose(*window, TMeasure::Beglazing, 3);
        test::Choose(*window, TMeasure::PV, 3);
        {
            TOptimiseDialog dialog(*window, window.get());
            const std::vector<TKey> all = DefaultVariedKeys();
            for (int i = 0; i < dialog.MeasureList()->count(); ++i) {
                const TKey key = all[size_t(i)];
                const bool ticked = key == TKey::RcGevelIdx || key == TKey::BeglazingIdx || key == TKey::PVSysteemIdx;
                dialog.MeasureList()->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            }
            dialog.TargetBox()->setValue(0.40);
            dialog.show();
            QSignalSpy finished(&dialog, &TOptimiseDialog::Finished);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnStart"), Qt::LeftButton);
            QVERIFY(finished.wait(60000));
            QVERIFY(dialog.Result() && dialog.Result()->Beste);
            QVERIFY(dialog.FrontTable()->currentRow() >= 0);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnTakeOver"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (TMeasure measure : {TMeasure::RcGevel, TMeasure::Beglazing, TMeasure::PV}) {
            const TMeasureRow& row = MeasureRowOf(measure);
            QCOMPARE(Measures().Cells(2, GridRow(row)), Q(ShownOptionText(Project(), row, kChoicePackage)));
        }
        QVERIFY(Result(2, 1) == QString("0,40") || Result(2, 1) < QString("0,40"));
        const int steps = window->UndoStack()->count();
        const QString extra = Result(2, 5), co2 = Result(2, 2);
        QComboBox* combo = OpenList(TMeasure::Beglazing);
        QVERIFY(combo);
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        ClickElsewhere();
        QCOMPARE(window->UndoStack()->count(), steps);
        QCOMPARE(Result(2, 5), extra);
        QCOMPARE(Result(2, 2), co2);
    }

    // A usable area of 0 is refused as a negative one is, with a message; the old message leaves
    // the status bar at the next change.
    void aUsableAreaOfNothingIsRefused() {
        Master().GeometryCheck()->click();
        TplixGrid& geometry = *Detail().GeoGrid();
        const TGeometryCell& area = *FindGeometryCell("GebruiksOpp");
        const QString shown = geometry.Cells(area.Column, area.Row);
        QString message;
        test::AnswerMessage(0, &message);
        geometry.setFocus();
        const QModelIndex cell = geometry.model()->index(area.Row, area.Column);
        QTest::mouseClick(geometry.viewport(), Qt::LeftButton, {}, geometry.visualRect(cell).center());
        QTest::keyClick(&geometry, Qt::Key_F2);
        auto* editor = geometry.findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "0");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains("groter zijn dan 0"), qPrintable(message));
        QCOMPARE(geometry.Cells(area.Column, area.Row), shown);
        QVERIFY(window->statusBar()->currentMessage().contains("groter zijn dan 0"));
        QCOMPARE(Result(2, 1) == "--", false);
        test::Choose(*window, TMeasure::RcDak, 2);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    // A change of the best-changes window is applied from it as one step, named by its measure.
    void aBestChangeIsAppliedFromItsWindow() {
        TBestChangesWindow* best = Master().ShowBestChanges();
        QVERIFY(QTest::qWaitForWindowExposed(best));
        TplixGrid& grid = *best->Panel()->Grid();
        int row = 1;
        while (row < grid.RowCount() && !best->Panel()->ChangeAt(row)) ++row;
        QVERIFY(row < grid.RowCount());
        const TBestChangesPanel::TChange change = *best->Panel()->ChangeAt(row);
        QVERIFY(!best->ApplyButton()->isEnabled());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 1)).center());
        QVERIFY(best->ApplyButton()->isEnabled());
        QTest::mouseClick(best->ApplyButton(), Qt::LeftButton);
        QCOMPARE(ShownOption(Project(), *change.Row, change.Package), change.Option);
        QCOMPARE(window->UndoStack()->count(), 1);
        QCOMPARE(window->UndoStack()->undoText(), Q(PlainCaption(change.Row->Caption)));
        QCOMPARE(Measures().Cells(change.Package + 1, GridRow(*change.Row)),
                 Q(ShownOptionText(Project(), *change.Row, change.Package)));
        QPushButton* closeButton = nullptr;
        for (QPushButton* button : best->findChildren<QPushButton*>())
            if (QString(button->text()).remove('&') == "Sluiten") closeButton = button;
        QVERIFY(closeButton);
        QTest::mouseClick(closeButton, Qt::LeftButton);
        QTRY_VERIFY(!best->isVisible());
    }

    // A locked cell says why when it is reached with the keyboard, in the status bar.
    void aLockedCellSaysWhyWhenReached() {
        test::Choose(*window, TMeasure::Verwarming, 1);
        TplixGrid& grid = Measures();
        const TMeasureRow& tap = MeasureRowOf(TMeasure::Tapwater);
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(GridRow(tap) - 1, 2));
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(window->statusBar()->currentMessage(), Q(std::string(tap.Locked)));
        QCOMPARE(grid.Item(2, GridRow(tap))->toolTip(), Q(std::string(tap.Locked)));
    }

    // An own value priced as another option says so in the cost pane.
    void anOwnValueSaysWhatItIsPricedAs() {
        test::Choose(*window, TMeasure::Verwarming, 0);
        window->Edit("Rc gevels", [](TOpenComparison& document) {
            return document.Choose(MeasureRowOf(TMeasure::RcGevel), kOwnValueOption, kChoicePackage, 6.5);
        });
        window->OpenCategory(2);
        auto* costs = static_cast<TfrmM_Kosten*>(window->MasterForm(2));
        auto* detail = static_cast<TfrmD_Kosten*>(costs->DetailForm());
        QVERIFY(detail->OwnValueNote()->isVisible());
        QCOMPARE(detail->OwnValueNote()->text(), QString("Keuzepakket, Rc gevels: eigen waarde geprijsd als 5,0"));
    }
};

RAVELO_QTEST(TestAdviser)
#include "test_adviser.moc"
