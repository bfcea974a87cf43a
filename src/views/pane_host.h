#pragma once
// What the panes need from the window that docks them: the open comparison and its figures, a
// road for every edit (one step the adviser can undo, after which every view shows the comparison
// again) and a place to tell the adviser something.

#include <functional>
#include <string>

namespace ravelo {

class TCostManager;
class TOpenComparison;
struct TComparison;

class IPaneHost {
public:
    virtual ~IPaneHost() = default;
    // The open comparison, to read; panes change it only through Edit.
    virtual TOpenComparison& Document() = 0;
    virtual const TCostManager& CostTable() const = 0;
    // The figures every pane shows: those of the comparison as it stands.
    virtual const TComparison& Comparison() const = 0;
    // Runs `edit` on the open comparison as one step the adviser can undo, named by `caption`; an
    // edit that changes nothing leaves no step and marks nothing. An edit that raises leaves the
    // comparison as it was and is reported. Every view shows the comparison afterwards. True when
    // something changed.
    virtual bool Edit(const std::string& caption, const std::function<bool(TOpenComparison&)>& edit) = 0;
    // A message box with the text, and a line in the status bar.
    virtual void ReportError(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
};

}  // namespace ravelo
