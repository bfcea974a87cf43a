#pragma once
// The system clipboard for the model: one object in the program's private format plus text.

#include <QString>

#include "core/clipboard.h"

namespace ravelo {

class TQtClipboard : public IClipboard {
public:
    void SetContent(const std::string& text, const std::string& format, const std::string& data) override;
    std::optional<std::string> Data(const std::string& format) const override;
    std::string Text() const override;
    // The MIME type under which a private format travels.
    static QString MimeType(const std::string& format);
};

}  // namespace ravelo
