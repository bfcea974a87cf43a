// The main window's project workflow: new, open, save, save as, recent files, the close query,
// the category keys and the result grid.

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QTextBrowser>
#include <QUndoStack>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <QToolBar>
#include <QToolBox>
#include <QMenuBar>
#include <deque>
#include <fstream>

#include "app/help.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/version.h"
#include "app/startup.h"
#include "controls/plix_grid.h"
#include "desktop/modal.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"
#include "files/project_list.h"
#include "model/project.h"
#include "app/file_life_cycle.h"
#include "app/main_actions.h"
#include "app/result_display.h"
#include "project/input_choices.h"
#include "core/dutch_number.h"
#include "views/base_form.h"

using namespace ravelo;
using ravelo::test::AnswerNextDialog;

namespace {

// Presses button `index` of the next message box and copies its text into `body` when given; in
// the save question 0 is "Ja", 1 "Nee" and 2 "Annuleren", as the close cases pair them.
void Answer(int index, QString* body = nullptr) { ravelo::test::AnswerMessage(index, body); }

// Reads the document's own flag; the cases check the window's title mark and the status panel
// separately, because all three must agree.
bool Modified(const TRavelo_MainForm& window) { return window.Document().Modified(); }

// A choice as the adviser makes it: one step through the window.
void Choose(TRavelo_MainForm& window, TMeasure measure, int option, int Idx = kChoicePackage,
            std::optional<double> own = std::nullopt) {
    // The row's plain caption names the edit, which is why undo later reads "Ongedaan maken: Rc
    // gevels". `Idx` picks the package (the choice package by default) and `own` passes an own
    // value alongside the option.
    const TMeasureRow& row = MeasureRowOf(measure);
    window.Edit(PlainCaption(row.Caption), [&](TOpenComparison& document) { return document.Choose(row, option, Idx, own); });
}

// The file dialogs answered from a script: a real dialog driven by a timer can miss its answer
// on a loaded machine and then waits for ever.
class TScriptedMainForm : public TRavelo_MainForm {
public:
    // Queues a path for the next open or save dialog; CancelFileDialog queues an empty string,
    // which the window takes as a cancelled dialog.
    void ChooseFile(const QString& path) { Answers.push_back(path); }
    void CancelFileDialog() { Answers.push_back(QString()); }
    // Answers still waiting; cleanup demands none, so every queued path must be used by the case
    // that queued it.
    int Unasked() const { return static_cast<int>(Answers.size()); }
    // Counts dialogs asked for with nothing queued; cleanup demands 0.
    int Unexpected = 0;

    // Both dialogs draw from one queue in order, so a case must queue its answers in the order the
    // window will ask for them.
    QString AskOpenFileName() override { return Next(); }
    QString AskSaveFileName(const QString&, const QString&) override { return Next(); }
    // The real dialogs, for the one test that looks at how they are set up.
    QString DialogOpen() { return TRavelo_MainForm::AskOpenFileName(); }
    // Calls the base dialog directly and skips the queue, so a real QFileDialog appears; its case
    // answers it with AnswerNextDialog.
    QString DialogSave(const QString& directory, const QString& proposal) {
        return TRavelo_MainForm::AskSaveFileName(directory, proposal);
    }

private:
    std::deque<QString> Answers;
    // An empty queue gives the same empty string as a cancel, so an unplanned dialog never blocks
    // the run. It is only counted, and cleanup then fails the case.
    QString Next() {
        if (Answers.empty()) {
            ++Unexpected;
            return QString();
        }
        const QString answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// A pane pair as the categories carry them: the detail pane's check box asks for a calculation,
// the master pane's for a refresh of the results.
class TPaneDetail : public TDetailForm {
public:
    // The check box is registered as a Calculation change before FinishCreate.
    // panesOfTheCategories expects a click on it to bring one SaveControls and one FillControls on
    // the master pane.
    explicit TPaneDetail(TMasterForm* owner) : TDetailForm(owner) {
        auto* layout = new QVBoxLayout(this);
        Check = new QCheckBox("Doorrekenen", this);
        SetDataChange(Check, TDataChange::Calculation);
        layout->addWidget(Check);
        FinishCreate();
    }
    // Keeps the pointer it was filled with, so a case can compare it with the window's project.
    void FillForm(const TRaveloProject* project) override { FilledWith = project; }
    QCheckBox* Check;
    const TRaveloProject* FilledWith = nullptr;
};

// Counts fills and saves so a case can see when the window stores or reloads the pane; SaveFails
// makes storing throw, which the failed close query reports.
class TPaneMaster : public TMasterForm {
public:
    // The detail pane is attached after FinishCreate. This master check box is not registered
    // here, yet the cases expect a click on it to save and refill as well.
    TPaneMaster() {
        auto* layout = new QVBoxLayout(this);
        Check = new QCheckBox("Aanpassen", this);
        layout->addWidget(Check);
        FinishCreate();
        SetDetailForm(new TPaneDetail(this));
    }
    // The cast holds because the constructor always installs a TPaneDetail.
    TPaneDetail* Detail() const { return static_cast<TPaneDetail*>(DetailForm()); }
    QCheckBox* Check;
    int Fills = 0;
    int Saves = 0;
    bool SaveFails = false;

protected:
    void FillControls() override { ++Fills; }
    void SaveControls() override {
        ++Saves;
        // This text is the start of the question asked by closingAfterAFailedQuery.
        if (SaveFails) throw std::runtime_error("Opslaan van het paneel mislukt");
    }
};

// A project file with the choice package's facade Rc at `rc`.
void WriteProject(const QString& file, int rc) {
    // Only the choice package's facade Rc is set, so every other value stays as Initialize leaves
    // it.
    TRaveloProject source;
    source.Initialize();
    source.SetRcGevel(rc, kChoicePackage);
    source.SetProjectFile(file.toStdString());
    source.SaveToFile();
}

// Reads a separate project from disk rather than the window's one. A load failure gives -1, which
// equals none of the choices 0 to 4 that the cases compare with.
int FacadeChoiceInFile(const QString& file) {
    TRaveloProject read;
    read.SetProjectFile(file.toStdString());
    return read.LoadFromFile() ? read.GetRcGevel(kChoicePackage) : -1;
}

}  // namespace

// init gives every case a new scripted window and an empty settings store, and cleanup destroys
// both. The temporary directory lives as long as the test object, so cases that reuse a file name
// write it afresh.
class TestMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Held for the whole run so numbers format with a decimal comma, as in "0,00".
    std::optional<test::TScopedDefaultLocale> dutch;
    std::optional<test::TScopedSettingsStore> settings;
    // Owned by pointer so cleanup can destroy the window before the settings it wrote.
    std::unique_ptr<TScriptedMainForm> window;

    QString Path(const QString& name) const { return dir.filePath(name); }

private slots:
    // The program is initialised once, before any window is built.
    void initTestCase() {
        InitializeProgram();
        dutch.emplace(QLocale(QLocale::Dutch, QLocale::Netherlands));
    }
    void cleanupTestCase() { dutch.reset(); }
    void init() {
        // No case sees the recent files or the placement of another.
        settings.emplace("Plix", ProgramKey());
        window = std::make_unique<TScriptedMainForm>();
        window->show();
        // The window must be active before key clicks are sent to it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        // The window goes whatever the checks give; the settings it stored go with it.
        const auto closed = qScopeGuard([this] {
            window.reset();
            settings.reset();
        });
        QVERIFY(window);
        // Every dialog was answered and every queued answer used; anything else means the case
        // followed a different path than it meant to.
        QCOMPARE(window->Unexpected, 0);
        QCOMPARE(window->Unasked(), 0);
    }

    // The grid is read as Cells(column, row). Column 1 is the reference package and column 2 the
    // choice package, row 0 holds their names and column 0 the row labels.
    void startsWithTheTemplate() {
        QCOMPARE(window->windowTitle(), QString("<nieuw project>[*] - Ravelo V1.0"));
        QCOMPARE(window->StatusPanel(0)->text(), QString("Versie V1.0"));
        QVERIFY(window->StatusPanel(1)->text().isEmpty());
        QVERIFY(window->StatusPanel(2)->text().startsWith("meer informatie: <a href="));
        QCOMPARE(window->CategoryBar()->currentIndex(), 0);
        QCOMPARE(window->CategoryBar()->itemText(0), QString("Ravelo"));
        // The update-check action is not visible in a new window.
        QVERIFY(!window->Actions().UpdateCheck()->isVisible());
        const TplixGrid& grid = *window->Results().Grid();
        QCOMPARE(grid.Cells(1, 0), QString("Referentiepakket"));
        QCOMPARE(grid.Cells(0, 2), QString("CO2 [kg]"));
        // Two identical packages.
        QCOMPARE(grid.Cells(1, 1), grid.Cells(2, 1));
        QCOMPARE(grid.Cells(1, 2), grid.Cells(2, 2));
        QCOMPARE(grid.Cells(2, 4), QString("0,00"));
        QCOMPARE(grid.Cells(2, 5), QString("0,00"));
        QCOMPARE(window->Project()->GetBuildingType(0), 0);
    }

    // A file without heated area: no package is calculated, "--" and not an EPC of 0,00 that
    // would read as a perfect dwelling, and the window says why where the figures would be.
    void packageWithoutHeatedAreaShowsDashes() {
        // The area is set to 0 for every package, so none of them can be calculated.
        TRaveloProject empty;
        empty.Initialize();
        for (int p = 0; p < kPackageCount; ++p) empty.SetGebruiksOpp(p, 0);
        empty.SetProjectFile(Path("leeg.qvl").toStdString());
        empty.SaveToFile();
        QVERIFY(window->Files().Open(Path("leeg.qvl"), 0));
        const TplixGrid& grid = *window->Results().Grid();
        // Rows 1 and 2 of both package columns, four cells, must each show the dash.
        for (int column : {1, 2})
            for (int row : {1, 2}) QCOMPARE(grid.Cells(column, row), QString("--"));
        QCOMPARE(grid.Cells(2, 4), QString("--"));
        QVERIFY(window->Results().BuildingNote()->isVisible());
        QVERIFY2(window->Results().BuildingNote()->text().contains("geen verwarmde gebruiksoppervlakte"),
                 qPrintable(window->Results().BuildingNote()->text()));
    }

    // Ctrl or Alt with digit n opens category n-1. Ctrl+4 leaves category 0 because the bar has no
    // fourth page, and extra modifiers or none change nothing.
    void categoryKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("category");
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Alt+3") << int(Qt::Key_3) << int(Qt::AltModifier) << 2;
        QTest::newRow("Ctrl+4: no such category") << int(Qt::Key_4) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Shift+Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Alt+2") << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::AltModifier) << 0;
        QTest::newRow("plain 2") << int(Qt::Key_2) << int(Qt::NoModifier) << 0;
    }
    void categoryKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, category);
        QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->CategoryBar()->currentIndex(), category);
        // The tool box and the window's own record of the open category must agree.
        QCOMPARE(window->OpenCategoryIndex(), category);
    }

    void saveAsThenSave() {
        const QString file = Path("woning.qvl");
        window->ChooseFile(file);
        // A project without a name takes its name from the save dialog, so Save here behaves as
        // Save As and uses the queued path.
        window->Files().Save();
        QVERIFY(QFile::exists(file));
        QCOMPARE(window->windowTitle(), QString("woning.qvl[*] - Ravelo V1.0"));
        QCOMPARE(window->Files().Recent().GetFile(1), file);
        QVERIFY(window->Actions().RecentFile(1)->isVisible());
        QVERIFY(window->Actions().RecentFile(1)->text().endsWith(file));
        QVERIFY(window->Actions().RecentSeparator()->isVisible());

        Choose(*window, TMeasure::RcGevel, 2);
        QVERIFY(Modified(*window));
        QCOMPARE(window->StatusPanel(1)->text(), QString("Gewijzigd"));
        // Choosing an option changes only the document: the file still holds the 0 it was saved
        // with.
        QCOMPARE(FacadeChoiceInFile(file), 0);
        window->Files().Save();
        QVERIFY(!Modified(*window));
        QVERIFY(window->StatusPanel(1)->text().isEmpty());
        QVERIFY(!window->isWindowModified());
        // The second save wrote the change.
        QCOMPARE(FacadeChoiceInFile(file), 2);
        // Saving the same file again adds no second entry to the recent list.
        QCOMPARE(window->Files().Recent().GetFile(2), QString());
    }

    void aFailedSaveSaysWhyAndKeepsTheName() {
        // A plain file named geen-map makes the path below impossible, because its parent is not a
        // directory.
        QFile blocker(Path("geen-map"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString impossible = Path("geen-map/woning.qvl");
        Choose(*window, TMeasure::RcDak, 1);
        window->ChooseFile(impossible);
        QString message;
        Answer(0, &message);
        QVERIFY(!window->Files().SaveAs());
        QVERIFY2(message.startsWith("Kan " + impossible + " niet opslaan: "), qPrintable(message));
        // The message must give the real cause, not the generic fallback text.
        QVERIFY(message != "Er is iets fout gegaan.");
        // After the failure the project keeps no name, stays modified, is not added to the recent
        // list and keeps its title.
        QVERIFY(window->Project()->ProjectFile().empty());
        QVERIFY(Modified(*window));
        QCOMPARE(window->Files().Recent().GetFile(1), QString());
        QCOMPARE(window->windowTitle(), QString("<nieuw project>[*] - Ravelo V1.0"));
    }

    void opensEveryFileKind_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("own project file") << "pakketten.qvl";
        QTest::newRow("kernel project file") << "pakketten.epg";
        QTest::newRow("plain project document") << "pakketten.xml";
    }
    void opensEveryFileKind() {
        QFETCH(QString, name);
        const QString file = Path(name);
        // The stored choices of the choice package tell the opened project from a new one.
        TRaveloProject source;
        source.Initialize();
        source.SetRcGevel(3, kChoicePackage);
        source.SetProjectFile(file.toStdString());
        // For .xml only the project list is written as a string; the other kinds are saved the
        // project's own way.
        if (name.endsWith(".xml")) {
            std::ofstream(file.toStdString()) << source.RefProjectLijst().SaveToString();
        } else {
            source.SaveToFile();
        }
        QVERIFY(window->Files().Open(file, 0));
        QCOMPARE(window->Project()->ProjectFile(), file.toStdString());
        QCOMPARE(window->Project()->GetRcGevel(kChoicePackage), 3);
        // The reference package keeps 0, so the 3 comes from the file and not from a template.
        QCOMPARE(window->Project()->GetRcGevel(kReferencePackage), 0);
        QCOMPARE(window->windowTitle(), name + "[*] - Ravelo V1.0");
    }

    // A file whose roof does not slope as its type says shows the figures of the type, as the
    // command line and the report show them.
    void aFileIsShownAsItsTypeSays() {
        TRaveloProject wrong;
        wrong.Initialize();
        wrong.ApplyDwellingType(5);
        // Every package gets a roof slope of 20 degrees, which type 5 does not have.
        for (int p = 0; p < kPackageCount; ++p) wrong.Partition(kDakvlak, p).DichteDelen->Item(0)->Hellingshoek = 20;
        wrong.SetProjectFile(Path("helling.qvl").toStdString());
        wrong.SaveToFile();
        TOpenComparison fresh;
        fresh.New();
        fresh.SetDwellingType(5);
        QVERIFY(window->Files().Open(Path("helling.qvl"), 0));
        // The expected figure comes from a fresh comparison of type 5 with no slope changed. Its
        // package 1 is shown in grid column 2, with two decimals and a comma.
        const QString epc = QString::fromStdString(DutchNumber(fresh.Comparison().Pakketten[1].EPC, 2));
        QCOMPARE(window->Results().Grid()->Cells(2, 1), epc);
        // Showing the type's figures must not mark the opened project as changed.
        QVERIFY(!Modified(*window));
    }

    void anUnreadableFileLeavesTheProject() {
        const QString file = Path("kapot.qvl");
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("dit is geen project");
        garbage.close();
        const TRaveloProject* before = window->Project();
        // The unsaved choice must survive the failed open.
        Choose(*window, TMeasure::RcVloer, 2);
        QString message;
        Answer(0, &message);
        QVERIFY(!window->Files().Open(file, 0));
        QVERIFY2(message.startsWith("Kan " + file + " niet openen: "), qPrintable(message));
        // The same project object is kept, not a copy or a new one.
        QCOMPARE(window->Project(), before);
        QCOMPARE(window->Project()->GetRcVloer(kChoicePackage), 2);
        QVERIFY(window->Project()->ProjectFile().empty());
        // A file that is not there is no different.
        Answer(0, &message);
        QVERIFY(!window->Files().Open(Path("weg.qvl"), 0));
        QVERIFY(message.startsWith("Kan "));
        QCOMPARE(window->Project(), before);
    }

    void recentFilesMenu() {
        for (int i = 1; i <= 5; ++i) {
            window->ChooseFile(Path(QString("project%1.qvl").arg(i)));
            // Each SaveAs names the project anew, so each file enters the recent list on top.
            QVERIFY(window->Files().SaveAs());
        }
        // The newest comes first: slot 1 shows project5.qvl and slot 4 shows project2.qvl (6 - k).
        for (int k = 1; k <= 4; ++k)
            QVERIFY(window->Actions().RecentFile(k)->text().endsWith(Path(QString("project%1.qvl").arg(6 - k))));
        // Opening from the list does not change the list.
        window->Files().OpenRecent(3, 0);
        QCOMPARE(window->Project()->ProjectFile(), Path("project3.qvl").toStdString());
        // Opening from slot 3 leaves project5 on top.
        QCOMPARE(window->Files().Recent().GetFile(1), Path("project5.qvl"));
        // A file that is gone only beeps.
        QFile::remove(Path("project4.qvl"));
        // Slot 2 holds the removed project4.qvl; the open project stays project3.
        window->Files().OpenRecent(2, 0);
        QCOMPARE(window->Project()->ProjectFile(), Path("project3.qvl").toStdString());
    }

    // Button 1 is "Nee" and 2 "Annuleren"; "Ja" is covered by the next case and
    // closingWithUnsavedChanges.
    void closeQuery_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("mayGoOn");
        QTest::addColumn<bool>("stillModified");
        // "Nee" lets the window leave the comparison as it is: nothing is written.
        QTest::newRow("Nee") << 1 << true << true;
        QTest::newRow("Annuleren") << 2 << false << true;
    }
    void closeQuery() {
        QFETCH(int, button);
        QFETCH(bool, mayGoOn);
        QFETCH(bool, stillModified);
        // The project gets a name, and the file is then removed. Any write during the query would
        // bring it back, which the last check rules out.
        window->Document().SaveAs(Path("vraag.qvl").toStdString());
        QFile::remove(Path("vraag.qvl"));
        Choose(*window, TMeasure::Deuren, 1);
        QVERIFY(Modified(*window));
        QString message;
        Answer(button, &message);
        QCOMPARE(window->Files().CloseQuery(), mayGoOn);
        // The question ends with a blank line and the project's full path.
        QCOMPARE(message, "Wilt u het huidige project eerst opslaan?\n\n" + Path("vraag.qvl"));
        QCOMPARE(Modified(*window), stillModified);
        QCOMPARE(window->Project()->ProjectFile(), Path("vraag.qvl").toStdString());
        QVERIFY(!QFile::exists(Path("vraag.qvl")));
    }

    void yesWithoutANameAsksForOneAndCancellingCancelsAll() {
        // The project has no name, so "Ja" leads to the save dialog: the message answer is queued
        // first, the dialog answer after it.
        Choose(*window, TMeasure::Zonwering, 0);
        Answer(0);
        window->CancelFileDialog();
        // A cancelled save dialog cancels the whole query.
        QVERIFY(!window->Files().CloseQuery());
        QVERIFY(Modified(*window));
        // With a name chosen, the project is saved and the caller may go on.
        Answer(0);
        window->ChooseFile(Path("ja.qvl"));
        QVERIFY(window->Files().CloseQuery());
        QVERIFY(QFile::exists(Path("ja.qvl")));
        QVERIFY(!Modified(*window));
    }

    void theFileDialogsStartWhereTheProjectIs() {
        QString directory, proposal, filter;
        // Catches the next QFileDialog, records how it was set up and rejects it, so the call
        // returns an empty name.
        AnswerNextDialog<QFileDialog>([&](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath();
            proposal = dialog->selectedFiles().value(0);
            filter = dialog->selectedNameFilter();
            dialog->reject();
        });
        QVERIFY(window->DialogSave(dir.path(), "woning.qvl").isEmpty());
        QCOMPARE(directory, QDir(dir.path()).absolutePath());
        QCOMPARE(QFileInfo(proposal).fileName(), QString("woning.qvl"));
        QVERIFY2(filter.contains("*.qvl"), qPrintable(filter));

        // Once the project has a path in the temporary directory, the open dialog starts there.
        window->Document().SaveAs(Path("woning.qvl").toStdString());
        AnswerNextDialog<QFileDialog>([&](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath();
            dialog->reject();
        });
        QVERIFY(window->DialogOpen().isEmpty());
        QCOMPARE(directory, QDir(dir.path()).absolutePath());
    }

    // No answer is prepared: with nothing changed, the query must succeed without a question.
    void anUnmodifiedProjectIsLeftWithoutAsking() { QVERIFY(window->Files().CloseQuery()); }

    void newAfterNeeStartsFromTheTemplate() {
        Choose(*window, TMeasure::RcGevel, 4);
        QString question;
        // "Nee" discards the change and starts the new project from the template.
        Answer(1, &question);
        window->Files().NewWithQuery(0);
        QVERIFY(question.startsWith("Wilt u het huidige project eerst opslaan?"));
        QCOMPARE(window->Project()->GetRcGevel(kChoicePackage), 0);
        QVERIFY(!Modified(*window));
        QCOMPARE(window->Results().Grid()->Cells(2, 4), QString("0,00"));
    }

    void panesOfTheCategories() {
        auto* input = new TPaneMaster();
        auto* energy = new TPaneMaster();
        // Panes go to categories 0 and 1. Switching to 1 and back makes category 0 open freshly
        // with its pane attached.
        window->SetMasterForm(0, input);
        window->SetMasterForm(1, energy);
        window->OpenCategory(1);
        window->OpenCategory(0);
        QCOMPARE(input->Project(), window->Project());
        QCOMPARE(input->Detail()->FilledWith, window->Project());
        QCOMPARE(input->parentWidget(), window->CategoryPage(0));
        // The master pane sits on its category page and the detail pane in the dock area.
        QCOMPARE(input->Detail()->parentWidget(), window->DockArea());
        QVERIFY(input->Detail()->isVisible());

        // A change in the detail pane reaches the window with the master pane as sender.
        const int fills = input->Fills;
        input->Detail()->Check->click();
        QCOMPARE(input->Saves, 1);
        QCOMPARE(input->Fills, fills + 1);
        input->Check->click();
        QCOMPARE(input->Saves, 2);
        QCOMPARE(input->Fills, fills + 2);

        // Opening another category closes this one: hidden, without project, deaf.
        QTest::keyClick(window.get(), Qt::Key_2, Qt::ControlModifier);
        QVERIFY(input->isHidden());
        QVERIFY(input->Detail()->isHidden());
        QCOMPARE(input->Project(), nullptr);
        QCOMPARE(energy->Project(), window->Project());
        // A detached pane's change no longer reaches the window: the save count stays 2.
        input->Detail()->Check->click();
        QCOMPARE(input->Saves, 2);
        // Saving stores the open category's edits first.
        window->ChooseFile(Path("panelen.qvl"));
        window->Files().Save();
        QCOMPARE(energy->Saves, 1);
    }

    void theFirstArgumentOpensItsProjectFile() {
        TRaveloProject source;
        source.Initialize();
        source.SetGlasU(2, kChoicePackage);
        source.SetProjectFile(Path("start.qvl").toStdString());
        source.SaveToFile();
        // Each window here is built on the stack and closed at the end of the case; cleanup's
        // scripted window is not involved.
        TRavelo_MainForm started;
        // start.epg does not exist, but start.qvl beside it does, and that project is opened.
        started.SetStartArguments({Path("start.epg")});
        started.show();
        QCOMPARE(started.Project()->ProjectFile(), Path("start.qvl").toStdString());
        QCOMPARE(started.Project()->GetGlasU(kChoicePackage), 2);
        // Without such a file: a new project.
        TRavelo_MainForm other;
        other.SetStartArguments({Path("nergens.epg")});
        other.show();
        QVERIFY(other.Project()->ProjectFile().empty());
        // A kernel project file without a project beside it, as the file manager passes it: that file.
        source.SetGlasU(3, kChoicePackage);
        source.SetProjectFile(Path("korva.epg").toStdString());
        source.SaveToFile();
        TRavelo_MainForm kernelFile;
        kernelFile.SetStartArguments({Path("korva.epg")});
        kernelFile.show();
        QCOMPARE(kernelFile.Project()->ProjectFile(), Path("korva.epg").toStdString());
        QCOMPARE(kernelFile.Project()->GetGlasU(kChoicePackage), 3);
        // Any other file is still only the name of the project beside it.
        source.SetProjectFile(Path("los.xml").toStdString());
        source.SaveToFile();
        TRavelo_MainForm plainFile;
        plainFile.SetStartArguments({Path("los.xml")});
        plainFile.show();
        QVERIFY(plainFile.Project()->ProjectFile().empty());
    }

    // Ctrl+O: the file first, then the question; a damaged file leaves the project, its
    // unsaved changes and the screen as they were, and closing still asks.
    void aFailedOpenKeepsTheUnsavedChanges() {
        const QString damaged = Path("kapot.qvl");
        QFile garbage(damaged);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("dit is geen project");
        garbage.close();
        Choose(*window, TMeasure::RcDak, 2);
        const TRaveloProject* before = window->Project();
        window->ChooseFile(damaged);
        QStringList messages;
        // Two message answers in order: "Nee" to the save question, then 0 for the error box.
        ravelo::test::AnswerMessages({1, 0}, &messages);
        // Ctrl+O asks for the file before the save question; the damaged file then fails to open.
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].startsWith("Wilt u het huidige project eerst opslaan?"));
        QVERIFY2(messages[1].startsWith("Kan " + damaged + " niet openen"), qPrintable(messages[1]));
        QString question;
        QCOMPARE(window->Project(), before);
        QCOMPARE(window->Project()->GetRcDak(kChoicePackage), 2);
        QVERIFY(Modified(*window));
        QCOMPARE(window->StatusPanel(1)->text(), QString("Gewijzigd"));
        QVERIFY(window->isWindowModified());
        // Closing still asks; "Annuleren" keeps the window.
        Answer(2, &question);
        QVERIFY(!window->close());
        QVERIFY(question.startsWith("Wilt u het huidige project eerst opslaan?"));
        QVERIFY(window->isVisible());
        // A cancelled file dialog asks nothing at all.
        window->CancelFileDialog();
        window->Files().OpenChosen(0);
        QVERIFY(Modified(*window));
    }

    void theOpenCommand() {
        const QString file = Path("open.qvl");
        WriteProject(file, 3);
        window->ChooseFile(file);
        // An opened project starts on category 0 with an empty undo stack.
        window->Files().OpenChosen(0);
        QCOMPARE(window->Project()->ProjectFile(), file.toStdString());
        QCOMPARE(window->Project()->GetRcGevel(kChoicePackage), 3);
        QVERIFY(!Modified(*window));
        QCOMPARE(window->OpenCategoryIndex(), 0);
        QCOMPARE(window->UndoStack()->count(), 0);
    }

    void openingARecentFileWithUnsavedChanges_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("facadeChoice");
        // "Nee" opens the file with its choice 3; "Annuleren" keeps the unsaved choice 1.
        QTest::newRow("Nee opens it") << 1 << 3;
        QTest::newRow("Annuleren keeps the project") << 2 << 1;
    }
    void openingARecentFileWithUnsavedChanges() {
        QFETCH(int, button);
        QFETCH(int, facadeChoice);
        const QString file = Path("recent.qvl");
        WriteProject(file, 3);
        // Put straight into the list so that slot 1 holds it.
        window->Files().Recent().AddFile(file);
        Choose(*window, TMeasure::RcGevel, 1);
        QString question;
        Answer(button, &question);
        window->Files().OpenRecent(1, 0);
        // Only "Nee" changes the project, so only then is its path checked.
        if (button == 1) QCOMPARE(window->Project()->ProjectFile(), file.toStdString());
        QVERIFY(question.startsWith("Wilt u het huidige project eerst opslaan?"));
        QCOMPARE(window->Project()->GetRcGevel(kChoicePackage), facadeChoice);
        QCOMPARE(Modified(*window), button == 2);
    }

    // Closing with unsaved changes: "Ja" saves and closes, "Nee" closes without writing,
    // "Annuleren" keeps the window and the changes.
    void closingWithUnsavedChanges_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("inFile");
        // inFile is the facade choice read back: "Ja" writes the chosen 4, and the others leave
        // the 0 that WriteProject stored.
        QTest::newRow("Ja") << 0 << true << 4;
        QTest::newRow("Nee") << 1 << true << 0;
        QTest::newRow("Annuleren") << 2 << false << 0;
    }
    void closingWithUnsavedChanges() {
        QFETCH(int, button);
        QFETCH(bool, closed);
        QFETCH(int, inFile);
        const QString file = Path("sluiten.qvl");
        WriteProject(file, 0);
        QVERIFY(window->Files().Open(file, 0));
        // Option 4 is chosen with an own value of 6.0 for the choice package.
        Choose(*window, TMeasure::RcGevel, 4, kChoicePackage, 6.0);
        QString question;
        Answer(button, &question);
        QCOMPARE(window->close(), closed);
        QCOMPARE(question, "Wilt u het huidige project eerst opslaan?\n\n" + file);
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(FacadeChoiceInFile(file), inFile);
        // Only "Ja" clears the modified flag.
        QCOMPARE(Modified(*window), button != 0);
    }

    // A close query that fails asks whether to close all the same.
    void closingAfterAFailedQuery_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Ja") << int(QMessageBox::Yes) << true;
        QTest::newRow("Nee") << int(QMessageBox::No) << false;
    }
    void closingAfterAFailedQuery() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        // The pane is opened through a category switch so the close must store it, and SaveFails
        // then makes that store throw.
        auto* pane = new TPaneMaster();
        window->SetMasterForm(0, pane);
        window->OpenCategory(1);
        window->OpenCategory(0);
        pane->SaveFails = true;
        QString text;
        // Catches the question box, keeps its text and clicks the standard button taken from the
        // data row.
        AnswerNextDialog<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        QCOMPARE(window->close(), closed);
        QCOMPARE(text, QString("Opslaan van het paneel mislukt\n\nProgramma toch afsluiten?"));
        pane->SaveFails = false;
    }

    // The cost table that is missing or damaged is reported by the program; prices stay 0.
    void costTableMessages_data() {
        // An empty content stands for the missing-file row, in which no file is written.
        QTest::addColumn<QString>("content");  // empty: no file
        QTest::newRow("missing") << "";
        QTest::newRow("damaged") << "1;2;3\n";
    }
    void costTableMessages() {
        QFETCH(QString, content);
        const QString file = Path("kosten.csv");
        // The QFile closes at the end of this block, so the file is complete before it is loaded.
        if (!content.isEmpty()) {
            QFile csv(file);
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write(content.toUtf8());
        }
        QString message;
        Answer(0, &message);
        window->LoadCostTable(file.toStdString());
        QVERIFY2(message.contains(file), qPrintable(message));
        if (content.isEmpty()) QVERIFY(message.contains("bestaat niet"));
        else QVERIFY(message.contains("regel 1") || message.contains(":1"));
        // After either failure the cost table holds no items.
        QCOMPARE(window->CostTable().getItemCount(), 0);
    }

    void firstSize_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        // The rows agree with 85 % of the available size rounded down and capped at 1600 by 1000.
        // For example 1366·0.85 = 1161.1 gives 1161, 1920·0.85 = 1632 is capped to 1600, and
        // 1400·0.85 = 1190 is capped to 1000.
        QTest::newRow("laptop") << QSize(1366, 728) << QSize(1161, 618);
        QTest::newRow("full HD") << QSize(1920, 1040) << QSize(1600, 884);
        QTest::newRow("large") << QSize(2560, 1400) << QSize(1600, 1000);
    }
    void firstSize() {
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QCOMPARE(TRavelo_MainForm::FirstSize(available), size);
        // The minimum size is checked on the live window, whatever size FirstSize gives.
        QVERIFY(window->minimumWidth() >= 900);
        QVERIFY(window->minimumHeight() >= 600);
    }

    // Every command of the menus can be reached from the keyboard, undo and redo name the edit they
    // take back (and nothing dangles when there is none), and print, undo and redo are on the toolbar.
    void commandsSayWhatTheyDo() {
        // Every menu title and every item that is not a separator must carry a mnemonic (&).
        for (QAction* menu : window->menuBar()->actions()) {
            QVERIFY2(menu->text().contains('&'), qPrintable(menu->text()));
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator()) QVERIFY2(item->text().contains('&'), qPrintable(item->text()));
        }
        // Matches the start of the text without ampersands and returns the first match among the
        // window's own actions.
        const auto named = [this](const QString& start) -> QAction* {
            for (QAction* action : window->actions())
                if (QString(action->text()).remove('&').startsWith(start)) return action;
            return nullptr;
        };
        QAction* undo = named("Ongedaan maken");
        QAction* redo = named("Opnieuw");
        QVERIFY(undo && redo);
        QCOMPARE(QString(undo->text()).remove('&'), QString("Ongedaan maken"));
        // With no edit to take back, undo is disabled and names nothing.
        QVERIFY(!undo->isEnabled());
        Choose(*window, TMeasure::RcGevel, 2);
        QCOMPARE(QString(undo->text()).remove('&'), QString("Ongedaan maken: Rc gevels"));
        // Undoing passes the edit's name over to redo.
        undo->trigger();
        QCOMPARE(QString(undo->text()).remove('&'), QString("Ongedaan maken"));
        QCOMPARE(QString(redo->text()).remove('&'), QString("Opnieuw: Rc gevels"));
        QStringList onToolbar;
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QAction* action : bar->actions()) onToolbar << QString(action->text()).remove('&');
        // The toolbar shows redo as "Opnieuw: Rc gevels", the text it carries after the undo
        // above.
        for (const char* command : {"Afdrukken…", "Ongedaan maken", "Opnieuw: Rc gevels"})
            QVERIFY2(onToolbar.contains(command), qPrintable(onToolbar.join(" | ")));
    }

    void faqOpensItsPage() {
        QAction* faq = nullptr;
        for (QAction* action : window->actions())
            if (QString(action->text()).remove(u'&') == "FAQ") faq = action;
        QVERIFY(faq);
        faq->trigger();
        QVERIFY(OpenHelpBrowser());
        QCOMPARE(OpenHelpBrowser()->source().toString(), QString(HelpFaqPage()));
        QVERIFY(OpenHelpBrowser()->toPlainText().contains("Veelgestelde vragen"));
        // The help window is closed so it does not outlive the case.
        OpenHelpBrowser()->window()->close();
    }

    // Qt's own dialogs speak Dutch.
    void qtDialogsInDutch() {
        // A string owned by Qt must come back translated through the application's translator.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuleren"));
    }
};

RAVELO_QTEST(TestMainWindow)

#include "test_main_window.moc"
