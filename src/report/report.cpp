/*
 * Lays out the comparison report on A4 portrait pages and writes it as a PDF. TReportWriter keeps
 * a vertical cursor (FY, in device pixels from the top of the printable area) and a page number.
 * Title, Heading, Table and Block each call Fit before drawing, so content that would reach the
 * footer band starts a new page instead. PaintReport runs every section twice with the same
 * layout: first with no painter to count pages, then with a painter so each footer can say "Pagina
 * n van N". WriteReportPdf paints into an in-memory buffer and only then hands the bytes to
 * WriteOutputFile.
 */
#include "report/report.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/program_info.h"
#include "project/comparison_tables.h"
#include "project/open_comparison.h"
#include "project/output_file.h"
#include "project/ravelo_project.h"
#include "project/whatif.h"
#include "views/bar_chart.h"
#include "views/cost_panes.h"
#include "views/energy_panes.h"
#include "views/pictures.h"

namespace ravelo {

namespace {

// Millimetres on all four sides of the page, and the band at the bottom of the printable area kept
// free for the footer line.
constexpr double kMarginMm = 15;
constexpr double kFooterMm = 9;
// Point size of table text; header, heading and total rows use the same size in bold.
constexpr double kBodyPoints = 8.5;
constexpr double kPaddingMm = 1.0;
const QColor kLines(170, 170, 170);
const QColor kShade(228, 234, 242);
const QColor kBlue(8, 55, 114);

QString Qt8(const std::string& text) { return QString::fromStdString(text); }

// The first column names the rows; the others share what is left.
std::vector<double> ColumnWidths(const TComparisonTable& table, double width) {
    // Worked widths for a total width of 1000: with 3 columns the first gets 320 and the other two
    // 340 each. With 2 columns the table spans only 800, split 440 and 360. With 6 columns the
    // first gets 200 and the rest 160 each.
    const size_t columns = table.Columns.size();
    const double first = columns <= 2 ? 0.55 : columns == 3 ? 0.32 : columns == 4 ? 0.4 : 0.2;
    const double total = columns <= 2 ? 0.8 * width : width;
    // With a single column the vector starts at the full total, but the next line overwrites it
    // with total * first, which is 0.44 of the width.
    std::vector<double> widths(columns, columns > 1 ? total * (1 - first) / double(columns - 1) : total);
    widths[0] = total * first;
    return widths;
}

// A chart of the screens, drawn at the size it has on the screen and scaled onto the page.
void PaintChart(TPackageBarChart& chart, QPainter& painter, const QRectF& target) {
    // The chart always lays itself out at this fixed widget size. The render call then maps that
    // source rectangle onto the target, keeping the aspect ratio, so the page rectangle only sets
    // the scale.
    const QSize screen(800, 440);
    // The attribute lets show() make the widget visible for layout purposes without opening a
    // window. The chart therefore gets its size and geometry before render() draws it.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(screen);
    chart.show();
    chart.render(&painter, target, QRect(QPoint(0, 0), screen), Qt::KeepAspectRatio);
}

// Writes the document title, then one 55 mm block: the project facts as wrapped text in the left
// half and the dwelling picture in the right half.
void HeadingSection(TReportWriter& writer, const TReportData& data) {
    writer.Title("Vergelijking referentiepakket en keuzepakket");
    const TRaveloProject& project = data.Project;
    QStringList lines{"Woningtype: " + Qt8(DwellingTypeText(project)),
                      "Datum: " + QLocale(QLocale::Dutch, QLocale::Netherlands).toString(data.Date, "d MMMM yyyy"),
                      "Ravelo " + data.Version};
    // The project line is added only when the project has a file, and is put first. Only the file
    // name is shown, not its folder.
    if (!project.ProjectFile().empty()) lines.prepend("Project: " + QFileInfo(Qt8(project.ProjectFile())).fileName());
    // The picture follows the building type of the reference package.
    const int type = project.GetBuildingType(kReferencePackage);
    writer.Block(55, [&](QPainter& painter, const QRectF& area) {
        painter.setFont(writer.Font(10));
        painter.setPen(Qt::black);
        const QRectF text(area.left(), area.top(), area.width() * 0.5, area.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join("\n"));
        const QRectF place(area.left() + area.width() * 0.5, area.top(), area.width() * 0.5, area.height());
        const QPixmap picture = DwellingPicture(type, QSize(900, 600));
        // Without a picture the block still takes its 55 mm, holding only the text.
        if (picture.isNull()) return;
        // For example, a 900x600 picture in a place about 90 mm wide and 55 mm tall is limited by
        // height: it becomes 55 mm tall and 82.5 mm wide, and is aligned against the right edge.
        QSizeF size = picture.size().toSizeF().scaled(place.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(place.right() - size.width(), place.top(), size.width(), size.height()), picture,
                           QRectF(picture.rect()));
    });
}

// Each section builds the comparison tables itself. Because every section runs once per layout
// pass, the tables are made again for both the counting and the painting pass.
void DwellingSection(TReportWriter& writer, const TReportData& data) {
    const TComparisonTables tables = ComparisonTables(data.Project, data.Comparison);
    writer.Heading("Woning en geometrie");
    // The heading written just above already names these tables, so their own titles are left out.
    writer.Table(tables.Woning, false);
    writer.Heading("Maatregelen");
    writer.Table(tables.Maatregelen, false);
}

void ResultSection(TReportWriter& writer, const TReportData& data) {
    const TComparisonTables tables = ComparisonTables(data.Project, data.Comparison);
    writer.Heading("Resultaten");
    writer.Table(tables.Resultaten, false);
    // The difference table keeps its own title under the results heading.
    writer.Table(tables.Verschil);
}

void EnergySection(TReportWriter& writer, const TReportData& data) {
    const TComparisonTables tables = ComparisonTables(data.Project, data.Comparison);
    writer.Heading("Energiegebruik");
    writer.Table(tables.EnergiePerPost);
    std::unique_ptr<TPackageBarChart> chart(NewEnergyChart());
    // The bars compare the first two entries of Pakketten.
    ShowEnergyBars(*chart, data.Comparison.Pakketten[0], data.Comparison.Pakketten[1]);
    // The chart is made in the counting pass too. PaintChart runs only when a painter exists, but
    // the 100 mm are reserved in both passes.
    writer.Block(100, [&](QPainter& painter, const QRectF& area) { PaintChart(*chart, painter, area); });
    for (const TComparisonTable& table : tables.EnergiePerDrager) writer.Table(table);
}

void CostSection(TReportWriter& writer, const TReportData& data) {
    const TComparisonTables tables = ComparisonTables(data.Project, data.Comparison);
    writer.Heading("Kosten");
    writer.Table(tables.Kosten);
    std::unique_ptr<TPackageBarChart> chart(NewCostChart());
    ShowCostBars(*chart, data.Comparison.Kosten);
    writer.Block(100, [&](QPainter& painter, const QRectF& area) { PaintChart(*chart, painter, area); });
}

// What single changes would do best to the choice package, tried as the measures grid offers
// them (the what-if table of the advice).
void AdviceSection(TReportWriter& writer, const TReportData& data) {
    // Without advice the whole section is skipped, including its heading.
    if (!data.Advice) return;
    const TComparisonTable table = BestChangesTable(*data.Advice, 5);
    writer.Heading("Advies");
    writer.Table(table);
}

// The margins are set on the device, so the width and height the writer reads from it are those of
// the area inside the margins.
void SetUpPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TReportWriter::TReportWriter(QPagedPaintDevice& device, QPainter* painter, int pageCount, QString footer)
    : FDevice(device), FPainter(painter), FPageCount(pageCount), FFooter(std::move(footer)) {}

// The last page only gets its footer here, so the writer must be destroyed while its painter is
// still active. NewPage draws the footers of all earlier pages.
TReportWriter::~TReportWriter() { Footer(); }

// Converts millimetres to device pixels at the device's logical resolution. At 300 dpi, 15 mm is
// about 177 pixels.
double TReportWriter::Mm(double mm) const { return mm * FDevice.logicalDpiY() / 25.4; }

double TReportWriter::Width() const { return FDevice.width(); }

QFont TReportWriter::Font(double points, bool bold) const {
    QFont font("DejaVu Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The rectangle is given a practically unlimited height so only the width causes wrapping.
// Measuring against the device gives heights in the same pixels the painter uses.
double TReportWriter::TextHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, &FDevice);
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// The FY > 0 test keeps a block that is taller than a whole page from opening empty page after
// empty page. At the top of a page it is placed anyway and runs past the bottom.
void TReportWriter::Fit(double height) {
    if (FY > 0 && FY + height > FDevice.height() - Mm(kFooterMm)) NewPage();
}

// The footer of the finished page is drawn before the device moves on. In the counting pass only
// the page number and cursor change.
void TReportWriter::NewPage() {
    Footer();
    if (FPainter) FDevice.newPage();
    ++FPage;
    FY = 0;
}

// The footer sits in the lower 6 mm of the 9 mm band, with the fixed text on the left and the page
// count on the right. In the counting pass nothing is drawn.
void TReportWriter::Footer() {
    if (!FPainter) return;
    FPainter->setFont(Font(7.5));
    FPainter->setPen(Qt::darkGray);
    const QRectF line(0, FDevice.height() - Mm(kFooterMm) + Mm(3), Width(), Mm(kFooterMm) - Mm(3));
    FPainter->drawText(line, Qt::AlignLeft | Qt::AlignBottom, FFooter);
    FPainter->drawText(line, Qt::AlignRight | Qt::AlignBottom, QString("Pagina %1 van %2").arg(FPage).arg(FPageCount));
}

// Blocks are sized in millimetres, so the measured pixel height (text plus 4 mm) is converted back
// before being passed on.
void TReportWriter::Title(const QString& text) {
    const QFont font = Font(16, true);
    const double height = TextHeight(text, font, Width()) + Mm(4);
    Block(height / Mm(1), [&](QPainter& painter, const QRectF& area) {
        painter.setFont(font);
        painter.setPen(kBlue);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    });
}

void TReportWriter::Heading(const QString& text) {
    const QFont font = Font(12, true);
    // The Fit below asks for 30 mm more than the heading needs. When less than that remains, the
    // heading moves to the next page together with the start of its content.
    const double height = TextHeight(text, font, Width()) + Mm(3);
    // Never alone at the foot of a page.
    Fit(height + Mm(30));
    Block(height / Mm(1), [&](QPainter& painter, const QRectF& area) {
        painter.setFont(font);
        painter.setPen(kBlue);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, text);
        painter.setPen(QPen(kBlue, Mm(0.3)));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
    });
    // A 2 mm gap under the blue rule. It is not checked by Fit, so the next block's own Fit
    // handles any overflow.
    Space(2);
}

void TReportWriter::Space(double mm) { FY += Mm(mm); }

// Fit comes first, so a block is never split across pages. The cursor advances in both passes,
// which keeps the counted and painted layouts identical. save and restore keep one block's pen and
// font from carrying over to the next.
void TReportWriter::Block(double heightMm, const std::function<void(QPainter&, const QRectF&)>& paint) {
    const double height = Mm(heightMm);
    Fit(height);
    if (FPainter) {
        FPainter->save();
        paint(*FPainter, QRectF(0, FY, Width(), height));
        FPainter->restore();
    }
    FY += height;
}

// Every row is measured before anything is drawn. The title, header and first row are kept on one
// page, and each further row is checked against the footer band on its own.
void TReportWriter::Table(const TComparisonTable& table, bool withTitle) {
    const std::vector<double> widths = ColumnWidths(table, Width());
    const double pad = Mm(kPaddingMm);
    const QFont body = Font(kBodyPoints), bold = Font(kBodyPoints, true);
    const size_t columns = widths.size();

    // One row as laid out: its cell texts, what kind of row it is, and its measured height in
    // device pixels.
    struct TLine {
        QStringList Cells;
        bool Heading = false, Total = false, Header = false;
        double Height = 0;
    };
    // A row is as tall as its tallest wrapped cell plus padding above and below (about 12 pixels
    // each at 300 dpi). A heading row is measured against the full page width, since its text is
    // not confined to a column.
    auto measure = [&](TLine& line) {
        const QFont& font = line.Heading || line.Total || line.Header ? bold : body;
        double height = 0;
        for (size_t c = 0; c < size_t(line.Cells.size()); ++c) {
            const double width = line.Heading ? Width() : widths[c];
            height = std::max(height, TextHeight(line.Cells[int(c)], font, width - 2 * pad));
        }
        line.Height = height + 2 * pad;
    };
    TLine header{{}, false, false, true};
    for (const std::string& column : table.Columns) header.Cells << Qt8(column);
    measure(header);
    std::vector<TLine> lines;
    for (const TTableRow& row : table.Rows) {
        TLine line{{}, row.Heading, row.Total};
        // Cells beyond the table's column count are dropped, so a long row cannot index past
        // widths.
        for (size_t c = 0; c < row.Cells.size() && c < columns; ++c) line.Cells << Qt8(CellText(row.Cells[c], true));
        measure(line);
        lines.push_back(line);
    }

    // Header and heading rows get a shaded background. A total row gets a black 0.25 mm rule above
    // it and a thin grey one below; every other row gets only the thin rule below.
    auto paint = [&](const TLine& line, const std::vector<bool>& numbers) {
        if (FPainter) {
            QPainter& p = *FPainter;
            // The table width is the sum of the column widths. For a table of two columns or fewer
            // this is 80% of the page.
            const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
            if (line.Header || line.Heading) p.fillRect(QRectF(0, FY, total, line.Height), kShade);
            p.setFont(line.Heading || line.Total || line.Header ? bold : body);
            p.setPen(Qt::black);
            double x = 0;
            for (size_t c = 0; c < size_t(line.Cells.size()); ++c) {
                const double width = line.Heading ? total : widths[c];
                const QRectF cell(x + pad, FY + pad, width - 2 * pad, line.Height - 2 * pad);
                const Qt::Alignment align = c > 0 && numbers[c] ? Qt::AlignRight : Qt::AlignLeft;
                p.drawText(cell, align | Qt::AlignTop | Qt::TextWordWrap, line.Cells[int(c)]);
                x += width;
            }
            p.setPen(QPen(line.Total ? Qt::black : kLines, Mm(line.Total ? 0.25 : 0.1)));
            p.drawLine(QPointF(0, line.Total ? FY : FY + line.Height), QPointF(total, line.Total ? FY : FY + line.Height));
            if (line.Total) {
                p.setPen(QPen(kLines, Mm(0.1)));
                p.drawLine(QPointF(0, FY + line.Height), QPointF(total, FY + line.Height));
            }
        }
        FY += line.Height;
    };
    // A column of numbers is aligned right, its heading too.
    std::vector<bool> numbers(columns, false);
    // A column counts as numbers when any row holds a figure in it. The header row uses the same
    // flags, so its heading lines up with the numbers.
    for (const TTableRow& row : table.Rows)
        for (size_t c = 0; c < row.Cells.size() && c < columns; ++c)
            if (row.Cells[c].Figure) numbers[c] = true;

    const QFont titleFont = Font(9.5, true);
    const QString title = Qt8(table.Title);
    // Without a title nothing is reserved, so the Fit below covers only the header and the first
    // row.
    const double titleHeight = withTitle ? TextHeight(title, titleFont, Width()) + Mm(1.5) : 0;
    // The title stays with the column headings and the first row.
    Fit(titleHeight + header.Height + (lines.empty() ? 0 : lines.front().Height));
    if (withTitle) Block(titleHeight / Mm(1), [&](QPainter& painter, const QRectF& area) {
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    });
    // The header is drawn without its own check because the Fit above has already made room for
    // it.
    paint(header, numbers);
    for (const TLine& line : lines) {
        // A row that would reach the footer band opens a new page, which starts with the column
        // headings again. A row is never split.
        if (FY + line.Height > FDevice.height() - Mm(kFooterMm)) {
            NewPage();
            paint(header, numbers);
        }
        paint(line, numbers);
    }
    // A fixed 4 mm gap follows every table.
    Space(4);
}

// ---------------------------------------------------------------------------------------------

TReportData ReportData(TOpenComparison& document, QString version, QDate date) {
    // TReportData keeps references into the document and a pointer to its what-if data for the
    // choice package. The document must therefore outlive the returned data.
    const TComparison& comparison = document.Comparison();
    const TWhatIf& advice = document.WhatIf(kChoicePackage);
    return {document.Project(), comparison, &advice, std::move(version), date};
}

// Sections are laid out in this order.
std::vector<TReportSection> StandardSections() {
    return {HeadingSection, DwellingSection, ResultSection, EnergySection, CostSection, AdviceSection};
}

int PaintReport(QPagedPaintDevice& device, const TReportData& data, const std::vector<TReportSection>& sections) {
    SetUpPage(device);
    const QString footer = "Ravelo " + data.Version + " \u2013 " + Qt8(DwellingTypeText(data.Project));
    int pages = 0;
    {
        // The counting writer lives in its own scope. Its destructor's Footer call draws nothing
        // without a painter, and it is gone before a painter opens the device.
        TReportWriter counting(device, nullptr, 0, footer);
        for (const TReportSection& section : sections) section(counting, data);
        pages = counting.Pages();
    }
    // Opening the painter starts painting on the device. If that fails, 0 is returned, and
    // WriteReportPdf treats 0 as failure.
    QPainter painter(&device);
    if (!painter.isActive()) return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    // The writer is declared after the painter, so it is destroyed first and draws the last footer
    // while the painter is still active.
    TReportWriter writer(device, &painter, pages, footer);
    for (const TReportSection& section : sections) section(writer, data);
    return writer.Pages();
}

void WriteReportPdf(const QString& fileName, const TReportData& data, const std::vector<TReportSection>& sections) {
    // Made whole in memory, then written as every output file is: the old file stays until the
    // new one is complete.
    QByteArray bytes;
    {
        // The inner scope destroys the PDF writer and the buffer before the bytes are written out.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // At 300 dpi, one millimetre is about 11.8 device pixels in all layout arithmetic.
        pdf.setResolution(300);
        pdf.setCreator("Ravelo " + data.Version);
        pdf.setTitle("Vergelijking referentiepakket en keuzepakket");
        // Zero pages means the painter could not start on the PDF writer.
        if (PaintReport(pdf, data, sections) == 0)
            throw std::runtime_error("Kan het rapport niet opmaken voor " + fileName.toStdString() + ".");
    }
    // The name is encoded for the local file system before it reaches WriteOutputFile.
    WriteOutputFile(QFile::encodeName(fileName).toStdString(),
                    [&](std::ostream& out) { out.write(bytes.constData(), std::streamsize(bytes.size())); });
}

}  // namespace ravelo
