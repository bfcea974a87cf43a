// Starts the desktop program: settings and colours, the main window and its panes, the loop.
//   ravelo-desktop [PROJECT]
//   ravelo-desktop --screenshot FILE [PROJECT]   saves a picture of the shown window and stops
//     --category N        the category shown (0 input, 1 energy, 2 costs)
//     --choice KEY=N      option N of a measure in the choice package (the stored key, e.g. Opwekking=1)
//     --open-choice KEY   the drop-down of that measure of the choice package open, with its effects
//     --best-changes      the window of the best single changes shown
//     --explain KEY       the choice package's cell of that measure reached with the keys: a locked
//                         one says why, in a tooltip and the status bar
//     --help-page PAGE    that page of the help open (e.g. advies.html)
//     --crop-to list      the picture only of the open drop-down and the rows above it
//     --crop-to window    the picture only of the window over the main window
//     --size WxH          the window's size instead of its first size
//   ravelo-desktop --startup-time [PROJECT]      prints the time to a shown, calculated window

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QScreen>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <cstdio>

#include "app/error_handler.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "controls/plix_grid.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "views/advice_panes.h"
#include "views/input_panes.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    ravelo::TRaveloApplication application(argc, argv);
    ravelo::InitializeProgram();

    QCommandLineParser options;
    const QCommandLineOption screenshot("screenshot", "Picture of the window into FILE, then stop.", "FILE");
    const QCommandLineOption startupTime("startup-time", "Print the start-up time, then stop.");
    const QCommandLineOption category("category", "The category to show.", "N", "0");
    const QCommandLineOption choice("choice", "Option N of a measure of the choice package.", "KEY=N");
    const QCommandLineOption openChoice("open-choice", "The drop-down of a measure of the choice package open.", "KEY");
    const QCommandLineOption bestChanges("best-changes", "The best single changes shown.");
    const QCommandLineOption explain("explain", "The choice package's cell of a measure reached with the keys.", "KEY");
    const QCommandLineOption helpPage("help-page", "A page of the help open.", "PAGE");
    const QCommandLineOption cropTo("crop-to", "The picture only of the open list (list) or the window over the main window (window).", "WHAT");
    const QCommandLineOption size("size", "The window's size.", "WxH");
    options.addOptions({screenshot, startupTime, category, choice, openChoice, bestChanges, explain, helpPage, cropTo, size});
    options.addHelpOption();
    options.addPositionalArgument("project", "The project to open (its extension becomes .qvl; an .epg file without one opens as it is).");
    options.process(application);
    ravelo::LoadQualityDeclarations();

    ravelo::TRavelo_MainForm window;
    window.CreatePanes();
    window.SetStartArguments(options.positionalArguments());
    if (const QStringList wh = options.value(size).split('x'); wh.size() == 2) window.resize(wh[0].toInt(), wh[1].toInt());
    window.show();

    if (options.isSet(startupTime) || options.isSet(screenshot)) {
        // Once the first activation has calculated and the window has painted.
        QTimer::singleShot(0, &window, [&] {
            for (const QString& pair : options.values(choice)) {
                const QStringList parts = pair.split('=');
                const ravelo::TMeasureRow* row = parts.size() == 2 ? ravelo::FindMeasureRow(parts[0].toStdString()) : nullptr;
                if (!row) {
                    std::fprintf(stderr, "Unknown choice %s\n", qPrintable(pair));
                    QCoreApplication::exit(2);
                    return;
                }
                window.Edit(ravelo::PlainCaption(row->Caption), [&](ravelo::TOpenComparison& document) {
                    return document.Choose(*row, parts[1].toInt(), ravelo::kChoicePackage);
                });
            }
            window.OpenCategory(options.value(category).toInt());
            window.ShowDocument();
            auto* input = static_cast<ravelo::TfrmM_Ravelo*>(window.MasterForm(0));
            if (options.isSet(bestChanges)) input->ShowBestChanges()->move(window.geometry().topLeft() + QPoint(360, 60));
            if (const ravelo::TMeasureRow* row = ravelo::FindMeasureRow(options.value(explain).toStdString())) {
                ravelo::TplixGrid& grid = *input->Detail()->DataGrid();
                grid.setFocus();
                grid.setCurrentIndex(grid.model()->index(GridRow(*row) - 1, 2));
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(&grid, &down);
                const QRect cell = grid.visualRect(grid.model()->index(GridRow(*row), 2));
                QToolTip::showText(grid.viewport()->mapToGlobal(cell.center()), grid.Item(2, GridRow(*row))->toolTip(), &grid);
            }
            if (options.isSet(helpPage)) {
                ravelo::ShowHelpPage(options.value(helpPage), &window);
                if (QTextBrowser* browser = ravelo::OpenHelpBrowser()) browser->window()->move(window.geometry().topLeft() + QPoint(300, 40));
            }
            if (const ravelo::TMeasureRow* row = ravelo::FindMeasureRow(options.value(openChoice).toStdString())) {
                ravelo::TplixGrid& grid = *input->Detail()->DataGrid();
                const QModelIndex cell = grid.model()->index(GridRow(*row), 2);
                grid.scrollTo(cell);
                grid.setCurrentIndex(cell);
                grid.edit(cell);
                if (auto* combo = grid.findChild<QComboBox*>()) combo->showPopup();
            }
            window.repaint();
            if (options.isSet(startupTime))
                std::printf("Start-up to a shown, calculated main window: %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            if (options.isSet(screenshot)) {
                QTimer::singleShot(300, &window, [&, input] {
                    // The window with whatever opened over it: a drop-down, a window of its own.
                    QRect area = window.frameGeometry();
                    for (QWidget* shown : QApplication::topLevelWidgets())
                        if (shown->isVisible()) area |= shown->frameGeometry();
                    area &= window.screen()->geometry();
                    // For the help: only the open list and the rows above it, or only the window over
                    // the main window.
                    for (QWidget* shown : QApplication::topLevelWidgets()) {
                        if (!shown->isVisible() || shown == &window) continue;
                        const bool list = shown->inherits("QComboBoxPrivateContainer");
                        if (options.value(cropTo) == "list" && list) {
                            const QRect popup = shown->frameGeometry();
                            const QPoint gridLeft = input->Detail()->DataGrid()->mapToGlobal(QPoint(0, 0));
                            area = QRect(QPoint(gridLeft.x(), popup.top() - 90), QPoint(popup.right() + 4, popup.bottom() + 30)) & area;
                        }
                        if (options.value(cropTo) == "window" && !list) area = shown->frameGeometry() & area;
                    }
                    const QPixmap picture = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
                    const bool saved = picture.save(options.value(screenshot));
                    QCoreApplication::exit(saved ? 0 : 1);
                });
                return;
            }
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}
