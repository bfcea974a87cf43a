#pragma once
// The context menu of every single-line edit, with the program's Dutch captions.

#include <QObject>

class QMenu;

namespace ravelo {

class TEditMenuFilter : public QObject {
public:
    using QObject::QObject;
    // Renames the standard commands and drops those the program does not offer.
    static void Translate(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ravelo
