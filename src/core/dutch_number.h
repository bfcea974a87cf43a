#pragma once
// Numbers as every screen, page, export and command of the program writes them for a reader,
// whatever the machine's locale: a decimal comma, "-0,00" as "0,00", and thousands set apart by a
// no-break space (U+00A0) where grouped. Machine-readable output (JSON, stored files) keeps its
// own notation.

#include <string>
#include <string_view>

namespace ravelo {

// "--" for a value that is no finite number: no reader should take it for a figure.
std::string DutchNumber(double value, int decimals, bool grouped = true);
// A difference with its sign always written: "+0,02", "−0,03" (U+2212), "±0,00".
std::string SignedDutchNumber(double value, int decimals, bool grouped = true);
// An option text as a reader sees it: a point between two digits becomes a comma ("3.5" -> "3,5",
// "Collector 2.4 m²" -> "Collector 2,4 m²"); codes such as "D.2b2" keep their point.
std::string DutchDecimals(std::string_view text);
// A number typed with a point or a comma, and nothing else; false when it is no finite number.
bool ParseDutchNumber(std::string_view text, double& value);

}  // namespace ravelo
