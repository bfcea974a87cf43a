/*
 * Assembles the main window: a category column with the results grid, beside a dock area that
 * shows a category pane's detail, or the help introduction when none is docked. The window owns
 * the comparison document. TFileLifeCycle handles new, open, save and close through hooks back
 * into the window, and TMainActions maps the commands onto it. An edit through Edit takes whole
 * snapshots before and after, so it becomes one undo step, and ShowDocument then recalculates and
 * refreshes the results, the open pane and the file state. Category changes and pane data changes
 * take effect only after the first show, which also opens the start project.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include "app/artwork.h"
#include "app/file_life_cycle.h"
#include "app/help.h"
#include "app/main_actions.h"
#include "app/message_dialog.h"
#include "app/optimise_dialog.h"
#include "app/report_actions.h"
#include "app/result_display.h"
#include "app/version.h"
#include "app/window_settings.h"
#include "controls/plix_grid.h"
#include "core/errors.h"
#include "views/base_form.h"
#include "views/cost_panes.h"
#include "views/energy_panes.h"
#include "views/input_panes.h"

namespace ravelo {

namespace {

// Each Id serves as the index of both the pane slot and the bar page, so it must equal the entry's
// position. The input and cost panes get the window as their host; the energy pane gets none.
constexpr TCategory kCategories[] = {
    {ctInput, "Ravelo", "Het woningtype en de maatregelen van het referentiepakket en het keuzepakket.",
     [](IPaneHost& host) -> TMasterForm* { return new TfrmM_Ravelo(&host); }},
    {ctEnergy, "Energiegebruik", "Het energiegebruik per post en de CO2-uitstoot van beide pakketten.",
     [](IPaneHost&) -> TMasterForm* { return new TfrmM_Energie(); }},
    {ctCosts, "Kosten", "De investeringskosten van beide pakketten en de meerkosten van het keuzepakket.",
     [](IPaneHost& host) -> TMasterForm* { return new TfrmM_Kosten(&host); }},
};
// Keeps the table and the pane array the same length, so each slot and each bar page has exactly
// one entry.
static_assert(std::size(kCategories) == TRavelo_MainForm::kCategoryCount);

constexpr const char* kFileFilter = "Ravelo-projecten (*.qvl);;Alle bestanden (*)";

// One edit of the comparison: both states whole, so that undo and redo restore them to the bit.
class TComparisonEdit : public QUndoCommand {
public:
    TComparisonEdit(const QString& caption, TObjectState before, TObjectState after,
                    std::function<void(const TObjectState&)> restore)
        : QUndoCommand(caption), FBefore(std::move(before)), FAfter(std::move(after)), FRestore(std::move(restore)) {}
    void undo() override { FRestore(FBefore); }
    // The first redo is the edit itself, already done.
    void redo() override {
        // Later redos, after an undo, put back the state taken right after the edit.
        if (FDone) FRestore(FAfter);
        FDone = true;
    }

private:
    // Whole snapshots held by value, so later edits of the document leave them unchanged.
    TObjectState FBefore;
    TObjectState FAfter;
    std::function<void(const TObjectState&)> FRestore;
    bool FDone = false;
};

}  // namespace

std::span<const TCategory> Categories() { return kCategories; }

void TMessageBoxMessages::ShowMessage(const std::string& text) {
    ShowInformation(QString(), QString::fromStdString(text), {"OK"});
}

void TMessageBoxMessages::Warn(const std::string& caption, const std::string& text) {
    ShowWarning(QString::fromStdString(caption), QString::fromStdString(text), {"OK"});
}

// ---------------------------------------------------------------------------------------------
// Creation

TRavelo_MainForm::TRavelo_MainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TRavelo_MainForm");
    setWindowIcon(ProgramIcon());
    setToolTipDuration(15000);
    // The stack must exist before CreateParts, because TMainActions binds the undo and redo
    // actions to it.
    FUndo = new QUndoStack(this);
    const QScreen* shown = screen();
    // 85% of the screen, capped at 1600x1000. For an available 1920x1080 that is 1600x918. Without
    // a screen, 1280x800 gives 1088x680.
    resize(FirstSize(shown ? shown->availableSize() : QSize(1280, 800)));
    setMinimumSize(960, 640);
    CreateParts();
    // FActivated is still false here, so the table only loads and no calculation runs yet.
    LoadCostTable(FindCostTable());
    // Comes after the first size, so a stored placement wins. The moves and resizes it causes are
    // not stored back, because FReady is still false.
    RestoreWindowPlacement(this);
    FFiles->ShowState();
    FReady = true;
}

TRavelo_MainForm::~TRavelo_MainForm() {
    // Stops the undo stack's signals to this window before the members are torn down.
    if (FUndo) FUndo->disconnect(this);
    // Panes hold the comparison; they go first.
    for (QPointer<TMasterForm>& pane : FMasterForms) delete pane.data();
}

// Order matters: the actions need the undo stack, CreateLayout makes the status panels, and the
// file life cycle needs the actions and the second panel, so it comes last. The handlers capture
// only this and reach FFiles when triggered.
void TRavelo_MainForm::CreateParts() {
    TMainActions::THandlers handlers;
    handlers.New = [this] { FFiles->NewWithQuery(ctInput); };
    handlers.Open = [this] { FFiles->OpenChosen(ctInput); };
    handlers.Save = [this] { FFiles->Save(); };
    handlers.SaveAs = [this] { FFiles->SaveAs(); };
    handlers.Close = [this] { close(); };
    handlers.Optimise = [this] { ExecuteOptimise(); };
    handlers.AddRow = [this] { AddRowCommand(); };
    handlers.DeleteRow = [this] { DeleteRowCommand(); };
    // A recent file opens into the open category, or into category 0 while none is open.
    handlers.OpenRecent = [this](int number) { FFiles->OpenRecent(number, OpenCategoryIndex()); };
    handlers.OpenCategory = [this](int category) { OpenCategory(category); };
    handlers.AddFileExtras = [this](QMenu& fileMenu) { return AddReportActions(*this, fileMenu); };
    FActions = new TMainActions(*this, *FUndo, handlers);

    QWidget* column = nullptr;
    CreateLayout(column);

    TFileLifeCycle::THooks hooks;
    hooks.AskOpenFileName = [this] { return AskOpenFileName(); };
    hooks.AskSaveFileName = [this](const QString& directory, const QString& proposal) {
        return AskSaveFileName(directory, proposal);
    };
    // Lets the open pane write its controls into the document; with no open category it does
    // nothing.
    hooks.StoreEdits = [this] {
        if (FOpenCategory >= 0)
            if (TMasterForm* pane = MasterForm(FOpenCategory)) pane->SaveForm();
    };
    hooks.Releasing = [this] { Release(); };
    // Called when another document takes the old one's place. A different open category closes
    // first. When the category is already open, OpenCategory leaves its pane alone, so
    // ShowDocument is what recalculates and refills it.
    hooks.Replaced = [this](int category) {
        if (FOpenCategory >= 0 && FOpenCategory != category) CloseCategory(FOpenCategory);
        OpenCategory(category);
        ShowDocument();
    };
    // FStatusPanels[1] is the panel the file life cycle writes to; CreateLayout has just made it.
    FFiles = new TFileLifeCycle(*this, FDocument, *FActions, *FStatusPanels[1], hooks);
}

// Left: the category bar, with one page per category holding its purpose text, then the results
// grid and the building note. Right: the dock area, which starts with the help introduction. The
// column is handed back through the reference.
void TRavelo_MainForm::CreateLayout(QWidget*& column) {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(4);
    splitter->setChildrenCollapsible(false);

    column = new QWidget(splitter);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(4, 4, 0, 4);
    columnLayout->setSpacing(4);
    FCategoryBar = new QToolBox(column);
    for (const TCategory& category : Categories()) {
        auto* page = new QWidget();
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* purpose = new QLabel(category.Purpose, page);
        purpose->setObjectName("purpose");
        purpose->setWordWrap(true);
        purpose->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        purpose->setMargin(6);
        pageLayout->addWidget(purpose, 1);
        FCategoryBar->addItem(page, category.Caption);
    }
    columnLayout->addWidget(FCategoryBar, 1);
    FResults = new TResultDisplay(column);
    columnLayout->addWidget(FResults->Grid());
    columnLayout->addWidget(FResults->BuildingNote());

    FDockArea = new QWidget(splitter);
    auto* dockLayout = new QVBoxLayout(FDockArea);
    dockLayout->setContentsMargins(0, 4, 4, 4);
    FWelcome = new QTextBrowser(FDockArea);
    FWelcome->setOpenLinks(false);
    // Loaded before setSource, so the introduction's resource path resolves.
    LoadHelpResources();
    FWelcome->setSource(QUrl(HelpIntroductionPage()));
    // Links don't navigate inside the welcome text: any click on one opens the help contents
    // window.
    connect(FWelcome, &QTextBrowser::anchorClicked, this, [this] { ShowHelpContents(this); });
    dockLayout->addWidget(FWelcome);

    splitter->addWidget(column);
    splitter->addWidget(FDockArea);
    splitter->setStretchFactor(1, 1);
    // The column starts at 377 pixels and the dock area gets the rest after the 4-pixel handle; at
    // a width of 1600 that is 377 and 1219. Only the dock area grows with the window.
    splitter->setSizes({377, width() - 377 - 4});
    column->setMinimumWidth(300);
    setCentralWidget(splitter);

    FStatusPanels[0] = new QLabel("Versie " + VersionText(), this);
    FStatusPanels[1] = new QLabel(this);
    FStatusPanels[1]->setMinimumWidth(80);
    FStatusPanels[2] = new QLabel(QString("meer informatie: <a href=\"%1\">%1</a>").arg(kInformationPageUrl), this);
    FStatusPanels[2]->setOpenExternalLinks(true);
    statusBar()->addWidget(FStatusPanels[0]);
    statusBar()->addWidget(FStatusPanels[1]);
    statusBar()->addWidget(FStatusPanels[2], 1);

    // Connected after the pages exist, so adding them raises no category change.
    connect(FCategoryBar, &QToolBox::currentChanged, this, &TRavelo_MainForm::CategoryChanged);
}

// ---------------------------------------------------------------------------------------------
// Panes

void TRavelo_MainForm::SetMasterForm(int category, TMasterForm* pane) {
    // An out-of-range category throws. The old pane in the slot, if still alive, is deleted. The
    // new pane must not be null: it is hidden and parented to its page until ShowCategory docks
    // it.
    if (category < 0 || category >= kCategoryCount) throw EAssertionFailed("MasterForm van de geselecteerde Group (nog) niet bekend!");
    delete FMasterForms[static_cast<size_t>(category)].data();
    FMasterForms[static_cast<size_t>(category)] = pane;
    pane->hide();
    pane->setParent(CategoryPage(category));
    connect(pane, &TBaseForm::DataChanged, this, &TRavelo_MainForm::PaneDataChanged);
}

void TRavelo_MainForm::CreatePanes() {
    // main calls this once after construction and before show; each factory gets this window as
    // its host.
    for (const TCategory& category : Categories()) SetMasterForm(category.Id, category.CreatePane(*this));
}

void TRavelo_MainForm::LoadCostTable(const std::filesystem::path& fileName) {
    try {
        FDocument.LoadCosts(fileName, FMessages);
    } catch (const ECostTableError& error) {
        // The rows before the faulty line keep their prices; the rest cost 0.
        ShowError(ProductName(), QString::fromStdString(error.what()), {"OK"});
    }
    // Only an activated window recalculates; during construction the first show does that.
    if (FActivated) ShowDocument();
}

TMasterForm* TRavelo_MainForm::MasterForm(int category) const {
    // A slot whose pane has been deleted yields null through its QPointer.
    if (category < 0 || category >= kCategoryCount) throw EAssertionFailed("MasterForm van de geselecteerde Group (nog) niet bekend!");
    return FMasterForms[static_cast<size_t>(category)];
}

QWidget* TRavelo_MainForm::CategoryPage(int category) const { return FCategoryBar->widget(category); }

// Gives category 0 while none is open, so callers always get a valid index.
int TRavelo_MainForm::OpenCategoryIndex() const { return FOpenCategory < 0 ? 0 : FOpenCategory; }

void TRavelo_MainForm::OpenCategory(int category) {
    // Out-of-range numbers are ignored.
    if (category < 0 || category >= kCategoryCount) return;
    FCategoryBar->setCurrentIndex(category);
    // The bar does not report choosing the page it already shows.
    if (FOpenCategory != category) CategoryChanged(category);
    FCategoryBar->widget(category)->setFocus();
}

void TRavelo_MainForm::CategoryChanged(int category) {
    // Called by the bar's signal and by OpenCategory. Before activation it does nothing, so the
    // bar can move while the window is built. The old pane closes before the new one is filled and
    // shown.
    if (category == FOpenCategory || !FActivated) return;
    if (FOpenCategory >= 0) CloseCategory(FOpenCategory);
    FOpenCategory = category;
    ShowCategory(category);
}

void TRavelo_MainForm::ShowCategory(int category) {
    // Painting is held off while the pane is filled and docked, and resumes only after the welcome
    // text is updated.
    setUpdatesEnabled(false);
    if (TMasterForm* pane = MasterForm(category)) {
        pane->UnSetDefaultMasterEvents();
        pane->FillForm(Project());
        pane->ShowForm(CategoryPage(category), FDockArea);
        pane->SetDefaultMasterEvents();
    }
    UpdateWelcome();
    setUpdatesEnabled(true);
}

void TRavelo_MainForm::CloseCategory(int category) {
    if (TMasterForm* pane = MasterForm(category)) pane->CloseForm();
    UpdateWelcome();
}

// The introduction fills the dock area while no detail pane is docked there.
void TRavelo_MainForm::UpdateWelcome() {
    // The introduction hides as soon as any pane's detail form is docked in FDockArea and not
    // hidden.
    bool detailShown = false;
    for (const QPointer<TMasterForm>& pane : FMasterForms)
        if (pane && pane->DetailForm() && pane->DetailForm()->parentWidget() == FDockArea && !pane->DetailForm()->isHidden())
            detailShown = true;
    FWelcome->setVisible(!detailShown);
    // A category page shows its purpose text only while it has no pane.
    for (int category = 0; category < kCategoryCount; ++category)
        if (auto* purpose = CategoryPage(category)->findChild<QLabel*>("purpose"))
            purpose->setVisible(!FMasterForms[static_cast<size_t>(category)]);
}

// A pane stores a change through the window's Edit; the pane then shows the comparison again.
void TRavelo_MainForm::PaneDataChanged(TDataChange change, QObject* sender) {
    // View changes alter no data, so they need neither a save nor a refill, and nothing is stored
    // before activation.
    if (!FActivated || change == TDataChange::View) return;
    auto* pane = qobject_cast<TMasterForm*>(sender);
    if (!pane) return;
    pane->SaveForm();
    pane->FillForm(Project());
}

void TRavelo_MainForm::AddRowCommand() {
    // Acts on the nearest form above the focused control; with focus outside any form nothing
    // happens.
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (auto* form = qobject_cast<TBaseForm*>(at)) return form->GridRowAdd();
}

void TRavelo_MainForm::DeleteRowCommand() {
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        auto* form = qobject_cast<TBaseForm*>(at);
        if (!form) continue;
        TplixGrid* grid = form->GridOfControl(QApplication::focusWidget());
        // A grid of two rows or fewer keeps its rows: the delete is refused with a message
        // instead.
        if (grid && grid->RowCount() <= 2) {
            ShowInformation(QString(), "Er moet minimaal 1 onderdeel aanwezig zijn", {"OK"});
            return;
        }
        return form->GridRowDelete();
    }
}

// ---------------------------------------------------------------------------------------------
// The comparison

bool TRavelo_MainForm::Edit(const std::string& caption, const std::function<bool(TOpenComparison&)>& edit) {
    // Taken whole before the edit runs, so one undo step can restore everything.
    TObjectState before = FDocument.State();
    bool changed = false;
    try {
        // The edit reports whether it changed anything. On false no undo step is pushed, but the
        // document is still shown again.
        changed = edit(FDocument);
    } catch (const std::exception& error) {
        ShowDocument();
        ReportError(error.what());
        return false;
    }
    // QUndoStack::push calls redo at once. The caption names the step in the undo and redo
    // actions' texts.
    if (changed)
        FUndo->push(new TComparisonEdit(QString::fromStdString(caption), std::move(before), FDocument.State(),
                                        [this](const TObjectState& state) { Restore(state); }));
    ShowDocument();
    return changed;
}

// Used by undo and redo: the document takes the snapshot back, and everything is recalculated and
// shown.
void TRavelo_MainForm::Restore(const TObjectState& state) {
    FDocument.Restore(state);
    ShowDocument();
}

void TRavelo_MainForm::ShowDocument() {
    // An old message says nothing of the comparison as it is now.
    statusBar()->clearMessage();
    try {
        // Recalculates from the document; only ERekenfout is caught here.
        FComparison = FDocument.Comparison();
    } catch (const ERekenfout& error) {
        // No figure of a failed calculation is shown, none of the one before either.
        FComparison = TComparison{};
        FResults->Show(FComparison, FDocument.Project());
        ReportError(error.what());
        // The open pane keeps what it showed, and the file state is not refreshed.
        return;
    }
    FResults->Show(FComparison, FDocument.Project());
    if (FOpenCategory >= 0)
        if (TMasterForm* pane = MasterForm(FOpenCategory)) pane->FillForm(Project());
    FFiles->ShowState();
}

void TRavelo_MainForm::Release() {
    for (QPointer<TMasterForm>& pane : FMasterForms)
        if (pane) pane->ActiveObjectsToNil();
    // The undo steps of the released document go with it.
    FUndo->clear();
}

void TRavelo_MainForm::ExecuteOptimise() {
    ShowDocument();  // the dialog starts from the figures of the packages as they are
    // FOptimiseMemory is a member, so what it keeps carries over from one dialog to the next.
    TOptimiseDialog dialog(*this, this, &FOptimiseMemory);
    dialog.exec();
}

void TRavelo_MainForm::ReportError(const std::string& text) {
    // The text stays 10 seconds in the status bar and also comes as an error dialog.
    statusBar()->showMessage(QString::fromStdString(text), 10000);
    ShowError(ProductName(), QString::fromStdString(text), {"OK"});
}

void TRavelo_MainForm::ShowStatus(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text), 15000); }

QSize TRavelo_MainForm::FirstSize(const QSize& available) {
    // Example: an available 1366x728 gives 1161x618, since 1366 * 85 / 100 is 1161 and 728 * 85 /
    // 100 is 618, both under the caps.
    return QSize(std::min(1600, available.width() * 85 / 100), std::min(1000, available.height() * 85 / 100));
}

// ---------------------------------------------------------------------------------------------
// Start and close

void TRavelo_MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show activates; later shows leave the state alone.
    if (!FActivated) FormActivate();
}

void TRavelo_MainForm::FormActivate() {
    if (FActivated) return;
    FActivated = true;
    FFiles->ShowRecent();
    // Only the first positional argument is used.
    if (!FStartArguments.isEmpty()) {
        const QFileInfo named(FStartArguments.first());
        // The project file has the argument's name with its last suffix replaced by .qvl, in the
        // same folder: "C:/p/huis.epg" becomes "C:/p/huis.qvl", and "a.b.epg" becomes "a.b.qvl".
        const QString projectFile = named.dir().filePath(named.completeBaseName() + ".qvl");
        if (QFileInfo::exists(projectFile) && FFiles->Open(projectFile, ctInput)) return;
        // The desktop opens kernel project files with the program, named as they are.
        if (named.suffix().compare("epg", Qt::CaseInsensitive) == 0 && named.isFile() && FFiles->Open(named.filePath(), ctInput))
            return;
    }
    // With no argument, or one that opened nothing, a new project starts in the input category.
    FFiles->New(ctInput);
}

QString TRavelo_MainForm::AskOpenFileName() {
    QFileDialog dialog(this, "Open");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(kFileFilter);
    dialog.setDefaultSuffix("qvl");
    dialog.setDirectory(FFiles->StartFolder());
    // Cancelled or without a selection gives an empty string.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

QString TRavelo_MainForm::AskSaveFileName(const QString& directory, const QString& proposal) {
    QFileDialog dialog(this, "Opslaan als");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kFileFilter);
    dialog.setDefaultSuffix("qvl");
    dialog.setDirectory(directory);
    // The proposed name is preselected only when given; otherwise the dialog starts with no name.
    if (!proposal.isEmpty()) dialog.selectFile(proposal);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

void TRavelo_MainForm::closeEvent(QCloseEvent* event) {
    try {
        // A refused close keeps the window open and does none of the steps below.
        if (!FFiles->CloseQuery()) {
            event->ignore();
            return;
        }
    } catch (const std::exception& error) {
        // The close itself failed: the user decides, and No is the default.
        const auto answer = QMessageBox::critical(this, ProductName(),
                                                  QString::fromStdString(error.what()) + "\n\nProgramma toch afsluiten?",
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    // The open pane closes and the panes' links are cleared before the recent list and the
    // placement are written.
    if (FOpenCategory >= 0) CloseCategory(FOpenCategory);
    Release();
    try {
        FFiles->Recent().Save();
        SaveWindowPlacement(this);
    } catch (...) {
        // Settings that cannot be stored do not keep the program open.
    }
    event->accept();
}

void TRavelo_MainForm::StorePlacement() {
    // Only a visible, not minimised window stores its placement, and only after construction, so
    // neither a minimised geometry nor the moves made while building overwrite the stored one.
    if (FReady && !isMinimized() && isVisible()) SaveWindowPlacement(this);
}

void TRavelo_MainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    StorePlacement();
}

void TRavelo_MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    StorePlacement();
}

}  // namespace ravelo
