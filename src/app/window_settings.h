#pragma once
// Position and size of a window, kept per user under the window's class name.

#include <QRect>
#include <QString>

class QWidget;

namespace ravelo {

// "<class name>" or "<class name>#<suffix>" under the program's settings; the class name is the
// window's object name.
QString WindowPlacementKey(const QWidget* window, const QString& suffix = {});
// False only without a window.
bool SaveWindowPlacement(const QWidget* window, const QString& suffix = {});
// False (and the window centred) when nothing is stored.
bool RestoreWindowPlacement(QWidget* window, const QString& suffix = {});

// Whether enough of `window` lies on `desktop` to grab it: 150 pixels across, the top edge not
// above the desktop and 150 pixels below it inside.
bool PlacementReachable(const QRect& window, const QRect& desktop);
// `window`'s size centred on `screen`.
QRect CentredOn(const QRect& window, const QRect& screen);

}  // namespace ravelo
