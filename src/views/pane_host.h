#pragma once
// What the panes need from the window that docks them: the cost table, the figures of the
// comparison, and their refresh after a change.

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
};

}  // namespace ravelo
