// The label a telephone or fax number may carry. A book stores it as a word after the number
// ("+1 555 0100 Work"), as files made by earlier versions do; wherever a number leaves the book
// (the modem, a vCard, a server) it is split into the number and its label.
#pragma once

#include <string>
#include <string_view>

namespace orbly {

enum class NumberLabel { None, Work, Home, Cellular, Pager };

struct LabelledNumber {
    std::string number;  // the stored number without its label, blanks at the end taken off
    NumberLabel label = NumberLabel::None;
};

// Splits a stored number into the number and the label word that ends it (" Work", " Home",
// " Cellular", " Pager", in any letter case). A number without one is all number.
LabelledNumber SplitNumberLabel(std::string_view stored);

// The stored form of a number with a label: "555 0100" and Work give "555 0100 Work".
std::string WithNumberLabel(std::string_view number, NumberLabel label);

// The vCard TYPE word of a label ("work", "home", "cell", "pager"); "" for none.
std::string_view VcardTypeOf(NumberLabel label);

}  // namespace orbly
