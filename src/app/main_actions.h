#pragma once
// The commands of the main window: its menus, toolbar and shortcuts. Each calls the part of the
// window that does the work; none does any itself.

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace ravelo {

class TMainActions : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentEntries = 4;
    static constexpr int kCategoryCount = 3;

    struct THandlers {
        std::function<void()> New, Open, Save, SaveAs, Close, Optimise, AddRow, DeleteRow;
        std::function<void(int number)> OpenRecent;
        std::function<void(int category)> OpenCategory;
        // Adds the report's commands to the File menu; returns the print command, which the
        // toolbar carries too (null: none).
        std::function<QAction*(QMenu& fileMenu)> AddFileExtras;
    };
    TMainActions(QMainWindow& window, QUndoStack& undo, const THandlers& handlers);

    QAction* RecentFile(int number) const { return FRecent[static_cast<size_t>(number - 1)]; }
    QAction* RecentSeparator() const { return FRecentSeparator; }
    QAction* UpdateCheck() const { return FUpdateCheck; }

private:
    std::array<QAction*, kRecentEntries> FRecent{};
    QAction* FRecentSeparator = nullptr;
    QAction* FUpdateCheck = nullptr;
};

}  // namespace ravelo
