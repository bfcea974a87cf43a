/*
 * Writes each message or warning as one flushed line on the stream, messages after the prefix and
 * warnings after their caption.
 */
#include "core/user_messages.h"

#include <ostream>

namespace ravelo {

void TStreamMessages::ShowMessage(const std::string& text) {
    FOut << FPrefix << ": " << text << '\n';
    FOut.flush();
}

void TStreamMessages::Warn(const std::string& caption, const std::string& text) {
    FOut << caption << ": " << text << '\n';
    FOut.flush();
}

}  // namespace ravelo
