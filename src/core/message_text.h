#pragma once
// Outside text (a field of a file, a server's answer) quoted inside a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace ravelo {

// At most maxChars characters of the text, followed by "…" when it was longer. Control
// characters and bytes that are no UTF-8 are shown as \n, \t, \r or \xNN, so that a message
// is never cut short by a NUL nor garbled by a terminal; a character is never split.
std::string TextExcerpt(std::string_view text, std::size_t maxChars = 40);

}  // namespace ravelo
