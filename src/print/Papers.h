// Paper by name, for printing to a file: the common sheet and envelope sizes, and the paper the
// locale prefers when none is named.
#pragma once

#include <optional>
#include <string_view>

#include "print/PrintSurface.h"

namespace orbly::print {

// "A4", "A5", "A3", "letter", "legal", "executive" (portrait), envelopes "DL", "C5", "C6",
// "10" or "#10", "monarch" (landscape, as envelopes are printed), or "WIDTHxHEIGHTmm"; names
// ignore case. Nothing for anything else.
std::optional<TwipRect> PaperByName(std::string_view name);

// Letter where the locale's paper is letter (the United States and Canada), A4 elsewhere: from
// LC_ALL, LC_PAPER or LANG, the first one set.
bool LocalePrefersLetter();
TwipRect DefaultPaper();

}  // namespace orbly::print
