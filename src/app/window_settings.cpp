/*
 * Saves and restores a window's normal geometry and maximized state in the program's QSettings,
 * one group per window object name plus an optional suffix. The key is built as a path under a
 * fixed prefix and the program key. GroupOf strips that prefix again, because settings opened with
 * the organisation and program key already stand there. On restore, a missing rectangle, or one
 * too far off the desktop, is replaced by the same size centred on the primary screen.
 */
#include "app/window_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "app/version.h"

namespace ravelo {

namespace {

// Pixels of a window that must stay on the desktop for it to be grabbed.
constexpr int kGrip = 150;

QRect PrimaryScreenRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 1024 by 768 at the origin is used.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect DesktopRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // virtualGeometry spans all screens, so a window left on a second monitor stays there.
    return screen ? screen->virtualGeometry() : PrimaryScreenRect();
}

// The settings group of a key: the settings already stand for the program's own key.
QString GroupOf(const QString& key) { return key.section(u'\\', 4); }

}  // namespace

QString WindowPlacementKey(const QWidget* window, const QString& suffix) {
    QString key = "\\Software\\Plix\\" + ProgramKey() + "\\";
    // Without a window, only the prefix is returned, ending in a backslash.
    if (!window) return key;
    key += window->objectName();
    if (!suffix.isEmpty()) key += "#" + suffix;
    return key;
}

QRect CentredOn(const QRect& window, const QRect& screen) {
    // Only the screen's size is used, not its position: a 400 by 300 window on a 1920 by 1080
    // screen goes to (760, 390).
    return QRect(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2, window.width(),
                 window.height());
}

bool PlacementReachable(const QRect& window, const QRect& desktop) {
    const int desktopRight = desktop.x() + desktop.width();
    const int desktopBottom = desktop.y() + desktop.height();
    // Example on a desktop at (0, 0) sized 1920 by 1080: a window at x = -300 with width 400 keeps
    // only 100 pixels on screen, fewer than 150, so it is unreachable.
    return !(window.x() + window.width() - kGrip < desktop.x() || desktopRight < window.x() + kGrip ||
             desktopBottom < window.y() + kGrip || window.y() < desktop.y());
}

bool SaveWindowPlacement(const QWidget* window, const QString& suffix) {
    if (!window) return false;
    // A maximized or full-screen window stores its normal geometry, the size it returns to when
    // unmaximized.
    const QRect normal = window->isMaximized() || window->isFullScreen() ? window->normalGeometry() : window->geometry();
    QSettings settings("Plix", ProgramKey());
    // An unwritable store still returns true; only a missing window gives false.
    if (!settings.isWritable()) return true;
    // Example: a key ending in "\MainForm#print" gives the group "MainForm#print".
    settings.beginGroup(GroupOf(WindowPlacementKey(window, suffix)));
    settings.setValue("Left", normal.x());
    settings.setValue("Top", normal.y());
    // Right and Bottom are left plus width and top plus height; restoring subtracts them back the
    // same way.
    settings.setValue("Right", normal.x() + normal.width());
    settings.setValue("Bottom", normal.y() + normal.height());
    settings.setValue("Maximized", window->isMaximized());
    return true;
}

bool RestoreWindowPlacement(QWidget* window, const QString& suffix) {
    if (!window) return false;
    QSettings settings("Plix", ProgramKey());
    settings.beginGroup(GroupOf(WindowPlacementKey(window, suffix)));
    // Whether Left is present decides whether anything is stored.
    if (!settings.contains("Left")) {
        window->setGeometry(CentredOn(window->geometry(), PrimaryScreenRect()));
        return false;
    }
    const int left = settings.value("Left").toInt();
    const int top = settings.value("Top").toInt();
    QRect stored(left, top, settings.value("Right").toInt() - left, settings.value("Bottom").toInt() - top);
    // Centring keeps the stored size.
    if (!PlacementReachable(stored, DesktopRect())) stored = CentredOn(stored, PrimaryScreenRect());
    window->setGeometry(stored);
    // Maximizing comes after setting the geometry, so unmaximizing returns to the stored
    // rectangle.
    if (settings.value("Maximized").toBool()) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

}  // namespace ravelo
