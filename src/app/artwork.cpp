/*
 * Draws the program's pictures. The logo is rendered at any square size from an SVG held in the
 * compiled-in resources, the window icon is that logo at six sizes, and the energy label's bars
 * are painted by hand. The resources are registered once, on the first logo drawn, before the SVG
 * is read.
 */
#include "app/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

// The icon that the desktop shows for the installed program; a static library needs its
// resources registered by hand.
static void InitArtworkResources() { Q_INIT_RESOURCE(artwork); }

namespace ravelo {

QPixmap ProgramLogo(int size) {
    // The static local's initialiser runs only on the first call, and thread-safely, so the
    // resources are registered once per process.
    static const bool loaded = [] {
        InitArtworkResources();
        return true;
    }();
    (void)loaded;
    QPixmap picture(size, size);
    // The pixmap is filled first because a new QPixmap's contents are undefined and the SVG need
    // not cover every pixel.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(QStringLiteral(":/artwork/ravelo.svg")).render(&painter);
    return picture;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramLogo(size));
    return icon;
}

QPixmap EnergyLabelPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bars are drawn in a 64-unit square scaled to the size asked for, so size 32 halves every
    // coordinate.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(0, 150, 64), QColor(80, 184, 72), QColor(190, 214, 48), QColor(255, 242, 0),
                              QColor(253, 185, 19), QColor(243, 112, 33), QColor(237, 28, 36)};
    for (int i = 0; i < 7; ++i) {
        // The bars are 7 high at a step of 8.2 and grow 5 wider each. The last one spans y 53.2 to
        // 60.2, and its point reaches x = 4 + 56 + 4 = 64, the square's edge.
        const double top = 4 + i * 8.2;
        const double width = 26 + i * 5;
        QPainterPath bar;
        bar.moveTo(4, top);
        bar.lineTo(4 + width, top);
        bar.lineTo(4 + width + 4, top + 3.5);
        bar.lineTo(4 + width, top + 7);
        bar.lineTo(4, top + 7);
        bar.closeSubpath();
        painter.setBrush(colours[i]);
        painter.drawPath(bar);
    }
    return picture;
}

}  // namespace ravelo
