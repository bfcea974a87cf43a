/*
 * Renders the dwelling-type drawings from the SVG resources into pixmaps and builds two small
 * widgets the panes use. DwellingPicture registers the resources on its first valid call, then
 * draws the chosen drawing into a transparent pixmap fitted to the asked size.
 */
#include "views/pictures.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>

#include "project/catalogues.h"

// The drawings live in a static library, whose resource registration nothing else would pull in.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace ravelo {

QPixmap DwellingPicture(int type, QSize size) {
    if (type < 0 || type >= kDwellingTypeCount || size.isEmpty()) return {};
    // The function-local static runs the registration once, on the first call that gets past the
    // range check.
    static const bool registered = (InitPictureResources(), true);
    (void)registered;
    // The resource names count from 1, so type 0 loads ":/type1".
    QSvgRenderer drawing(QString(":/type%1").arg(type + 1));
    if (!drawing.isValid()) return {};
    // A drawing of default size 200×100 asked at 100×100 comes out 100×50.
    const QSize fitted = drawing.defaultSize().scaled(size, Qt::KeepAspectRatio);
    QPixmap picture(fitted);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    return picture;
}

QLabel* RichLabel(const QString& html, QWidget* parent) {
    auto* label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

QWidget* HelpStrip(const QString& text, QWidget* parent) {
    auto* strip = new QFrame(parent);
    strip->setObjectName("help");
    strip->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* words = new QLabel(text, strip);
    words->setWordWrap(true);
    layout->addWidget(words, 1);
    return strip;
}

}  // namespace ravelo
