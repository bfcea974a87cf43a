/*
 * Counts nested busy cursors in one process-wide depth: the first one sets the wait cursor and the
 * last one restores the cursor from before.
 */
#include "app/busy_cursor.h"

#include <QApplication>

namespace ravelo {

namespace {
int depth = 0;
}

TBusyCursor::TBusyCursor() {
    if (depth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusyCursor::~TBusyCursor() {
    if (--depth == 0) QApplication::restoreOverrideCursor();
}

int TBusyCursor::Depth() { return depth; }

}  // namespace ravelo
