// The recent-file list and the stored window placement.

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/clipboard.h"
#include "app/recent_files.h"
#include "app/window_settings.h"
#include "core/errors.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"

using namespace ravelo;

namespace {

// Each number gives a distinct path, for example Name(3) is "/projecten/huis3.qvl".
QString Name(int i) { return QString("/projecten/huis%1.qvl").arg(i); }

}  // namespace

// The ring holds 16 files. Position 1 is the newest, and GetFile takes positions 1 to 16.
class TestRecentFiles : public QObject {
    Q_OBJECT
    // Each case starts from no stored settings; what was stored before comes back after it.
    std::optional<test::TScopedSettingsStore> storage;

private slots:
    // The store is placed anew before each case and reset after it, which restores what was stored
    // before.
    void init() { storage.emplace("Plix", "Ravelo"); }
    void cleanup() { storage.reset(); }

    // Positions beyond the number of files added give an empty string, not an error.
    void newestFirst() {
        TPlixRecentFiles files;
        QCOMPARE(files.GetFile(1), QString());
        for (int i = 1; i <= 3; ++i) files.AddFile(Name(i));
        QCOMPARE(files.GetFile(1), Name(3));
        QCOMPARE(files.GetFile(3), Name(1));
        QCOMPARE(files.GetFile(5), QString());
    }

    // After 17 adds, Name(1) has been dropped, so position 16 holds Name(2). The 18th add drops
    // Name(2), so position 16 then holds Name(3).
    void theSeventeenthDropsTheOldest() {
        TPlixRecentFiles files;
        for (int i = 1; i <= 17; ++i) files.AddFile(Name(i));
        QCOMPARE(files.GetFile(1), Name(17));
        QCOMPARE(files.GetFile(16), Name(2));
        // And so on around the ring.
        files.AddFile(Name(18));
        QCOMPARE(files.GetFile(16), Name(3));
    }

    // Adding a known file again moves it to the front without a duplicate: after 1 to 4, adding 2
    // gives 2, 4, 3, 1. In the wrapped ring the files held are 5 to 20, and 10 is already among
    // them, so nothing is dropped and 5 stays at position 16.
    void addingAKnownFileMovesItToTheFront() {
        TPlixRecentFiles files;
        for (int i = 1; i <= 4; ++i) files.AddFile(Name(i));
        files.AddFile(Name(2));
        const QStringList expected = {Name(2), Name(4), Name(3), Name(1), QString()};
        for (int k = 1; k <= 5; ++k) QCOMPARE(files.GetFile(k), expected[k - 1]);
        // Also in a full ring that has wrapped: the order of the others stays.
        TPlixRecentFiles full;
        for (int i = 1; i <= 20; ++i) full.AddFile(Name(i));
        full.AddFile(Name(10));
        QCOMPARE(full.GetFile(1), Name(10));
        QCOMPARE(full.GetFile(2), Name(20));
        // Newest first: 10, 20, 19 ... 11, then 9 ... 5.
        QCOMPARE(full.GetFile(11), Name(11));
        QCOMPARE(full.GetFile(12), Name(9));
        QCOMPARE(full.GetFile(16), Name(5));
    }

    // Names that differ only in case are two entries, so the older "/a/Huis.qvl" sits at position
    // 2.
    void theComparisonIsCaseSensitive() {
        TPlixRecentFiles files;
        files.AddFile("/a/Huis.qvl");
        files.AddFile("/a/huis.qvl");
        QCOMPARE(files.GetFile(2), QString("/a/Huis.qvl"));
    }

    // Position 0 and position 17 both fall outside the ring of 16.
    void indexOutsideTheRingIsAProgrammingError() {
        TPlixRecentFiles files;
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, files.GetFile(0));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, files.GetFile(17));
    }

    // Stored keys run oldest first, so Bestand3 becomes position 1 after Load.
    void storedOldestFirst() {
        {
            QSettings settings("Plix", "Ravelo");
            for (int i = 1; i <= 3; ++i) settings.setValue(QString("Bestand%1").arg(i), Name(i));
        }
        TPlixRecentFiles files;
        files.Load();
        QCOMPARE(files.GetFile(1), Name(3));
        QCOMPARE(files.GetFile(3), Name(1));
    }

    // Load stops at the first missing key: Bestand2 is absent, so Bestand3 is never read.
    void aGapEndsReading() {
        {
            QSettings settings("Plix", "Ravelo");
            settings.setValue("Bestand1", Name(1));
            settings.setValue("Bestand3", Name(3));
        }
        TPlixRecentFiles files;
        files.Load();
        QCOMPARE(files.GetFile(1), Name(1));
        QCOMPARE(files.GetFile(2), QString());
    }

    // After 20 adds the ring holds 5 to 20. Save writes the oldest to Bestand1 (Name(5)) and the
    // newest to Bestand16 (Name(20)), and loading restores the same order.
    void roundTripOfAWrappedRing() {
        TPlixRecentFiles files;
        for (int i = 1; i <= 20; ++i) files.AddFile(Name(i));
        files.Save();
        {
            QSettings settings("Plix", "Ravelo");
            QCOMPARE(settings.value("Bestand1").toString(), Name(5));
            QCOMPARE(settings.value("Bestand16").toString(), Name(20));
        }
        TPlixRecentFiles loaded;
        loaded.Load();
        for (int k = 1; k <= 16; ++k) QCOMPARE(loaded.GetFile(k), files.GetFile(k));
    }

    // Saving an empty list leaves the keys already stored untouched.
    void savingAnEmptyListWritesNothing() {
        {
            QSettings settings("Plix", "Ravelo");
            settings.setValue("Bestand1", Name(1));
        }
        TPlixRecentFiles empty;
        empty.Save();
        QSettings settings("Plix", "Ravelo");
        QCOMPARE(settings.allKeys(), QStringList{"Bestand1"});
    }

    // Ini storage writes all 16 positions under the group "Recent", and unused positions are
    // written as empty strings. Loading that file puts Name(2) first and gives nothing at position
    // 3.
    void settingsFileWritesEveryPosition() {
        QTemporaryDir dir;
        TPlixRecentFiles files;
        files.StorageLocation = slInifile;
        files.IniFilename = dir.filePath("ravelo.ini");
        files.AddFile(Name(1));
        files.AddFile(Name(2));
        files.Save();
        {
            QSettings ini(files.IniFilename, QSettings::IniFormat);
            ini.beginGroup("Recent");
            QCOMPARE(ini.value("Bestand2").toString(), Name(2));
            QVERIFY(ini.contains("Bestand16"));
            QCOMPARE(ini.value("Bestand16").toString(), QString());
        }
        TPlixRecentFiles loaded;
        loaded.StorageLocation = slInifile;
        loaded.IniFilename = files.IniFilename;
        loaded.Load();
        QCOMPARE(loaded.GetFile(1), Name(2));
        QCOMPARE(loaded.GetFile(3), QString());
    }
};

// Each case starts from no stored settings, and what was stored before comes back after it.
class TestWindowSettings : public QObject {
    Q_OBJECT
    // Each case starts from no stored settings; what was stored before comes back after it.
    std::optional<test::TScopedSettingsStore> storage;

private slots:
    void init() { storage.emplace("Plix", "Ravelo"); }
    void cleanup() { storage.reset(); }

    // The key is "\Software\Plix\Ravelo\" plus the object name, with "#" and the suffix appended
    // when a suffix is given. A null widget gives the prefix alone.
    void key() {
        QWidget window;
        window.setObjectName("TRavelo_MainForm");
        QCOMPARE(WindowPlacementKey(&window), QString("\\Software\\Plix\\Ravelo\\TRavelo_MainForm"));
        QCOMPARE(WindowPlacementKey(&window, "2"), QString("\\Software\\Plix\\Ravelo\\TRavelo_MainForm#2"));
        QCOMPARE(WindowPlacementKey(nullptr), QString("\\Software\\Plix\\Ravelo\\"));
    }

    // The rows bear out this rule for an 800 x 600 window: at least 150 px of it must stay inside
    // the desktop's width (x = -650 leaves 150 px, x = 1770 leaves 1920 - 1770 = 150). Its top may
    // not be above the desktop, and must be at least 150 px above the bottom edge (1080 - 930 =
    // 150).
    void reachable_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("reachable");
        // Desktop 0,0 to 1920,1080; a window 800 x 600.
        QTest::newRow("inside") << QRect(100, 100, 800, 600) << true;
        QTest::newRow("150 px left on the desktop") << QRect(-650, 100, 800, 600) << true;
        QTest::newRow("149 px left on the desktop") << QRect(-651, 100, 800, 600) << false;
        QTest::newRow("150 px at the right") << QRect(1770, 100, 800, 600) << true;
        QTest::newRow("149 px at the right") << QRect(1771, 100, 800, 600) << false;
        QTest::newRow("top above the desktop") << QRect(100, -1, 800, 600) << false;
        QTest::newRow("150 px below the top edge") << QRect(100, 930, 800, 600) << true;
        QTest::newRow("149 px below the top edge") << QRect(100, 931, 800, 600) << false;
        QTest::newRow("a monitor that is gone") << QRect(2500, 100, 800, 600) << false;
    }
    void reachable() {
        QFETCH(QRect, window);
        QFETCH(bool, reachable);
        QCOMPARE(PlacementReachable(window, QRect(0, 0, 1920, 1080)), reachable);
    }

    // Right and Bottom are stored as x + width and y + height, so 500 x 400 at x gives Right = x +
    // 500, not QRect::right()'s x + 499. Restoring gives back exactly the geometry that was
    // placed.
    void roundTrip() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect placed(screen.x() + 40, screen.y() + 30, 500, 400);
        {
            QWidget window;
            window.setObjectName("TRavelo_MainForm");
            window.setGeometry(placed);
            QVERIFY(SaveWindowPlacement(&window));
        }
        QSettings settings("Plix", "Ravelo");
        settings.beginGroup("TRavelo_MainForm");
        QCOMPARE(settings.value("Left").toInt(), placed.x());
        QCOMPARE(settings.value("Right").toInt(), placed.x() + 500);
        QCOMPARE(settings.value("Bottom").toInt(), placed.y() + 400);
        QCOMPARE(settings.value("Maximized").toBool(), false);
        settings.endGroup();

        QWidget restored;
        restored.setObjectName("TRavelo_MainForm");
        QVERIFY(RestoreWindowPlacement(&restored));
        QCOMPARE(restored.geometry(), placed);
        QVERIFY(!restored.isMaximized());

        // The value is set through the "group/key" path and synced, so RestoreWindowPlacement
        // reads the new Maximized value.
        settings.setValue("TRavelo_MainForm/Maximized", true);
        settings.sync();
        QWidget maximised;
        maximised.setObjectName("TRavelo_MainForm");
        QVERIFY(RestoreWindowPlacement(&maximised));
        QVERIFY(maximised.windowState() & Qt::WindowMaximized);
    }

    // With nothing stored, restore returns false and centres the window at its current size. For
    // example, a 1920 x 1080 screen and a 400 x 300 window give the top-left corner (760, 390).
    void nothingStoredCentresTheWindow() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget window;
        window.setObjectName("TRavelo_MainForm");
        window.resize(400, 300);
        QVERIFY(!RestoreWindowPlacement(&window));
        QCOMPARE(window.geometry(), QRect(screen.width() / 2 - 200, screen.height() / 2 - 150, 400, 300));
    }

    // The stored place starts 500 px beyond the right edge of the virtual desktop, so it is
    // unreachable. Restore still returns true, and centres the window with the stored size of 640
    // x 480 (Right - Left by Bottom - Top).
    void aPlaceOffTheDesktopIsCentredWithItsSize() {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        {
            QSettings settings("Plix", "Ravelo");
            settings.beginGroup("TRavelo_MainForm");
            settings.setValue("Left", desktop.right() + 500);
            settings.setValue("Top", 100);
            settings.setValue("Right", desktop.right() + 500 + 640);
            settings.setValue("Bottom", 100 + 480);
        }
        QWidget window;
        window.setObjectName("TRavelo_MainForm");
        QVERIFY(RestoreWindowPlacement(&window));
        QCOMPARE(window.geometry(), QRect(screen.width() / 2 - 320, screen.height() / 2 - 240, 640, 480));
    }
};

// SetContent puts the plain text and the data under a private format name. Data asked for under
// any other format gives nullopt. Once another program sets its own text, the private data is gone
// and Text returns the new text.
class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void privateFormatAndText() {
        TQtClipboard clipboard;
        clipboard.SetContent("Gevel", "Ravelo.TEpgBaseData", "<TScheidingsConstructieData/>");
        QCOMPARE(clipboard.Text(), std::string("Gevel"));
        QCOMPARE(clipboard.Data("Ravelo.TEpgBaseData"), std::optional<std::string>("<TScheidingsConstructieData/>"));
        QCOMPARE(clipboard.Data("Ander.TEpgBaseData"), std::nullopt);
        // Another program's text replaces both.
        QGuiApplication::clipboard()->setText("los");
        QCOMPARE(clipboard.Data("Ravelo.TEpgBaseData"), std::nullopt);
        QCOMPARE(clipboard.Text(), std::string("los"));
    }
};

RAVELO_QTEST(TestRecentFiles)
RAVELO_QTEST(TestClipboard)
RAVELO_QTEST(TestWindowSettings)

#include "test_settings.moc"
