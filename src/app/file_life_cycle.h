#pragma once
// The life of the open comparison's file in the main window: new, open (from the dialog, the
// recent list or the command line), save, save as and closing, with the questions about unsaved
// changes; the recent-files menu, the caption and the "Gewijzigd" mark.

#include <QObject>
#include <QString>
#include <functional>

#include "app/recent_files.h"

class QLabel;
class QMainWindow;

namespace ravelo {

class TMainActions;
class TOpenComparison;

class TFileLifeCycle : public QObject {
    Q_OBJECT
public:
    struct THooks {
        // The file dialogs; empty when the user cancels.
        std::function<QString()> AskOpenFileName;
        std::function<QString(const QString& directory, const QString& proposal)> AskSaveFileName;
        // The open pane stores what it holds, before a save or the question about changes; what it
        // raises stops a close.
        std::function<void()> StoreEdits;
        // Before the comparison is replaced whole: nothing may keep the one that goes.
        std::function<void()> Releasing;
        // After it was replaced (new or opened): show it, in the category.
        std::function<void(int category)> Replaced;
    };
    TFileLifeCycle(QMainWindow& window, TOpenComparison& document, TMainActions& actions, QLabel& modifiedMark,
                   THooks hooks);

    // Without asking about unsaved changes.
    void New(int category);
    // False, with the reason shown and the open comparison untouched, when the file cannot be read.
    bool Open(const QString& fileName, int category);
    // Asking first; a file that cannot be read leaves the open comparison as it was, modified
    // state included.
    bool NewWithQuery(int category);
    bool OpenWithQuery(const QString& fileName, int category);
    // The open dialog; the question about unsaved changes comes once a file has been chosen.
    void OpenChosen(int category);
    // The recent list's entry (1 the newest); a file that is gone only beeps.
    bool OpenRecent(int number, int category);
    bool Save();
    // False when the user cancels or the file cannot be written.
    bool SaveAs();
    // True when the window may leave the open comparison (saved, discarded or unchanged).
    bool CloseQuery();
    // The caption and the "Gewijzigd" mark as the comparison stands.
    void ShowState();
    TPlixRecentFiles& Recent() { return FRecent; }
    // Reads the list once, then shows its entries.
    void ShowRecent();
    // What the dialogs start from: the project's folder or the Documents folder.
    QString StartFolder() const;

private:
    enum class TAnswer { NothingToSave, Saved, Discard, Cancel };
    TAnswer AskToSaveChanges();
    bool WriteTo(const QString& fileName);

    QMainWindow& FWindow;
    TOpenComparison& FDocument;
    TMainActions& FActions;
    QLabel& FModifiedMark;
    THooks FHooks;
    TPlixRecentFiles FRecent;
    bool FRecentLoaded = false;
};

}  // namespace ravelo
