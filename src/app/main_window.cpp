#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QScreen>
#include <QToolBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include "app/artwork.h"
#include "app/busy_cursor.h"
#include "app/help.h"
#include "app/message_dialog.h"
#include "app/report_actions.h"
#include "app/optimise_dialog.h"
#include "app/version.h"
#include "app/window_settings.h"
#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/visual_settings.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "project/results.h"
#include "views/base_form.h"
#include "views/cost_panes.h"
#include "views/energy_panes.h"
#include "views/input_panes.h"

namespace ravelo {

namespace {

constexpr TCategory kCategories[] = {
    {ctInput, "Ravelo", "Het woningtype en de maatregelen van het referentiepakket en het keuzepakket.", true,
     [](IPaneHost& host) -> TMasterForm* { return new TfrmM_Ravelo(&host); }},
    {ctEnergy, "Energiegebruik", "Het energiegebruik per post en de CO2-uitstoot van beide pakketten.", false,
     [](IPaneHost&) -> TMasterForm* { return new TfrmM_Energie(); }},
    {ctCosts, "Kosten", "De investeringskosten van beide pakketten en de meerkosten van het keuzepakket.", false,
     [](IPaneHost& host) -> TMasterForm* { return new TfrmM_Kosten(&host); }},
};
static_assert(std::size(kCategories) == TRavelo_MainForm::kCategoryCount);

constexpr const char* kFileFilter = "QVL Bestanden (*.qvl);;Alle bestanden (*)";

QString FileNameOnly(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// One edit of the project: both states whole, so that undo and redo restore them to the bit.
class TProjectEdit : public QUndoCommand {
public:
    TProjectEdit(const QString& caption, TObjectState before, TObjectState after, std::function<void(const TObjectState&)> restore)
        : QUndoCommand(caption), FBefore(std::move(before)), FAfter(std::move(after)), FRestore(std::move(restore)) {}
    void undo() override { FRestore(FBefore); }
    // The first redo is the edit itself, already done.
    void redo() override {
        if (FDone) FRestore(FAfter);
        FDone = true;
    }

private:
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
    FUndo = new QUndoStack(this);
    const QScreen* shown = screen();
    resize(FirstSize(shown ? shown->availableSize() : QSize(1280, 800)));
    setMinimumSize(960, 640);
    CreateActions();
    CreateLayout();
    LoadCostTable(FindCostTable());
    RestoreWindowPlacement(this);
    UpdateCaption();
    FReady = true;
}

TRavelo_MainForm::~TRavelo_MainForm() {
    // The undo stack is a child and goes after the project; clearing it then still signals, so it
    // is no longer heard.
    if (FUndo) FUndo->disconnect(this);
    // Panes hold the project; they go first.
    for (QPointer<TMasterForm>& pane : FMasterForms) delete pane.data();
}

void TRavelo_MainForm::CreateActions() {
    QStyle* look = style();
    auto action = [this](const QString& caption, const QKeySequence& shortcut, auto handler) {
        auto* a = new QAction(caption, this);
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    QAction* newAction = action("Nieuw", QKeySequence("Ctrl+N"), [this] { ExecuteNew(); });
    newAction->setToolTip("Nieuw EPG-project aanmaken");
    newAction->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    QAction* openAction = action("Open", QKeySequence("Ctrl+O"), [this] { ExecuteOpen(); });
    openAction->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    QAction* saveAction = action("Opslaan", QKeySequence("Ctrl+S"), [this] { ExecuteSave(); });
    saveAction->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    QAction* saveAsAction = action("Opslaan als...", QKeySequence("Ctrl+Shift+S"), [this] { SaveProjectAs(); });
    QAction* closeAction = action("Sluiten", QKeySequence(), [this] { close(); });
    QAction* undoAction = FUndo->createUndoAction(this, "Ongedaan maken:");
    undoAction->setText("Ongedaan maken");
    undoAction->setShortcut(QKeySequence("Ctrl+Z"));
    QAction* redoAction = FUndo->createRedoAction(this, "Opnieuw:");
    redoAction->setText("Opnieuw");
    redoAction->setShortcut(QKeySequence("Ctrl+Y"));
    addActions({undoAction, redoAction});
    // Back at the saved state, the project is as its file holds it.
    connect(FUndo, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (FProject) FProject->SetModified(!clean);
        UpdateStatus();
    });
    action("Toevoegen", QKeySequence("Ctrl+Insert"), [this] { AddRowCommand(); });
    action("Verwijderen", QKeySequence("Ctrl+Delete"), [this] { DeleteRowCommand(); });
    QAction* helpAction = action("Help", QKeySequence(Qt::Key_F1), [this] { ShowHelpContents(this); });
    helpAction->setIcon(look->standardIcon(QStyle::SP_DialogHelpButton));
    QAction* contentsAction = action("&Inhoud...", QKeySequence(), [this] { ShowHelpContents(this); });
    QAction* faqAction = action("FAQ", QKeySequence(), [this] { ShowHelpFaq(this); });
    faqAction->setIcon(look->standardIcon(QStyle::SP_MessageBoxQuestion));
    FUpdateCheck = action("Controleer op &updates...", QKeySequence(), [] {});
    FUpdateCheck->setVisible(false);
    QAction* aboutAction = action("&Info...", QKeySequence(), [this] {
        TfrmAbout about(this);
        about.Execute();
    });

    QMenu* fileMenu = menuBar()->addMenu("&Bestand");
    fileMenu->addActions({newAction, openAction, saveAction, saveAsAction});
    AddReportActions(*this, *fileMenu);
    FRecentSeparator = fileMenu->addSeparator();
    for (int k = 1; k <= kRecentEntries; ++k) {
        QAction* recent = fileMenu->addAction(QString::number(k));
        connect(recent, &QAction::triggered, this, [this, k] { OpenRecentFile(k); });
        FRecentActions[static_cast<size_t>(k - 1)] = recent;
    }
    fileMenu->addSeparator();
    fileMenu->addAction(closeAction);
    QAction* optimiseAction = action("Optimaliseren...", QKeySequence(), [this] { ExecuteOptimise(); });
    optimiseAction->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    optimiseAction->setToolTip("Het goedkoopste keuzepakket dat een doel-EPC haalt");
    menuBar()->addMenu("&Advies")->addAction(optimiseAction);
    QMenu* editMenu = menuBar()->addMenu("Be&werken");
    editMenu->addActions({undoAction, redoAction});
    QMenu* helpMenu = menuBar()->addMenu("&Help");
    helpMenu->addActions({contentsAction, faqAction, FUpdateCheck, aboutAction});

    QToolBar* tools = addToolBar("Werkbalk");
    tools->setObjectName("Werkbalk");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({newAction, openAction, saveAction});
    tools->addSeparator();
    tools->addAction(optimiseAction);
    tools->addSeparator();
    tools->addActions({helpAction, faqAction});

    // A digit with exactly Ctrl or exactly Alt opens that category, before any control sees it.
    for (int category = 0; category < kCategoryCount; ++category) {
        for (const char* modifier : {"Ctrl+", "Alt+"}) {
            auto* shortcut = new QShortcut(QKeySequence(QString("%1%2").arg(modifier).arg(category + 1)), this);
            connect(shortcut, &QShortcut::activated, this, [this, category] { OpenCategory(category); });
        }
    }
}

void TRavelo_MainForm::CreateLayout() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(4);
    splitter->setChildrenCollapsible(false);

    auto* column = new QWidget(splitter);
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
    FResultGrid = new TplixGrid(column);
    LayOutResultGrid();
    columnLayout->addWidget(FResultGrid);
    FBuildingNote = new QLabel(column);
    FBuildingNote->setObjectName("lblBuildingNote");
    FBuildingNote->setWordWrap(true);
    FBuildingNote->hide();
    columnLayout->addWidget(FBuildingNote);

    FDockArea = new QWidget(splitter);
    auto* dockLayout = new QVBoxLayout(FDockArea);
    dockLayout->setContentsMargins(0, 4, 4, 4);
    FWelcome = new QTextBrowser(FDockArea);
    FWelcome->setOpenLinks(false);
    LoadHelpResources();
    FWelcome->setSource(QUrl(HelpIntroductionPage()));
    connect(FWelcome, &QTextBrowser::anchorClicked, this, [this] { ShowHelpContents(this); });
    dockLayout->addWidget(FWelcome);

    splitter->addWidget(column);
    splitter->addWidget(FDockArea);
    splitter->setStretchFactor(1, 1);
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

    connect(FCategoryBar, &QToolBox::currentChanged, this, &TRavelo_MainForm::CategoryChanged);
}

void TRavelo_MainForm::LayOutResultGrid() {
    TplixGrid& grid = *FResultGrid;
    grid.SetColCount(3);
    grid.SetRowCount(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetHeadingRow(3);
    grid.SetEditingEnabled(false);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setAttribute(Qt::WA_TransparentForMouseEvents);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SetDefaultRowHeight(ComponentVisualizer().ResultRowHeight);
    grid.SetColWidth(0, 116);
    grid.SetColWidth(1, 128);
    grid.SetColWidth(2, 120);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setFixedHeight(157);
    grid.SetCells(1, 0, "Referentiepakket");
    grid.SetCells(2, 0, "Keuzepakket");
    grid.SetCells(0, 1, "EPC");
    grid.SetCells(0, 2, "CO2 [kg]");
    grid.SetCells(0, 3, "Verschil keuzepakket t.o.v. referentie");
    grid.setSpan(3, 0, 1, 3);
    grid.SetCells(0, 4, QString::fromUtf8("∆EPC"));
    grid.setSpan(4, 0, 1, 2);
    grid.SetCells(0, 5, "Meerkosten incl. BTW");
    grid.setSpan(5, 0, 1, 2);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) grid.SetCellAlignment(col, row, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 0; col < 3; ++col) {
        grid.Item(col, 0)->setFont(BoldFont(grid.font()));
        grid.Item(col, 3)->setFont(BoldFont(grid.font()));
    }
}

// ---------------------------------------------------------------------------------------------
// Panes

void TRavelo_MainForm::SetMasterForm(int category, TMasterForm* pane) {
    if (category < 0 || category >= kCategoryCount) throw EAssertionFailed("MasterForm van de geselecteerde Group (nog) niet bekend!");
    delete FMasterForms[static_cast<size_t>(category)].data();
    FMasterForms[static_cast<size_t>(category)] = pane;
    pane->hide();
    pane->setParent(CategoryPage(category));
    connect(pane, &TBaseForm::DataChanged, this, &TRavelo_MainForm::PaneDataChanged);
}

void TRavelo_MainForm::CreatePanes() {
    for (const TCategory& category : Categories()) SetMasterForm(category.Id, category.CreatePane(*this));
}

void TRavelo_MainForm::LoadCostTable(const std::filesystem::path& fileName) {
    try {
        FCostTable.LoadFromFile(fileName, FMessages);
    } catch (const ECostTableError& error) {
        // The rows before the faulty line keep their prices; the rest cost 0.
        ShowError(ProductName(), QString::fromStdString(error.what()), {"OK"});
    }
}

TMasterForm* TRavelo_MainForm::MasterForm(int category) const {
    if (category < 0 || category >= kCategoryCount) throw EAssertionFailed("MasterForm van de geselecteerde Group (nog) niet bekend!");
    return FMasterForms[static_cast<size_t>(category)];
}

QWidget* TRavelo_MainForm::CategoryPage(int category) const { return FCategoryBar->widget(category); }

int TRavelo_MainForm::OpenCategoryIndex() const { return FOpenCategory < 0 ? 0 : FOpenCategory; }

void TRavelo_MainForm::OpenCategory(int category) {
    if (category < 0 || category >= kCategoryCount) return;
    FCategoryBar->setCurrentIndex(category);
    // The bar does not report choosing the page it already shows.
    if (FOpenCategory != category) CategoryChanged(category);
    FCategoryBar->widget(category)->setFocus();
}

void TRavelo_MainForm::ReshowCategory(int category) {
    if (FOpenCategory == category)
        ShowGroup(category, Categories()[size_t(category)].ShowsResults);
    else
        OpenCategory(category);
}

void TRavelo_MainForm::CategoryChanged(int category) {
    if (category == FOpenCategory || !FActivated) return;
    if (FOpenCategory >= 0) GroupClose(FOpenCategory);
    FOpenCategory = category;
    ShowGroup(category, Categories()[size_t(category)].ShowsResults);
}

void TRavelo_MainForm::ShowGroup(int category, bool withResults) {
    setUpdatesEnabled(false);
    if (TMasterForm* pane = MasterForm(category)) {
        pane->UnSetDefaultMasterEvents();
        pane->FillForm(FProject.get());
        pane->ShowForm(CategoryPage(category), FDockArea);
        pane->SetDefaultMasterEvents();
    }
    UpdateWelcome();
    if (withResults) DisplayResults();
    setUpdatesEnabled(true);
}

void TRavelo_MainForm::ShowInputGroup() { ShowGroup(ctInput, true); }
void TRavelo_MainForm::ShowEnergyGroup() { ShowGroup(ctEnergy, false); }
void TRavelo_MainForm::ShowCostGroup() { ShowGroup(ctCosts, false); }

void TRavelo_MainForm::GroupClose(int category) {
    if (TMasterForm* pane = MasterForm(category)) pane->CloseForm();
    UpdateWelcome();
}

// The introduction fills the dock area while no detail pane is docked there.
void TRavelo_MainForm::UpdateWelcome() {
    bool detailShown = false;
    for (const QPointer<TMasterForm>& pane : FMasterForms)
        if (pane && pane->DetailForm() && pane->DetailForm()->parentWidget() == FDockArea && !pane->DetailForm()->isHidden())
            detailShown = true;
    FWelcome->setVisible(!detailShown);
    for (int category = 0; category < kCategoryCount; ++category)
        if (auto* purpose = CategoryPage(category)->findChild<QLabel*>("purpose"))
            purpose->setVisible(!FMasterForms[static_cast<size_t>(category)]);
}

void TRavelo_MainForm::CalcDataChanged(QObject* sender) {
    auto* pane = qobject_cast<TMasterForm*>(sender);
    if (!pane) return;
    pane->SaveForm();
    UpdateStatus();
    pane->FillForm(FProject.get());
}

void TRavelo_MainForm::InfoDataChanged(QObject* sender) {
    auto* pane = qobject_cast<TMasterForm*>(sender);
    if (!pane) return;
    RecordEdit("Wijziging", [pane] { pane->SaveForm(); });
    pane->FillForm(FProject.get());
}

void TRavelo_MainForm::RecordEdit(const std::string& caption, const std::function<void()>& edit) {
    TObjectState before = FProject->State();
    try {
        edit();
    } catch (...) {
        FProject->RestoreState(before);
        throw;
    }
    TObjectState after = FProject->State();
    FUndo->push(new TProjectEdit(QString::fromStdString(caption), std::move(before), std::move(after),
                                 [this](const TObjectState& state) {
                                     FProject->RestoreState(state);
                                     ShowRestoredProject();
                                 }));
    FProject->SetModified(true);
    DisplayResults();
}

void TRavelo_MainForm::ExecuteOptimise() {
    if (!FProject) return;
    DisplayResults();  // the dialog starts from the figures of the packages as they are
    TOptimiseDialog dialog(*FProject, *this, this);
    dialog.exec();
}

void TRavelo_MainForm::ShowRestoredProject() {
    FProject->SetModified(!FUndo->isClean());
    if (TMasterForm* pane = MasterForm(OpenCategoryIndex()); pane && FOpenCategory >= 0) pane->FillForm(FProject.get());
    DisplayResults();
}

void TRavelo_MainForm::ReportError(const std::string& text) {
    statusBar()->showMessage(QString::fromStdString(text), 10000);
    ShowError(ProductName(), QString::fromStdString(text), {"OK"});
}

void TRavelo_MainForm::ShowStatus(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text), 15000); }

QSize TRavelo_MainForm::FirstSize(const QSize& available) {
    return QSize(std::min(1600, available.width() * 85 / 100), std::min(1000, available.height() * 85 / 100));
}

// Changes of the pane's view stay in the pane; changes before the first showing have no project.
void TRavelo_MainForm::PaneDataChanged(TDataChange change, QObject* pane) {
    if (!FActivated) return;
    if (change == TDataChange::Calculation) CalcDataChanged(pane);
    if (change == TDataChange::Information) InfoDataChanged(pane);
}

void TRavelo_MainForm::AddRowCommand() {
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (auto* form = qobject_cast<TBaseForm*>(at)) return form->GridRowAdd();
}

void TRavelo_MainForm::DeleteRowCommand() {
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        auto* form = qobject_cast<TBaseForm*>(at);
        if (!form) continue;
        TplixGrid* grid = form->GridOfControl(QApplication::focusWidget());
        if (grid && grid->RowCount() <= 2) {
            ShowInformation(QString(), "Er moet minimaal 1 onderdeel aanwezig zijn", {"OK"});
            return;
        }
        return form->GridRowDelete();
    }
}

// ---------------------------------------------------------------------------------------------
// Project workflow

void TRavelo_MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FActivated) FormActivate();
}

void TRavelo_MainForm::FormActivate() {
    if (FActivated) return;
    FActivated = true;
    UpdateRecentFilesMenu();
    bool opened = false;
    if (!FStartArguments.isEmpty()) {
        const QFileInfo named(FStartArguments.first());
        const QString projectFile = named.dir().filePath(named.completeBaseName() + ".qvl");
        if (QFileInfo::exists(projectFile)) opened = OpenProject(projectFile);
        // The desktop opens kernel project files with the program, named as they are.
        else if (named.suffix().compare("epg", Qt::CaseInsensitive) == 0 && named.isFile())
            opened = OpenProject(named.filePath());
    }
    if (!opened) NewProject(true);
    OpenCategory(ctInput);
}

void TRavelo_MainForm::ReplaceProject(std::unique_ptr<TRaveloProject> project) {
    // No pane may keep the project that goes, nor an undo step its state.
    for (QPointer<TMasterForm>& pane : FMasterForms)
        if (pane) pane->ActiveObjectsToNil();
    FUndo->clear();
    FProject = std::move(project);
}

void TRavelo_MainForm::NewProject(bool withTemplate) {
    auto project = std::make_unique<TRaveloProject>();
    project->SetMessages(&FMessages);
    if (withTemplate) {
        TBusyCursor busy;
        project->Initialize();
    }
    project->SetModified(false);
    ReplaceProject(std::move(project));
    UpdateStatus();
    UpdateCaption();
}

std::unique_ptr<TRaveloProject> TRavelo_MainForm::LoadProject(const QString& fileName) {
    TBusyCursor busy;
    auto project = std::make_unique<TRaveloProject>();
    project->SetMessages(&FMessages);
    project->SetProjectFile(fileName.toStdString());
    try {
        if (!project->LoadFromFile()) {
            ShowError(ProductName(), QString("Kan %1 niet openen: het is geen project dat %2 kan lezen.").arg(fileName, ProductName()),
                      {"OK"});
            return nullptr;
        }
        for (int i = 0; i < kPackageCount; ++i) project->SetBuildingType(project->GetBuildingType(i), i);
        // As read from its file: nothing to save yet.
        project->SetModified(false);
    } catch (const std::exception& error) {
        ShowError(ProductName(), QString("Kan %1 niet openen: %2").arg(fileName, QString::fromStdString(error.what())), {"OK"});
        return nullptr;
    }
    return project;
}

bool TRavelo_MainForm::OpenProject(const QString& fileName) {
    std::unique_ptr<TRaveloProject> project = LoadProject(fileName);
    if (!project) return false;
    ReplaceProject(std::move(project));
    UpdateCaption();
    UpdateStatus();
    return true;
}

bool TRavelo_MainForm::OpenProjectWithQuery(const QString& fileName, int category) {
    if (AskToSaveChanges() == TSaveAnswer::Cancel) return false;
    // The open project, modified or not, stays on screen until the new one has loaded.
    std::unique_ptr<TRaveloProject> project = LoadProject(fileName);
    if (!project) return false;
    if (FOpenCategory >= 0) GroupClose(FOpenCategory);
    ReplaceProject(std::move(project));
    UpdateCaption();
    ReshowCategory(category);
    return true;
}

bool TRavelo_MainForm::SaveProject() {
    if (!FProject->ProjectFile().empty()) {
        TBusyCursor busy;
        return WriteProjectFile(QString::fromStdString(FProject->ProjectFile()));
    }
    return SaveProjectAs();
}

bool TRavelo_MainForm::SaveProjectAs() {
    const QString current = QString::fromStdString(FProject->ProjectFile());
    QString directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString proposal;
    if (!current.isEmpty() && QFileInfo(current).isFile()) {
        const QFileInfo file(current);
        directory = file.absolutePath();
        proposal = file.suffix().compare("qvl", Qt::CaseInsensitive) == 0 ? file.fileName() : file.completeBaseName() + ".qvl";
    }
    const QString chosen = AskSaveFileName(directory, proposal);
    if (chosen.isEmpty()) return false;
    FProject->SetProjectFile(chosen.toStdString());
    if (!SaveProject()) {
        // Nothing was written under the new name.
        FProject->SetProjectFile(current.toStdString());
        UpdateCaption();
        return false;
    }
    UpdateCaption();
    FRecentFiles.AddFile(chosen);
    UpdateRecentFilesMenu();
    return true;
}

bool TRavelo_MainForm::WriteProjectFile(const QString& fileName) {
    if (TMasterForm* pane = MasterForm(OpenCategoryIndex())) {
        try {
            pane->SaveForm();
        } catch (const std::exception&) {
            // What the pane could not store stays on screen; the project is saved as it stands.
        }
    }
    FProject->SetProjectFile(fileName.toStdString());
    try {
        FProject->SaveToFile();
    } catch (const std::exception& error) {
        UpdateStatus();
        ShowError(ProductName(), QString("Kan %1 niet opslaan: %2").arg(fileName, QString::fromStdString(error.what())), {"OK"});
        return false;
    }
    FUndo->setClean();
    UpdateStatus();
    return true;
}

TRavelo_MainForm::TSaveAnswer TRavelo_MainForm::AskToSaveChanges() {
    if (TMasterForm* pane = MasterForm(OpenCategoryIndex()); pane && FOpenCategory >= 0) pane->SaveForm();
    if (!FProject->Modified()) return TSaveAnswer::NothingToSave;
    const int answer = ShowInformation(ProductName(),
                                       "Wilt u het huidige project eerst opslaan?\n\n" + QString::fromStdString(FProject->ProjectFile()),
                                       {"&Ja", "&Nee", "&Annuleren"}, 2, 0);
    if (answer == 0) return SaveProject() ? TSaveAnswer::Saved : TSaveAnswer::Cancel;
    return answer == 1 ? TSaveAnswer::Discard : TSaveAnswer::Cancel;
}

bool TRavelo_MainForm::CloseProjectQuery() {
    const TSaveAnswer answer = AskToSaveChanges();
    if (answer == TSaveAnswer::Discard) FProject->SetModified(false);
    const bool result = answer != TSaveAnswer::Cancel;
    if (result) {
        if (FOpenCategory >= 0) GroupClose(FOpenCategory);
        for (QPointer<TMasterForm>& pane : FMasterForms)
            if (pane) pane->ActiveObjectsToNil();
    }
    return result;
}

void TRavelo_MainForm::ExecuteNew() {
    if (!CloseProjectQuery()) return;
    NewProject(true);
    ReshowCategory(ctInput);
}

void TRavelo_MainForm::ExecuteOpen() {
    // The question about unsaved changes comes once a file has been chosen.
    const QString fileName = AskOpenFileName();
    if (!fileName.isEmpty()) OpenProjectWithQuery(fileName, ctInput);
}

void TRavelo_MainForm::ExecuteSave() {
    if (FProject->ProjectFile().empty())
        SaveProjectAs();
    else
        SaveProject();
}

void TRavelo_MainForm::OpenRecentFile(int number) {
    const QString fileName = FRecentFiles.GetFile(number);
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        QApplication::beep();
        return;
    }
    // Unsaved changes are not dropped without asking, whichever way a project is opened.
    FActiveGroupIndex = OpenCategoryIndex();
    OpenProjectWithQuery(fileName, FActiveGroupIndex);
}

// ---------------------------------------------------------------------------------------------
// What the window shows

void TRavelo_MainForm::DisplayResults() {
    if (!FProject) return;
    // Results written into the packages are no change of the user's.
    const bool modified = FProject->Modified();
    try {
        FComparison = Compare(*FProject, FCostTable);
        FProject->SetModified(modified);
    } catch (const ERekenfout&) {
        FProject->SetModified(modified);
        // No figure of a failed calculation is shown, none of the one before either.
        FComparison = TComparison{};
        ShowResultGrid();
        throw;
    }
    if (TMasterForm* costPane = MasterForm(ctCosts)) costPane->FillForm(FProject.get());
    const int dwellings = FProject->isWoongebouw(kReferencePackage) ? FProject->GetAantalWoningen(kReferencePackage) : 1;
    FBuildingNote->setText(QString("CO2 en kosten gelden voor het hele gebouw met %1 woningen.").arg(dwellings));
    FBuildingNote->setVisible(dwellings > 1);
    ShowResultGrid();
}

void TRavelo_MainForm::ShowResultGrid() {
    // A package that was not calculated (no heated area, or a figure that is no number) shows
    // "--": an EPC of 0,00 would read as a perfect dwelling.
    const auto& calculated = FComparison.Doorgerekend;
    const TPackageResult& reference = FComparison.Pakketten[kReferencePackage];
    const TPackageResult& choice = FComparison.Pakketten[kChoicePackage];
    const auto cell = [](bool shown, double value, int decimals) {
        return shown ? FormatNumber(value, decimals) : QString("--");
    };
    FResultGrid->SetCells(1, 1, cell(calculated[0], reference.EPC, 2));
    FResultGrid->SetCells(2, 1, cell(calculated[1], choice.EPC, 2));
    FResultGrid->SetCells(1, 2, cell(calculated[0], RoundHalfEven(reference.CO2), 0));
    FResultGrid->SetCells(2, 2, cell(calculated[1], RoundHalfEven(choice.CO2), 0));
    FResultGrid->SetCells(2, 4, cell(calculated[0] && calculated[1], FComparison.VerschilEPC, 2));
    FResultGrid->SetCells(2, 5, FormatNumber(FComparison.MeerKosten, 2));
    UpdateStatus();
}

void TRavelo_MainForm::UpdateCaption() {
    const std::string file = FProject ? FProject->ProjectFile() : std::string();
    const QString name = file.empty() ? QString("<nieuw project>") : FileNameOnly(file);
    setWindowTitle(name + "[*] - " + ProductName() + " " + VersionText());
    UpdateStatus();
}

void TRavelo_MainForm::UpdateStatus() {
    const bool modified = FProject && FProject->Modified();
    FStatusPanels[1]->setText(modified ? "Gewijzigd" : "");
    setWindowModified(modified);
}

void TRavelo_MainForm::UpdateRecentFilesMenu() {
    if (!FRecentFilesLoaded) {
        FRecentFiles.StorageLocation = slUserRegistry;
        FRecentFiles.Application = QApplication::applicationDisplayName();
        FRecentFiles.Load();
        FRecentFilesLoaded = true;
    }
    for (int k = 1; k <= kRecentEntries; ++k) {
        const QString file = FRecentFiles.GetFile(k);
        QAction* entry = RecentFileAction(k);
        entry->setText(QString("&%1 %2").arg(k).arg(QString(file).replace("&", "&&")));
        entry->setVisible(!file.isEmpty());
    }
    FRecentSeparator->setVisible(RecentFileAction(1)->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Files and closing

QString TRavelo_MainForm::AskOpenFileName() {
    QFileDialog dialog(this, "Open");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(kFileFilter);
    dialog.setDefaultSuffix("qvl");
    const QString current = QString::fromStdString(FProject->ProjectFile());
    dialog.setDirectory(current.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(current).absolutePath());
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

QString TRavelo_MainForm::AskSaveFileName(const QString& directory, const QString& proposal) {
    QFileDialog dialog(this, "Opslaan als");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kFileFilter);
    dialog.setDefaultSuffix("qvl");
    dialog.setDirectory(directory);
    if (!proposal.isEmpty()) dialog.selectFile(proposal);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

void TRavelo_MainForm::closeEvent(QCloseEvent* event) {
    try {
        if (!CloseProjectQuery()) {
            event->ignore();
            return;
        }
    } catch (const std::exception& error) {
        const auto answer = QMessageBox::critical(this, ProductName(),
                                                  QString::fromStdString(error.what()) + "\n\nProgramma toch afsluiten?",
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    try {
        FRecentFiles.Save();
        SaveWindowPlacement(this);
    } catch (...) {
        // Settings that cannot be stored do not keep the program open.
    }
    event->accept();
}

void TRavelo_MainForm::StorePlacement() {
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
