// The master/detail pane framework: modes, the change route by kind, grid definitions, docking.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"
#include "views/base_form.h"

using namespace ravelo;

namespace {

// A detail pane with a calculation check box and an edit that raises nothing.
class TTestDetail : public TDetailForm {
public:
    // Check raises Calculation changes. Silent is registered with no kind, so edits to it raise
    // nothing. FinishCreate runs only after every control and its change kind are in place.
    explicit TTestDetail(TMasterForm* owner) : TDetailForm(owner) {
        auto* layout = new QVBoxLayout(this);
        Check = new QCheckBox("Doorrekenen", this);
        SetDataChange(Check, TDataChange::Calculation);
        Silent = new QLineEdit(this);
        SetDataChange(Silent, std::nullopt);
        Grid = new TplixGrid(this);
        layout->addWidget(Check);
        layout->addWidget(Silent);
        layout->addWidget(Grid);
        FinishCreate();
    }
    // This records whether set mode was on during the fill, and flips Check so that the fill
    // itself changes a control; the tests then see whether that change raised an event.
    void FillForm(const TRaveloProject*) override {
        FilledInSetMode = InState(epfsSet);
        Check->setChecked(!Check->isChecked());
    }
    QCheckBox* Check;
    QLineEdit* Silent;
    TplixGrid* Grid;
    bool FilledInSetMode = false;
};

// A master pane with a check box that raises the default (information), a view combo, a calculation number edit, an
// edit that raises nothing and a grid; like the program's master panes it allows no row
// operations.
class TTestMaster : public TMasterForm {
public:
    // Check gets no SetDataChange call, so it raises the default kind, which the "not set" row of
    // kindDecidesTheEvent shows to be information. Number has MaxValue 10, which makes the value
    // 40 in leavingAnEdit invalid. The detail pane is created after FinishCreate.
    TTestMaster() {
        auto* layout = new QVBoxLayout(this);
        Check = new QCheckBox("Aanpassen", this);
        Combo = new QComboBox(this);
        Combo->addItems({"Tussenwoning", "Hoekwoning"});
        SetDataChange(Combo, TDataChange::View);
        Number = new TPlixDoubleEdit(this);
        Number->Settings.MaxValue = 10;
        SetDataChange(Number, TDataChange::Calculation);
        Other = new QLineEdit(this);
        SetDataChange(Other, std::nullopt);
        GridPanel = new QWidget(this);
        Grid = new TplixGrid(GridPanel);
        for (QWidget* w : std::initializer_list<QWidget*>{Check, Combo, Number, Other, GridPanel}) layout->addWidget(w);
        FinishCreate();
        SetDetailForm(new TTestDetail(this));
    }
    // All three overrides return false, so the row menu items stay disabled even when the grid has
    // rows; rowMenu compares this with the detail pane, which keeps the base rules.
    bool AllowGridRowAdd(TplixGrid*) override { return false; }
    bool AllowGridRowDelete(TplixGrid*) override { return false; }
    bool AllowGridRowCopy(TplixGrid*) override { return false; }
    TTestDetail* Detail() const { return static_cast<TTestDetail*>(DetailForm()); }

    QCheckBox* Check;
    QComboBox* Combo;
    TPlixDoubleEdit* Number;
    QLineEdit* Other;
    QWidget* GridPanel;
    TplixGrid* Grid;
    int Saved = 0;

protected:
    // The fill flips Check, so programWritesRaiseNothing can show that a change made by the
    // program raises no event.
    void FillControls() override { Check->setChecked(!Check->isChecked()); }
    // Saving must happen in get mode. Saved counts the calls, and fillingAndSaving expects exactly
    // one.
    void SaveControls() override {
        QVERIFY(InState(epfsGet));
        ++Saved;
    }
};

// Which event arrived with which sender.
struct EventLog {
    QStringList events;
    QObject* lastSender = nullptr;
    // Kinds other than Information and View are logged as "calc". lastSender keeps only the most
    // recent sender.
    void Attach(TBaseForm& form) {
        QObject::connect(&form, &TBaseForm::DataChanged, [this](TDataChange change, QObject* s) {
            Note(change == TDataChange::Information ? "info" : change == TDataChange::View ? "view" : "calc", s);
        });
    }
    void Note(const QString& event, QObject* sender) {
        events << event;
        lastSender = sender;
    }
};

}  // namespace

class TestPanes : public QObject {
    Q_OBJECT
private slots:
    // BeginSet and EndSet nest like a counter: two begins need two ends. An extra EndSet leaves
    // the counter at 0, not below it. Set mode does not switch on get mode.
    void modesNest() {
        TTestMaster pane;
        pane.BeginSet();
        pane.BeginSet();
        pane.EndSet();
        QVERIFY(pane.InState(epfsSet));
        pane.EndSet();
        QVERIFY(!pane.InState(epfsSet));
        pane.EndSet();
        QVERIFY(!pane.InState(epfsSet));
        QCOMPARE(pane.Counter(epfsSet), 0);
        pane.BeginSet();
        QVERIFY(pane.InState(epfsSet));
        QVERIFY(!pane.InState(epfsGet));
    }

    // In the kind column, -1 means the check box is registered with no kind (nullopt), and -2
    // means SetDataChange is never called for it.
    void kindDecidesTheEvent_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("information") << int(TDataChange::Information) << QStringList{"info"};
        QTest::newRow("view") << int(TDataChange::View) << QStringList{"view"};
        QTest::newRow("calculation") << int(TDataChange::Calculation) << QStringList{"calc"};
        QTest::newRow("none") << -1 << QStringList{};
        QTest::newRow("not set: information") << -2 << QStringList{"info"};
    }
    void kindDecidesTheEvent() {
        QFETCH(int, kind);
        QFETCH(QStringList, events);
        TTestMaster pane;
        EventLog log;
        log.Attach(pane);
        // Because -2 skips this line, kind < 0 here can only be -1.
        if (kind != -2) SetDataChange(pane.Check, kind < 0 ? std::nullopt : std::optional(TDataChange(kind)));
        pane.Check->click();
        QCOMPARE(log.events, events);
        // The event carries the pane as sender, not the check box that was clicked.
        if (!events.isEmpty()) QCOMPARE(log.lastSender, &pane);
    }

    // Changes made by the program, either through FillForm or inside a TSetScope, raise nothing.
    // Only the click after the scope has ended logs "info".
    void programWritesRaiseNothing() {
        TTestMaster pane;
        EventLog log;
        log.Attach(pane);
        pane.FillForm(nullptr);
        QCOMPARE(log.events, QStringList{});
        {
            // The scope holds set mode until the end of the block, which is why the click inside
            // it stays silent.
            TSetScope writing(pane);
            pane.Check->click();
        }
        QCOMPARE(log.events, QStringList{});
        pane.Check->click();
        QCOMPARE(log.events, QStringList{"info"});
    }

    // Moving the focus away from Number commits "4" and raises one calc. Then "40" exceeds
    // MaxValue 10. With ErrorKeepsFocus off the focus can still move, but no second event arrives,
    // so the log keeps a single "calc".
    void leavingAnEdit() {
        TTestMaster pane;
        EventLog log;
        log.Attach(pane);
        pane.show();
        // The window must be active before setFocus can move the focus between the edits.
        QVERIFY(QTest::qWaitForWindowActive(&pane));
        pane.Number->setFocus();
        pane.Number->setText("4");
        pane.Other->setFocus();
        QCOMPARE(log.events, QStringList{"calc"});
        // An invalid value is kept from the project.
        const test::TScopedValue focusFree(ComponentValidator().ErrorKeepsFocus, false);
        pane.Number->setFocus();
        pane.Number->setText("40");
        pane.Other->setFocus();
        QCOMPARE(log.events, QStringList{"calc"});
    }

    // Detail changes reach the master's DataChanged only between SetDefaultMasterEvents and
    // UnSetDefaultMasterEvents. Before and after that span a click on the detail's check box
    // leaves the log unchanged.
    void detailChangesReachTheMainWindowOnlyWhileAttached() {
        TTestMaster pane;
        EventLog log;
        log.Attach(pane);
        pane.Detail()->Check->click();
        QCOMPARE(log.events, QStringList{});
        pane.SetDefaultMasterEvents();
        pane.Detail()->Check->click();
        QCOMPARE(log.events, QStringList{"calc"});
        QCOMPARE(log.lastSender, &pane);
        pane.Detail()->Silent->setFocus();
        pane.UnSetDefaultMasterEvents();
        pane.Detail()->Check->click();
        QCOMPARE(log.events, QStringList{"calc"});
    }

    // FillForm with a null project leaves set mode off afterwards and Project() null. SaveForm
    // calls SaveControls once and then leaves get mode.
    void fillingAndSaving() {
        TTestMaster pane;
        pane.FillForm(nullptr);
        QVERIFY(!pane.InState(epfsSet));
        QCOMPARE(pane.Project(), nullptr);
        pane.SaveForm();
        QCOMPARE(pane.Saved, 1);
        QVERIFY(!pane.InState(epfsGet));
    }

    // ShowForm parents the master to the group and the detail to the dock, and shows both.
    // SetDefaultMasterEvents is called twice, yet after CloseForm a detail click still reaches
    // nothing, and both panes are hidden.
    void dockingAndClosing() {
        QWidget group;
        group.setLayout(new QVBoxLayout());
        QWidget dock;
        dock.setLayout(new QVBoxLayout());
        // The pane is allocated on the heap because the test deletes it itself below, to show that
        // the detail goes with it.
        auto* pane = new TTestMaster();
        pane->ShowForm(&group, &dock);
        QCOMPARE(pane->parentWidget(), &group);
        QCOMPARE(pane->Detail()->parentWidget(), &dock);
        QVERIFY(!pane->isHidden());
        QVERIFY(!pane->Detail()->isHidden());
        pane->SetDefaultMasterEvents();
        EventLog log;
        log.Attach(*pane);
        pane->SetDefaultMasterEvents();
        pane->CloseForm();
        QVERIFY(pane->isHidden());
        QVERIFY(pane->Detail()->isHidden());
        pane->Detail()->Check->click();
        QCOMPARE(log.events, QStringList{});
        // The pane dies with its category; its detail pane goes with it.
        QPointer<TDetailForm> detail = pane->Detail();
        delete pane;
        QVERIFY(detail.isNull());
    }

    // An empty grid keeps one row beyond the fixed rows, but with zero height, and GetGridRowCount
    // reports 0 for it. Once FMinEditableRows is 2, a request for 1 row gives 2 rows.
    void gridRowCount() {
        TTestMaster pane;
        QCOMPARE(pane.Grid->RowCount(), pane.Grid->FixedRows() + 1);
        QCOMPARE(pane.Grid->RowHeight(pane.Grid->FixedRows()), 0);
        QCOMPARE(pane.GetGridRowCount(pane.Grid), 0);
        pane.SetGridRowCount(pane.Grid, 3);
        QCOMPARE(pane.GetGridRowCount(pane.Grid), 3);
        QVERIFY(pane.Grid->RowHeight(pane.Grid->FixedRows()) > 0);
        pane.GetGridDef(pane.Grid)->FMinEditableRows = 2;
        pane.SetGridRowCount(pane.Grid, 1);
        QCOMPARE(pane.GetGridRowCount(pane.Grid), 2);
    }

    // Fields may be added out of column order: Other goes to column 3 before Number goes to column
    // 1. GetGridDef throws EComponentError for controls that are not grids, such as Check and
    // Combo, with the message checked word for word.
    void gridDefinitions() {
        TTestMaster pane;
        TGridDef* def = pane.GetGridDef(pane.Grid);
        QCOMPARE(def, pane.FindGridDef(pane.Grid));
        QCOMPARE(def->Grid(), pane.Grid);
        QCOMPARE(def->GetCount(), 0);
        QCOMPARE(def->GetColumnTypeByCol(1), ep_ctNone);
        QCOMPARE(def->FindField(pane.Number), nullptr);
        def->AddField(pane.Other, 3, ep_ctString);
        def->AddField(pane.Number, 1, ep_ctDouble);
        def->InitGrid();
        QCOMPARE(def->GetCount(), 2);
        QCOMPARE(def->GetColumnTypeByCol(1), ep_ctDouble);
        QCOMPARE(def->FindField(pane.Other)->FCol, 3);
        QVERIFY_THROWS_EXCEPTION(EComponentError, pane.GetGridDef(pane.Check));
        QString message;
        try {
            pane.GetGridDef(pane.Combo);
        } catch (const EComponentError& error) {
            message = error.what();
        }
        QCOMPARE(message, QString("Ongeldige parameter method \"GetGridDef\""));
    }

    // The menu texts are fixed. With 2 rows, the master's overrides still disable all three items,
    // while the detail pane, with its current cell on the first editable row, enables them all.
    void rowMenu() {
        TTestMaster master;
        TGridDef* masterDef = master.GetGridDef(master.Grid);
        QCOMPARE(masterDef->PopupAdd()->text(), QString("Regel toevoegen"));
        QCOMPARE(masterDef->PopupDelete()->text(), QString("Regel verwijderen"));
        QCOMPARE(masterDef->PopupCopy()->text(), QString::fromUtf8("Regel kopiëren"));
        master.SetGridRowCount(master.Grid, 2);
        masterDef->UpdatePopupItems();
        QVERIFY(!masterDef->PopupAdd()->isEnabled());
        QVERIFY(!masterDef->PopupDelete()->isEnabled());
        QVERIFY(!masterDef->PopupCopy()->isEnabled());
        // A detail pane keeps the base rules.
        TplixGrid* grid = master.Detail()->Grid;
        TGridDef* detailDef = master.Detail()->GetGridDef(grid);
        master.Detail()->SetGridRowCount(grid, 2);
        // Row FixedRows, column 1, is the first editable cell; the detail's items are checked with
        // this cell current.
        grid->setCurrentIndex(grid->model()->index(grid->FixedRows(), 1));
        detailDef->UpdatePopupItems();
        QVERIFY(detailDef->PopupAdd()->isEnabled());
        QVERIFY(detailDef->PopupDelete()->isEnabled());
        QVERIFY(detailDef->PopupCopy()->isEnabled());
    }

    // GridOfControl finds the grid from the grid itself and from a panel that holds it. A plain
    // edit gives nullptr until it is added as a field of that grid's definition. CanAddGridRow is
    // false with the grid focused, which matches the master's AllowGridRowAdd override.
    void gridOfTheFocusedControl() {
        TTestMaster pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowActive(&pane));
        QCOMPARE(pane.GridOfControl(pane.Grid), pane.Grid);
        QCOMPARE(pane.GridOfControl(pane.GridPanel), pane.Grid);
        QCOMPARE(pane.GridOfControl(pane.Other), nullptr);
        pane.GetGridDef(pane.Grid)->AddField(pane.Other, 1, ep_ctString);
        QCOMPARE(pane.GridOfControl(pane.Other), pane.Grid);
        pane.Grid->setFocus();
        QVERIFY(pane.CanAddGridRow() == false);
        QVERIFY(pane.Detail()->GridOfControl(pane.Detail()->Grid) == pane.Detail()->Grid);
    }
};

RAVELO_QTEST(TestPanes)

#include "test_panes.moc"
