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
#include <fstream>

#include "app/main_window.h"
#include "app/version.h"
#include "project/comparison_tables.h"
#include "report/report.h"

namespace ravelo {

namespace {

TReportData Data(const TRavelo_MainForm& window) {
    return {*window.Project(), window.Comparison(), VersionText(), QDate::currentDate(), &window.CostTable()};
}

void Export(TRavelo_MainForm& window, const QString& extension, const QString& filter,
            bool (*write)(const TRavelo_MainForm&, const QString&)) {
    if (!window.Project()) return;
    const QString fileName =
        QFileDialog::getSaveFileName(&window, "Exporteren", ProposedExportName(window, extension), filter);
    if (fileName.isEmpty()) return;
    if (!write(window, fileName))
        QMessageBox::warning(&window, QString(), QString("Kan %1 niet schrijven.").arg(QDir::toNativeSeparators(fileName)));
}

}  // namespace

QString ProposedExportName(const TRavelo_MainForm& window, const QString& extension) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString project = window.Project() ? QString::fromStdString(window.Project()->ProjectFile()) : QString();
    const QString base = project.isEmpty() ? QString("Vergelijking") : QFileInfo(project).completeBaseName();
    return QDir(documents).filePath(base + "." + extension);
}

bool ExportReportPdf(const TRavelo_MainForm& window, const QString& fileName) {
    return window.Project() && WriteReportPdf(fileName, Data(window));
}

bool ExportComparisonCsv(const TRavelo_MainForm& window, const QString& fileName) {
    if (!window.Project()) return false;
    std::ofstream file(QFile::encodeName(fileName).toStdString(), std::ios::binary | std::ios::trunc);
    if (file) WriteComparisonCsv(ComparisonTables(*window.Project(), window.Comparison()).InOrder(), file);
    file.close();
    return bool(file);
}

void AddReportActions(TRavelo_MainForm& window, QMenu& fileMenu) {
    fileMenu.addSeparator();
    QAction* print = fileMenu.addAction("Afdrukken…");
    print->setShortcut(QKeySequence("Ctrl+P"));
    QObject::connect(print, &QAction::triggered, &window, [&window] {
        if (!window.Project()) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName("Vergelijking");
        QPrintPreviewDialog preview(&printer, &window);
        preview.setWindowTitle("Afdrukvoorbeeld");
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &window,
                         [&window](QPrinter* target) { PaintReport(*target, Data(window)); });
        preview.exec();
    });
    QAction* pdf = fileMenu.addAction("Exporteren als PDF…");
    QObject::connect(pdf, &QAction::triggered, &window,
                     [&window] { Export(window, "pdf", "PDF-bestanden (*.pdf)", ExportReportPdf); });
    QAction* csv = fileMenu.addAction("Exporteren als CSV…");
    QObject::connect(csv, &QAction::triggered, &window,
                     [&window] { Export(window, "csv", "CSV-bestanden (*.csv)", ExportComparisonCsv); });
}

}  // namespace ravelo
