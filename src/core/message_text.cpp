/*
 * Makes a bounded, printable excerpt of outside text: bytes are read as UTF-8 sequences, control
 * and invalid bytes are written as escapes, and an ellipsis is added when input remains.
 */
#include "core/message_text.h"

#include "core/text.h"

namespace ravelo {

namespace {

// \n, \r, \t and backslash get short escapes; any other byte becomes \x and two uppercase hex
// digits, so 0x00 is "\x00".
void AppendEscapedByte(std::string& out, unsigned char c) {
    static const char* hex = "0123456789ABCDEF";
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\\': out += "\\\\"; return;
        default:
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
    }
}

}  // namespace

std::string TextExcerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        const std::size_t length = Utf8Sequence(text, i, cp);
        // A length of zero from Utf8Sequence means the byte is escaped on its own and the scan
        // moves one byte on.
        if (length == 0 || c < 0x20 || c == 0x7F || c == '\\') {
            AppendEscapedByte(out, c);
            i += 1;
        } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            AppendEscapedByte(out, c);  // C1 controls: U+0080 to U+009F
            AppendEscapedByte(out, static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        // Each escaped byte or pair counts as one character: "a\nb" with maxChars 2 gives "a\n"
        // followed by the ellipsis.
        ++chars;
    }
    if (i < text.size()) out += "\xE2\x80\xA6";  // …
    return out;
}

}  // namespace ravelo
