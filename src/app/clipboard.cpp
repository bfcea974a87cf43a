/*
 * Puts one object on the system clipboard both as plain text and as bytes under a private MIME
 * type built from the format name, and reads either of them back.
 */
#include "app/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ravelo {

QString TQtClipboard::MimeType(const std::string& format) {
    // The type is lower-cased, so "Package" and "package" both travel as application/x-package.
    return "application/x-" + QString::fromStdString(format).toLower();
}

void TQtClipboard::SetContent(const std::string& text, const std::string& format, const std::string& data) {
    auto* mime = new QMimeData();
    mime->setText(QString::fromStdString(text));
    mime->setData(MimeType(format), QByteArray::fromStdString(data));
    // The clipboard takes ownership of the MIME data and replaces whatever it held.
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<std::string> TQtClipboard::Data(const std::string& format) const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Returns none when the clipboard is empty or holds nothing under this format's type, for
    // instance when it holds only text.
    if (!mime || !mime->hasFormat(MimeType(format))) return std::nullopt;
    return mime->data(MimeType(format)).toStdString();
}

std::string TQtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace ravelo
