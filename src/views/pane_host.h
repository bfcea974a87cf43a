#pragma once
// What the panes need from the window that docks them: the cost table, the figures of the
// comparison, their refresh after a change, a record of every edit (to undo it) and a place to
// tell the user something.

#include <functional>
#include <string>

namespace ravelo {

class TCostManager;
struct TComparison;

class IPaneHost {
public:
    virtual ~IPaneHost() = default;
    // Calculates both packages again and refreshes the result grid and the cost panes.
    virtual void DisplayResults() = 0;
    virtual const TCostManager& CostTable() const = 0;
    // The figures of the last DisplayResults: what every pane shows.
    virtual const TComparison& Comparison() const = 0;
    // Runs `edit` on the project as one step the user can undo, then shows the results again.
    // An edit that throws leaves the project as it was and passes the error on.
    virtual void RecordEdit(const std::string& caption, const std::function<void()>& edit) = 0;
    // A message box with the text, and a line in the status bar.
    virtual void ReportError(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
};

}  // namespace ravelo
