#pragma once
// What the panes need from the window that docks them: the cost table, and the refresh of the
// results after a change.

namespace ravelo {

class TCostManager;

class IPaneHost {
public:
    virtual ~IPaneHost() = default;
    // Calculates both packages again and refreshes the result grid and the cost panes.
    virtual void DisplayResults() = 0;
    virtual const TCostManager& CostTable() const = 0;
};

}  // namespace ravelo
