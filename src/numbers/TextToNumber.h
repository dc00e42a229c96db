#pragma once

#include <string_view>

namespace zolt {

// Reads the leading decimal number of a text, the way every entry field and catalogue value is
// read: leading white space skipped, an optional sign, ASCII digits with at most one '.', and an
// optional exponent ('e' or 'E', optional sign, digits). The rest of the text is ignored; a text
// without a number reads as 0.0. The process locale never matters: ',' always ends the number.
// Spellings of infinity or not-a-number and hexadecimal notation are not numbers here.
// Magnitudes beyond the double range read as +-infinity, those below it as +-0.0.
double TextToNumber(std::string_view text);

// Whether TextToNumber reads the whole text, less leading and trailing white space, as one
// number: a sign, digits with at most one '.', an exponent with digits. "250", " -1.5e3 " and
// "1e400" are plain numbers; "250mm", "1,2", "1e", "." and a blank text are not.
bool IsPlainNumber(std::string_view text);

}  // namespace zolt
