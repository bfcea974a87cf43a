/*
 * Carries the open comparison's file through new, open, save and close for the main window. It
 * asks about unsaved changes and keeps the caption, the modified mark and the recent-files menu
 * current. The window takes part through hooks: StoreEdits runs before a save or the question
 * about changes, Releasing runs before a comparison is replaced, and Replaced runs after. Each
 * replacement keeps one order: the document changes under a busy cursor, then Releasing, ShowState
 * and Replaced run.
 */
#include "app/file_life_cycle.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>

#include "app/busy_cursor.h"
#include "app/main_actions.h"
#include "app/message_dialog.h"
#include "app/version.h"
#include "project/open_comparison.h"

namespace ravelo {

namespace {

QString Q8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFileLifeCycle::TFileLifeCycle(QMainWindow& window, TOpenComparison& document, TMainActions& actions, QLabel& modifiedMark,
                               THooks hooks)
    : QObject(&window), FWindow(window), FDocument(document), FActions(actions), FModifiedMark(modifiedMark),
      FHooks(std::move(hooks)) {}

void TFileLifeCycle::New(int category) {
    {
        TBusyCursor busy;
        FDocument.New();
    }
    if (FHooks.Releasing) FHooks.Releasing();
    ShowState();
    if (FHooks.Replaced) FHooks.Replaced(category);
}

bool TFileLifeCycle::Open(const QString& fileName, int category) {
    try {
        TBusyCursor busy;
        // A file that cannot be read leaves the open comparison whole.
        FDocument.Open(fileName.toStdString());
    } catch (const std::exception& error) {
        ShowError(ProductName(), QString("Kan %1 niet openen: %2").arg(fileName, Q8(error.what())), {"OK"});
        return false;
    }
    // The hooks run only after a successful read; a failed open has already returned above without
    // calling them.
    if (FHooks.Releasing) FHooks.Releasing();
    ShowState();
    if (FHooks.Replaced) FHooks.Replaced(category);
    return true;
}

bool TFileLifeCycle::NewWithQuery(int category) {
    if (!CloseQuery()) return false;
    New(category);
    return true;
}

bool TFileLifeCycle::OpenWithQuery(const QString& fileName, int category) {
    // The question comes before the file is read. A chosen save must succeed, and Cancel leaves
    // everything as it was.
    if (AskToSaveChanges() == TAnswer::Cancel) return false;
    return Open(fileName, category);
}

void TFileLifeCycle::OpenChosen(int category) {
    const QString fileName = FHooks.AskOpenFileName ? FHooks.AskOpenFileName() : QString();
    if (!fileName.isEmpty()) OpenWithQuery(fileName, category);
}

bool TFileLifeCycle::OpenRecent(int number, int category) {
    const QString fileName = FRecent.GetFile(number);
    // An empty entry, or a file no longer on disk, only beeps, and nothing is asked or opened.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        QApplication::beep();
        return false;
    }
    // Unsaved changes are not dropped without asking, whichever way a project is opened.
    return OpenWithQuery(fileName, category);
}

bool TFileLifeCycle::Save() {
    // A comparison that was never saved has no file name, so Save goes through the dialog instead.
    if (FDocument.FileName().empty()) return SaveAs();
    TBusyCursor busy;
    return WriteTo(Q8(FDocument.FileName()));
}

QString TFileLifeCycle::StartFolder() const {
    const QString current = Q8(FDocument.FileName());
    // isFile makes a name whose file no longer exists fall back to the Documents folder.
    if (!current.isEmpty() && QFileInfo(current).isFile()) return QFileInfo(current).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TFileLifeCycle::SaveAs() {
    const QString current = Q8(FDocument.FileName());
    QString proposal;
    if (!current.isEmpty() && QFileInfo(current).isFile()) {
        const QFileInfo file(current);
        // A .qvl name is kept as it is; any other name gets .qvl in place of its last suffix, so
        // "plan.old.txt" becomes "plan.old.qvl".
        proposal = file.suffix().compare("qvl", Qt::CaseInsensitive) == 0 ? file.fileName() : file.completeBaseName() + ".qvl";
    }
    const QString chosen = FHooks.AskSaveFileName ? FHooks.AskSaveFileName(StartFolder(), proposal) : QString();
    if (chosen.isEmpty()) return false;
    if (!WriteTo(chosen)) return false;
    // Only Save As adds to the recent list, because a plain Save writes to a name that is already
    // there.
    FRecent.AddFile(chosen);
    ShowRecent();
    return true;
}

bool TFileLifeCycle::WriteTo(const QString& fileName) {
    try {
        if (FHooks.StoreEdits) FHooks.StoreEdits();
    } catch (const std::exception&) {
        // What the pane could not store stays on screen; the comparison is saved as it stands.
    }
    try {
        FDocument.SaveAs(fileName.toStdString());
    } catch (const std::exception& error) {
        // ShowState runs on both paths, so the caption and the mark follow whatever state the
        // document keeps after the attempt.
        ShowState();
        ShowError(ProductName(), QString("Kan %1 niet opslaan: %2").arg(fileName, Q8(error.what())), {"OK"});
        return false;
    }
    ShowState();
    return true;
}

TFileLifeCycle::TAnswer TFileLifeCycle::AskToSaveChanges() {
    // Unlike in WriteTo, an error raised by StoreEdits propagates from here, stopping a close or a
    // replacement before anything is asked.
    if (FHooks.StoreEdits) FHooks.StoreEdits();
    if (!FDocument.Modified()) return TAnswer::NothingToSave;
    const int answer = ShowInformation(ProductName(), "Wilt u het huidige project eerst opslaan?\n\n" + Q8(FDocument.FileName()),
                                       {"&Ja", "&Nee", "&Annuleren"}, 2, 0);
    // Answer 0 saves, 1 discards and anything else cancels. A save that fails or is cancelled
    // counts as Cancel, so the changes are not dropped.
    if (answer == 0) return Save() ? TAnswer::Saved : TAnswer::Cancel;
    return answer == 1 ? TAnswer::Discard : TAnswer::Cancel;
}

bool TFileLifeCycle::CloseQuery() { return AskToSaveChanges() != TAnswer::Cancel; }

void TFileLifeCycle::ShowState() {
    const std::string& file = FDocument.FileName();
    const QString name = file.empty() ? QString("<nieuw project>") : QFileInfo(Q8(file)).fileName();
    // Qt shows the [*] placeholder as its modified mark in the caption while setWindowModified is
    // true.
    FWindow.setWindowTitle(name + "[*] - " + ProductName() + " " + VersionText());
    const bool modified = FDocument.Modified();
    FModifiedMark.setText(modified ? "Gewijzigd" : "");
    FWindow.setWindowModified(modified);
}

void TFileLifeCycle::ShowRecent() {
    // The list is loaded on the first call only, with storage set to slUserRegistry under the
    // application's display name.
    if (!FRecentLoaded) {
        FRecent.StorageLocation = slUserRegistry;
        FRecent.Application = QApplication::applicationDisplayName();
        FRecent.Load();
        FRecentLoaded = true;
    }
    for (int k = 1; k <= TMainActions::kRecentEntries; ++k) {
        const QString file = FRecent.GetFile(k);
        QAction* entry = FActions.RecentFile(k);
        // Ampersands in a path are doubled so Qt shows them instead of treating them as shortcut
        // marks; entry 2 for a&b reads "&2 a&&b".
        entry->setText(QString("&%1 %2").arg(k).arg(QString(file).replace("&", "&&")));
        entry->setVisible(!file.isEmpty());
    }
    // The separator is shown exactly when the first entry is.
    FActions.RecentSeparator()->setVisible(FActions.RecentFile(1)->isVisible());
}

}  // namespace ravelo
