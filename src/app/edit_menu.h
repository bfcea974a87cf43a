#pragma once
// The context menu of every single-line edit, with the program's Dutch captions.

#include <QObject>
#include <memory>

class QLineEdit;
class QMenu;

namespace ravelo {

class TEditMenuFilter : public QObject {
public:
    using QObject::QObject;
    // The commands the program offers for the edit, each enabled as Qt enables its own. Made here
    // rather than renamed from Qt's menu: Qt's captions are in the language of its installed
    // translations, and its actions carry nothing else to know them by.
    static std::unique_ptr<QMenu> CreateMenu(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ravelo
