#pragma once
// What the kernel has to tell the user: the desktop program shows a box, the command line writes
// to standard error, tests keep it.

#include <iosfwd>
#include <string>

namespace ravelo {

class IUserMessages {
public:
    virtual ~IUserMessages() = default;
    // A plain message ("Veld X niet gevonden").
    virtual void ShowMessage(const std::string& text) = 0;
    // A warning under its caption ("Ontbrekend bestand"); by default the two as one message.
    virtual void Warn(const std::string& caption, const std::string& text) { ShowMessage(caption + ": " + text); }
};

// One line of a stream each: "PREFIX: text" for a message, "caption: text" for a warning.
class TStreamMessages : public IUserMessages {
public:
    explicit TStreamMessages(std::ostream& out, std::string prefix = "ravelo") : FOut(out), FPrefix(std::move(prefix)) {}
    void ShowMessage(const std::string& text) override;
    void Warn(const std::string& caption, const std::string& text) override;

private:
    std::ostream& FOut;
    std::string FPrefix;
};

}  // namespace ravelo
