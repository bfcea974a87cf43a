/*
 * Hooks printing and two exports into the main window's File menu, all working on the window's
 * current document. Printing and the PDF export build the report data from the document, the
 * version text and today's date, then hand it to the report painter or the PDF writer. The CSV
 * export writes the comparison tables in their order. Both exports go through Export, which
 * proposes a name in the Documents folder and shows a warning when writing fails. Each action does
 * nothing while no project is open.
 */
#include "app/report_actions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>

#include "app/main_window.h"
#include "app/version.h"
#include "project/comparison_tables.h"
#include "project/open_comparison.h"
#include "project/output_file.h"
#include "report/report.h"

namespace ravelo {

namespace {

// Built again for every print, repaint and export, so the report always carries the current date.
TReportData Data(TRavelo_MainForm& window) { return ReportData(window.Document(), VersionText(), QDate::currentDate()); }

// write is ExportReportPdf or ExportComparisonCsv; a cancelled dialog gives an empty name, and
// nothing is written or reported.
void Export(TRavelo_MainForm& window, const QString& extension, const QString& filter,
            bool (*write)(TRavelo_MainForm&, const QString&)) {
    if (!window.Project()) return;
    const QString fileName =
        QFileDialog::getSaveFileName(&window, "Exporteren", ProposedExportName(window, extension), filter);
    if (fileName.isEmpty()) return;
    if (!write(window, fileName))
        QMessageBox::warning(&window, QString(), QString("Kan %1 niet schrijven.").arg(QDir::toNativeSeparators(fileName)));
}

}  // namespace

QString ProposedExportName(TRavelo_MainForm& window, const QString& extension) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString project = window.Project() ? QString::fromStdString(window.Project()->ProjectFile()) : QString();
    // completeBaseName drops only the last extension: a project "a.b.rav" proposes
    // "<Documents>/a.b.pdf".
    const QString base = project.isEmpty() ? QString("Vergelijking") : QFileInfo(project).completeBaseName();
    return QDir(documents).filePath(base + "." + extension);
}

bool ExportReportPdf(TRavelo_MainForm& window, const QString& fileName) {
    // Any std::exception from writing becomes false, which Export turns into a warning.
    try {
        WriteReportPdf(fileName, Data(window));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool ExportComparisonCsv(TRavelo_MainForm& window, const QString& fileName) {
    try {
        const std::vector<TComparisonTable> tables = ComparisonTables(window.Document().Project(), window.Document().Comparison()).InOrder();
        // The name is encoded in the local file-name encoding, so the stream opens the same path
        // the dialog returned.
        WriteOutputFile(QFile::encodeName(fileName).toStdString(), [&](std::ostream& out) { WriteComparisonCsv(tables, out); });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

QAction* AddReportActions(TRavelo_MainForm& window, QMenu& fileMenu) {
    fileMenu.addSeparator();
    QAction* print = fileMenu.addAction("Afdru&kken…");
    print->setIcon(window.style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    print->setShortcut(QKeySequence("Ctrl+P"));
    QObject::connect(print, &QAction::triggered, &window, [&window] {
        if (!window.Project()) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName("Vergelijking");
        QPrintPreviewDialog preview(&printer, &window);
        preview.setWindowTitle("Afdrukvoorbeeld");
        // The preview asks for its pages whenever it needs them, and each request builds fresh
        // report data.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &window,
                         [&window](QPrinter* target) { PaintReport(*target, Data(window)); });
        // The printer and the dialog live on the stack; exec blocks until the preview closes, so
        // the printer outlives all painting.
        preview.exec();
    });
    QAction* pdf = fileMenu.addAction("Exporteren als &PDF…");
    QObject::connect(pdf, &QAction::triggered, &window,
                     [&window] { Export(window, "pdf", "PDF-bestanden (*.pdf)", ExportReportPdf); });
    QAction* csv = fileMenu.addAction("Exporteren als &CSV…");
    QObject::connect(csv, &QAction::triggered, &window,
                     [&window] { Export(window, "csv", "CSV-bestanden (*.csv)", ExportComparisonCsv); });
    return print;
}

}  // namespace ravelo
