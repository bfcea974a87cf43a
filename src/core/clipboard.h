#pragma once
// The clipboard as the model sees it: one object as XML in a private format, plus plain text.
// The desktop program supplies the real clipboard; tests use TMemoryClipboard.

#include <map>
#include <optional>
#include <string>

namespace ravelo {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Replaces the clipboard's content by the plain text and the private-format data, at once.
    virtual void SetContent(const std::string& text, const std::string& format, const std::string& data) = 0;
    virtual std::optional<std::string> Data(const std::string& format) const = 0;
    virtual std::string Text() const = 0;
};

// Name of the private format: application key, full stop, "TEpgBaseData".
std::string ClipboardFormatName();
// The application key (the executable's base name); set once at start-up.
void SetApplicationKey(const std::string& key);
const std::string& ApplicationKey();

class TMemoryClipboard : public IClipboard {
public:
    void SetContent(const std::string& text, const std::string& format, const std::string& data) override {
        FText = text;
        FData.clear();
        FData[format] = data;
    }
    std::optional<std::string> Data(const std::string& format) const override {
        auto it = FData.find(format);
        if (it == FData.end()) return std::nullopt;
        return it->second;
    }
    std::string Text() const override { return FText; }

private:
    std::string FText;
    std::map<std::string, std::string> FData;
};

}  // namespace ravelo
