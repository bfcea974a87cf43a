#include "app/edit_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace ravelo {

// Replaces a line edit's own context menu with one built here. The event filter catches the
// context-menu event, builds the menu for the edit's current state, runs it modally at the click
// position and then drops it. Each action is wired to the clicked edit.
std::unique_ptr<QMenu> TEditMenuFilter::CreateMenu(QLineEdit& edit) {
    auto menu = std::make_unique<QMenu>();
    QLineEdit* target = &edit;
    // The edit is the context object of each connection, so an action is disconnected once its
    // edit is destroyed.
    const auto add = [&](const char* caption, bool enabled, auto command) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, target, command);
    };
    const bool editable = !edit.isReadOnly();
    // A password's text is neither shown nor copied.
    const bool selected = edit.hasSelectedText() && edit.echoMode() == QLineEdit::Normal;
    if (editable) {
        add("&Ongedaan maken\tCtrl+Z", edit.isUndoAvailable(), [target] { target->undo(); });
        menu->addSeparator();
        add("Kn&ippen\tCtrl+X", selected, [target] { target->cut(); });
    }
    add("&Kopiëren\tCtrl+C", selected, [target] { target->copy(); });
    if (editable) {
        // Enabled by whether the clipboard holds any text, read at the moment the menu opens.
        add("&Plakken\tCtrl+V", !QGuiApplication::clipboard()->text().isEmpty(), [target] { target->paste(); });
        // With a selection, del() removes just the selection.
        add("&Wissen\tDelete", edit.hasSelectedText(), [target] {
            if (target->hasSelectedText()) target->del();
        });
    }
    menu->addSeparator();
    // Disabled when the edit is empty or its whole text is already selected.
    add("&Alles selecteren\tCtrl+A", !edit.text().isEmpty() && edit.selectedText() != edit.text(),
        [target] { target->selectAll(); });
    return menu;
}

bool TEditMenuFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Other objects and other events go on to the base filter unchanged.
    if (!edit || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    const std::unique_ptr<QMenu> menu = CreateMenu(*edit);
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Returns true because the event is handled here, so the edit's built-in menu never opens.
    return true;
}

}  // namespace ravelo
