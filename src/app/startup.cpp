/*
 * Sets the process-wide identity and shared settings before the main window exists. These are the
 * organisation and application names that QSettings uses, the window icon, Dutch texts for Qt's
 * own dialogs and the edit-menu event filter. It also fills in the program info, the application
 * key and the shared colours. LoadQualityDeclarations loads the program's key-value database and
 * shows each message it reports in a warning box.
 */
#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <string>

#include "app/artwork.h"
#include "app/edit_menu.h"
#include "app/version.h"
#include "controls/visual_settings.h"
#include "core/clipboard.h"
#include "core/program_info.h"
#include "tables/kv_database.h"

namespace ravelo {

bool LoadQtTexts(QTranslator& translator, const QLocale& language) {
    // Looks for files named "qtbase_" plus the locale name, such as qtbase_nl_NL.qm and then
    // qtbase_nl.qm, in Qt's translations folder.
    return translator.load(language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InitializeProgram() {
    QCoreApplication::setOrganizationName("Plix");
    QCoreApplication::setApplicationName(ProgramKey());
    QCoreApplication::setApplicationVersion(VersionText());
    // Wayland matches the window to the installed menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName("nl.plix.ravelo");
    QGuiApplication::setWindowIcon(ProgramIcon());
    // Qt's own dialogs (file, print, colour) speak the program's language.
    static bool translated = false;
    if (!translated && qApp) {
        // Parented to the application, which deletes it; a translator that fails to load stays
        // owned but is not installed.
        auto* qtTexts = new QTranslator(qApp);
        if (LoadQtTexts(*qtTexts, QLocale(QLocale::Dutch, QLocale::Netherlands)))
            QCoreApplication::installTranslator(qtTexts);
        translated = true;
    }
    static bool menuInstalled = false;
    if (!menuInstalled && qApp) {
        qApp->installEventFilter(new TEditMenuFilter(qApp));
        menuInstalled = true;
    }
    TProgramInfo& program = RunningProgram();
    program.Name = ProductName().toStdString();
    program.VersionText = VersionText().toStdString();
    program.FileVersion = RAVELO_FILE_VERSION;
    SetApplicationKey(ProgramKey().toStdString());
    TComponentVisualizer& colours = ComponentVisualizer();
    colours.ReadOnlyColor = FromTColor(16381684);
    // Read-only and difference texts take the pane's text colour.
    colours.ReadOnlyFontColor = colours.PaneTextColor;
    colours.DifferenceFontColor = colours.PaneTextColor;
}

void LoadQualityDeclarations() {
    ProgramKVDatabase().Load([](const std::string& text) {
        QMessageBox::warning(nullptr, ProductName(), QString::fromStdString(text));
    });
}

}  // namespace ravelo
