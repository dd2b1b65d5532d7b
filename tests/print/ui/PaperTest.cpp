/*
 * Checks that IsEnvelopePaper tells envelope sizes from sheets and that PaperTwips returns a
 * rectangle already turned to the orientation in the print data.
 */
#include <gtest/gtest.h>

#include "print/ui/Printout.h"

namespace orbly::print {
namespace {

TEST(Paper, EnvelopesAreToldFromSheets) {
    const std::pair<wxPaperSize, bool> cases[] = {
        {wxPAPER_LETTER, false},  {wxPAPER_A4, false},         {wxPAPER_LEGAL, false},
        {wxPAPER_NONE, false},    {wxPAPER_ENV_10, true},      {wxPAPER_ENV_DL, true},
        {wxPAPER_ENV_C5, true},   {wxPAPER_ENV_MONARCH, true}, {wxPAPER_JENV_KAKU2, true},
        {wxPAPER_PENV_1, true},
    };
    for (const auto& [paper, envelope] : cases) {
        EXPECT_EQ(IsEnvelopePaper(paper), envelope) << paper;
    }
    // A No. 10 envelope in landscape is wider than high, in twips.
    wxPrintData data;
    data.SetPaperId(wxPAPER_ENV_10);
    data.SetOrientation(wxLANDSCAPE);
    const print::TwipRect envelope = PaperTwips(data);
    // 9.5 inches at 1440 twips each is 13680; the tolerance of 20 twips, about a third of a
    // millimetre, leaves room for rounding.
    EXPECT_NEAR(envelope.Width(), 9.5 * 1440, 20);
    EXPECT_NEAR(envelope.Height(), 4.125 * 1440, 20);
}

}  // namespace
}  // namespace orbly::print
