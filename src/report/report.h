#pragma once
// The printed comparison: an A4 document of the open comparison, for paper, the print preview
// and PDF. The document is a list of sections laid out one after the other; a table row, a chart
// or a picture is never split over two pages.

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "project/comparison.h"

class QPainter;

namespace ravelo {

struct TComparisonTable;
struct TWhatIf;
class TOpenComparison;

// What the report shows, made before the first page is laid out: the pages are laid out twice
// (to count them, then to paint), the figures are made once.
struct TReportData {
    const TRaveloProject& Project;
    const TComparison& Comparison;
    const TWhatIf* Advice = nullptr;  // of the choice package: the best single changes
    QString Version;  // of the program that made the document
    QDate Date;
};
// The figures and the advice of the open comparison as it stands.
TReportData ReportData(TOpenComparison& document, QString version, QDate date);

// Lays out blocks top-down on pages. The layout runs twice: once to count the pages without
// painting, once to paint with "Pagina n van N".
class TReportWriter {
public:
    TReportWriter(QPagedPaintDevice& device, QPainter* painter, int pageCount, QString footer);
    ~TReportWriter();

    void Title(const QString& text);
    // A section heading, kept on one page with the start of what follows.
    void Heading(const QString& text);
    // A table, under its title unless the heading says it, its column headings repeated on
    // every page it runs onto.
    void Table(const TComparisonTable& table, bool withTitle = true);
    // A block of the given height in millimetres over the full width, painted by `paint`
    // into its rectangle in device pixels.
    void Block(double heightMm, const std::function<void(QPainter&, const QRectF&)>& paint);
    void Space(double mm);

    int Pages() const { return FPage; }
    double Mm(double mm) const;
    double Width() const;
    QFont Font(double points, bool bold = false) const;

private:
    void Fit(double height);
    void NewPage();
    void Footer();
    double TextHeight(const QString& text, const QFont& font, double width) const;

    QPagedPaintDevice& FDevice;
    QPainter* FPainter;  // none while counting
    int FPageCount;
    QString FFooter;
    int FPage = 1;
    double FY = 0;
};

using TReportSection = std::function<void(TReportWriter&, const TReportData&)>;

// Heading with the dwelling, geometry, measures, results, energy and costs, then the advice: the
// best single changes of the choice package (when the data holds them).
std::vector<TReportSection> StandardSections();

// Paints the report on the device (a printer or a PDF writer), A4 portrait; returns the pages.
int PaintReport(QPagedPaintDevice& device, const TReportData& data,
                const std::vector<TReportSection>& sections = StandardSections());
// Writes the report as a PDF file, safely; raises (with the reason) when it cannot be written, and
// the file that was there stays as it was.
void WriteReportPdf(const QString& fileName, const TReportData& data,
                    const std::vector<TReportSection>& sections = StandardSections());

}  // namespace ravelo
