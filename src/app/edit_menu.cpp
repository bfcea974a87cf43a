#include "app/edit_menu.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace ravelo {

void TEditMenuFilter::Translate(QMenu& menu) {
    // Qt's own commands, known by their untranslated captions.
    struct Caption {
        const char* standard;
        const char* text;
    };
    static const Caption captions[] = {{"Undo", "&Ongedaan maken\tCtrl+Z"}, {"Cut", "Kn&ippen\tCtrl+X"},
                                       {"Copy", "&Kopiëren\tCtrl+C"},       {"Paste", "&Plakken\tCtrl+V"},
                                       {"Delete", "&Wissen\tDelete"},       {"Select All", "&Alles selecteren\tCtrl+A"}};
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString standard = action->text().section(u'\t', 0, 0).remove(u'&');
        bool offered = false;
        for (const Caption& caption : captions) {
            if (standard != caption.standard) continue;
            action->setText(QString::fromUtf8(caption.text));
            offered = true;
        }
        if (!offered) menu.removeAction(action);
    }
}

bool TEditMenuFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    Translate(*menu);
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

}  // namespace ravelo
