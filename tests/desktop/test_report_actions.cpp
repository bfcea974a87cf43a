// The report in the File menu: print preview, PDF and CSV of the comparison the window shows.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "app/report_actions.h"
#include "desktop/modal.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/comparison_tables.h"
#include "project/input_choices.h"

using namespace ravelo;

// Each case gets a fresh window. dir lives as long as the test object and holds the exported
// files.
class TestReportActions : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;
    QTemporaryDir dir;

    // Only the "&Bestand" menu is searched, and action texts are compared with their ampersands
    // removed. The result is nullptr when no action matches, which the QVERIFY calls rely on.
    QAction* FileAction(const QString& text) const {
        for (QAction* menu : window->menuBar()->actions())
            if (menu->menu() && menu->text() == "&Bestand")
                for (QAction* action : menu->menu()->actions())
                    if (QString(action->text()).remove(u'&') == text) return action;
        return nullptr;
    }

private slots:
    void init() {
        window = ravelo::test::ShowWindowWithPanes();
        QVERIFY(window);
        // Every case starts with heating set to option 1 in the window.
        test::Choose(*window, TMeasure::Verwarming, 1);
    }
    void cleanup() { ravelo::test::CloseWindow(window); }

    void theFileMenuOffersPrintAndBothExports() {
        QAction* print = FileAction("Afdrukken…");
        QVERIFY(print);
        QCOMPARE(print->shortcut(), QKeySequence("Ctrl+P"));
        QVERIFY(FileAction("Exporteren als PDF…"));
        QVERIFY(FileAction("Exporteren als CSV…"));
    }

    void printingOpensAPreviewOfEveryPage() {
        int pages = 0;
        // The handler reads the page count and rejects the preview, so the trigger returns. If no
        // preview widget is found, pages stays 0 and the comparison below fails.
        ravelo::test::AnswerNextDialog<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
            preview->reject();
        });
        FileAction("Afdrukken…")->trigger();
        QCOMPARE(pages, 5);
    }

    // With no saved file the proposed name is "Vergelijking" in the documents folder. After SaveAs
    // it is the file's base name with the new extension, for example "Woning Jansen.qvl" gives
    // "Woning Jansen.csv".
    void theExportsProposeTheProjectsNameInTheDocumentsFolder() {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(ProposedExportName(*window, "pdf"), QDir(documents).filePath("Vergelijking.pdf"));
        QTemporaryDir folder;
        window->Document().SaveAs(folder.filePath("Woning Jansen.qvl").toStdString());
        QCOMPARE(ProposedExportName(*window, "csv"), QDir(documents).filePath("Woning Jansen.csv"));
    }

    void theExportsWriteTheComparisonShown() {
        const QString csv = dir.filePath("vergelijking.csv");
        QVERIFY(ExportComparisonCsv(*window, csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::ostringstream expected;
        // The expected text is written by the same WriteComparisonCsv from the window's project
        // and comparison, so the file must match it byte for byte.
        WriteComparisonCsv(ComparisonTables(*window->Project(), window->Comparison()).InOrder(), expected);
        QCOMPARE(file.readAll().toStdString(), expected.str());

        const QString pdf = dir.filePath("rapport.pdf");
        QVERIFY(ExportReportPdf(*window, pdf));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The PDF is checked only by its "%PDF-" header.
        QVERIFY(written.read(5) == "%PDF-");

        // Both exports return false when the target folder "geen-map" does not exist.
        QVERIFY(!ExportComparisonCsv(*window, dir.filePath("geen-map/v.csv")));
        QVERIFY(!ExportReportPdf(*window, dir.filePath("geen-map/r.pdf")));
    }
};

RAVELO_QTEST(TestReportActions)
#include "test_report_actions.moc"
