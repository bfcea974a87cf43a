#pragma once
// The report in the File menu: "Afdrukken…" (print preview, from which the printer is chosen),
// "Exporteren als PDF…" and "Exporteren als CSV…", of the comparison the window shows.

#include <QString>

class QAction;
class QMenu;

namespace ravelo {

class TRavelo_MainForm;

// Returns the print command.
QAction* AddReportActions(TRavelo_MainForm& window, QMenu& fileMenu);

// The files the export actions write once a name is chosen; false when it cannot be written.
bool ExportReportPdf(TRavelo_MainForm& window, const QString& fileName);
bool ExportComparisonCsv(TRavelo_MainForm& window, const QString& fileName);
// The proposed file: the project's name with the extension, in the Documents folder.
QString ProposedExportName(TRavelo_MainForm& window, const QString& extension);

}  // namespace ravelo
