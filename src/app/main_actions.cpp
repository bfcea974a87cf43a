/*
 * Builds the main window's commands as actions owned by the window and places them in the Bestand,
 * Advies, Bewerken and Help menus and on a fixed toolbar. Each action only calls its function from
 * THandlers, and a handler left empty makes its action do nothing. The undo and redo actions take
 * their captions and enabled state from the undo stack whenever its index or clean state changes.
 * The recent-file entries, their separator and the hidden update check stay reachable through the
 * accessors, for whoever fills or shows them later.
 */
#include "app/main_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

#include "app/help.h"
#include "app/message_dialog.h"

namespace ravelo {

TMainActions::TMainActions(QMainWindow& window, QUndoStack& undo, const THandlers& handlers) : QObject(&window) {
    QStyle* look = window.style();
    // Each action is added to the window itself, so its shortcut works while focus is anywhere in
    // the window, even for actions in no menu or toolbar. An empty std::function is checked at
    // trigger time, not here.
    auto action = [&window](const QString& caption, const QKeySequence& shortcut, std::function<void()> handler) {
        auto* a = new QAction(caption, &window);
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        QObject::connect(a, &QAction::triggered, &window, [handler] {
            if (handler) handler();
        });
        window.addAction(a);
        return a;
    };
    QAction* newAction = action("&Nieuw", QKeySequence("Ctrl+N"), handlers.New);
    newAction->setToolTip("Nieuw EPG-project aanmaken");
    newAction->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    QAction* openAction = action("&Open...", QKeySequence("Ctrl+O"), handlers.Open);
    openAction->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    QAction* saveAction = action("Op&slaan", QKeySequence("Ctrl+S"), handlers.Save);
    saveAction->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    QAction* saveAsAction = action("Opslaan &als...", QKeySequence("Ctrl+Shift+S"), handlers.SaveAs);
    QAction* closeAction = action("Af&sluiten", QKeySequence(), handlers.Close);
    // Each names the edit it takes back or does again, and nothing dangles when there is none.
    QAction* undoAction = action("&Ongedaan maken", QKeySequence("Ctrl+Z"), [&undo] { undo.undo(); });
    QAction* redoAction = action("Opn&ieuw", QKeySequence("Ctrl+Y"), [&undo] { undo.redo(); });
    undoAction->setIcon(look->standardIcon(QStyle::SP_ArrowBack));
    redoAction->setIcon(look->standardIcon(QStyle::SP_ArrowForward));
    // An example: with the edit "Prijs & kosten" the text becomes "&Ongedaan maken: Prijs &&
    // kosten", so the ampersand shows literally, and the tooltip becomes "Ongedaan maken: Prijs &
    // kosten". With no edit the text is the bare verb and the tooltip the verb without its
    // ampersand.
    const auto named = [](QAction* a, const QString& verb, const QString& edit) {
        a->setText(edit.isEmpty() ? verb : verb + ": " + QString(edit).replace("&", "&&"));
        a->setToolTip(edit.isEmpty() ? verb.mid(0).remove('&') : QString(verb).remove('&') + ": " + edit);
    };
    // The actions are captured by value and the stack by reference. Running once right away gives
    // the right captions and enabled state before the stack first changes.
    const auto refresh = [=, &undo] {
        named(undoAction, "&Ongedaan maken", undo.undoText());
        named(redoAction, "Opn&ieuw", undo.redoText());
        undoAction->setEnabled(undo.canUndo());
        redoAction->setEnabled(undo.canRedo());
    };
    connect(&undo, &QUndoStack::indexChanged, this, refresh);
    connect(&undo, &QUndoStack::cleanChanged, this, refresh);
    refresh();
    // Add and delete row are reached only by their shortcuts: they go on the window, not into a
    // menu or toolbar.
    action("Toevoegen", QKeySequence("Ctrl+Insert"), handlers.AddRow);
    action("Verwijderen", QKeySequence("Ctrl+Delete"), handlers.DeleteRow);
    QAction* helpAction = action("Help", QKeySequence(Qt::Key_F1), [&window] { ShowHelpContents(&window); });
    helpAction->setIcon(look->standardIcon(QStyle::SP_DialogHelpButton));
    QAction* contentsAction = action("&Inhoud...", QKeySequence(), [&window] { ShowHelpContents(&window); });
    QAction* faqAction = action("&FAQ", QKeySequence(), [&window] { ShowHelpFaq(&window); });
    faqAction->setIcon(look->standardIcon(QStyle::SP_MessageBoxQuestion));
    // Created with an empty handler and hidden; the Help menu holds it, and UpdateCheck() hands it
    // out.
    FUpdateCheck = action("Controleer op &updates...", QKeySequence(), {});
    FUpdateCheck->setVisible(false);
    QAction* aboutAction = action("&Info...", QKeySequence(), [&window] {
        TfrmAbout about(&window);
        about.Execute();
    });

    QMenu* fileMenu = window.menuBar()->addMenu("&Bestand");
    fileMenu->addActions({newAction, openAction, saveAction, saveAsAction});
    // The print command from AddFileExtras sits in the File menu above the recent separator, and
    // on the toolbar only when it is not null.
    QAction* print = handlers.AddFileExtras ? handlers.AddFileExtras(*fileMenu) : nullptr;
    FRecentSeparator = fileMenu->addSeparator();
    // Entries are numbered 1 to kRecentEntries. Their handler gets that 1-based number, while
    // FRecent stores entry k at index k - 1. Their text and visibility are left to the users of
    // RecentFile.
    for (int k = 1; k <= kRecentEntries; ++k) {
        QAction* recent = fileMenu->addAction(QString::number(k));
        connect(recent, &QAction::triggered, &window, [open = handlers.OpenRecent, k] {
            if (open) open(k);
        });
        FRecent[static_cast<size_t>(k - 1)] = recent;
    }
    fileMenu->addSeparator();
    fileMenu->addAction(closeAction);
    QAction* optimiseAction = action("&Optimaliseren...", QKeySequence(), handlers.Optimise);
    optimiseAction->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    optimiseAction->setToolTip("Het goedkoopste keuzepakket dat een doel-EPC haalt");
    window.menuBar()->addMenu("&Advies")->addAction(optimiseAction);
    QMenu* editMenu = window.menuBar()->addMenu("Be&werken");
    editMenu->addActions({undoAction, redoAction});
    QMenu* helpMenu = window.menuBar()->addMenu("&Help");
    helpMenu->addActions({contentsAction, faqAction, FUpdateCheck, aboutAction});

    QToolBar* tools = window.addToolBar("Werkbalk");
    tools->setObjectName("Werkbalk");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({newAction, openAction, saveAction});
    if (print) tools->addAction(print);
    tools->addSeparator();
    tools->addActions({undoAction, redoAction});
    tools->addSeparator();
    tools->addAction(optimiseAction);
    tools->addSeparator();
    tools->addActions({helpAction, faqAction});

    // A digit with exactly Ctrl or exactly Alt opens that category, before any control sees it.
    for (int category = 0; category < kCategoryCount; ++category) {
        for (const char* modifier : {"Ctrl+", "Alt+"}) {
            auto* shortcut = new QShortcut(QKeySequence(QString("%1%2").arg(modifier).arg(category + 1)), &window);
            connect(shortcut, &QShortcut::activated, &window, [open = handlers.OpenCategory, category] {
                if (open) open(category);
            });
        }
    }
}

}  // namespace ravelo
