#pragma once

#include <string>
#include <string_view>

namespace zolt {

// Reads back a value the program wrote into a field. Finite values read exactly as
// TextToNumber reads them; the spellings FormatFixed3 gives not-a-number and the infinities
// ("nan", "-nan", "inf", "-inf") read as what they stand for, so a result computed from a shown
// non-finite value is non-finite too.
double ReadShownNumber(std::string_view text);

// The shortest text that reads back as the same double: "250", "0.15", "1e+300", "inf".
std::string FormatShortest(double value);

// The text of a value that may be small: as FormatFixed3 for magnitudes of 1 and more, and with
// at least four significant digits below 1, so that 0.000384 reads "0.0003840" rather than
// "0.000". Zero reads "0.000". Locale-independent.
std::string FormatKeepingSmallDigits(double value);

}  // namespace zolt
