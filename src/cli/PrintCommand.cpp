// orbly-cli print: a book, or one of its groups, printed to a PDF file in any of the four
// layouts, with the user's print settings, on the paper or label sheet named.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "cli/CliUi.h"
#include "cli/Commands.h"
#include "core/OBDoc.h"
#include "core/PostalFormat.h"
#include "core/Settings.h"
#include "print/LabelSheets.h"
#include "print/Papers.h"
#include "print/PdfOutput.h"
#include "print/PrintChoices.h"
#include "print/PrintWorks.h"

namespace orbly::cli {
namespace {

// Turns the command line into a PDF in stages, each of which can end the command: the arguments
// are parsed into this struct, the book is opened, the options, the paper and the list of contact
// ids are settled, and WritePdf prints that list. Bad arguments and unknown layouts or papers give
// status 2; a book, label product, group or output that fails gives 1. Later stages rely on
// earlier ones, as the paper can come from the label product and the selection from the open book.
struct PrintArgs {
    std::string book;
    std::string layout;
    std::string group;
    std::string product;
    std::string paper;
    std::string pdf;
    std::string senderCountry;
    int startLabel = 1;
    bool centre = false;
};

// Gives nothing on any misuse: no leading book, an unknown flag, a flag without its value, or no
// PDF path. A flag given twice keeps its last value.
std::optional<PrintArgs> ParsePrintArgs(const Args& args) {
    if (args.empty() || args[0].starts_with("--")) {
        return std::nullopt;
    }
    PrintArgs parsed;
    parsed.book = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--centre" || flag == "--center") {
            parsed.centre = true;
            continue;
        }
        // Every flag from here on takes the next argument as its value, whatever it looks like: in
        // "--group --pdf x" the group becomes "--pdf", and "x" is then refused as an unknown flag.
        if (i + 1 >= args.size()) {
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--layout") {
            parsed.layout = value;
        } else if (flag == "--group") {
            parsed.group = value;
        } else if (flag == "--label-product") {
            parsed.product = value;
        } else if (flag == "--paper") {
            parsed.paper = value;
        } else if (flag == "--pdf") {
            parsed.pdf = value;
        } else if (flag == "--sender-country") {
            parsed.senderCountry = value;
        } else if (flag == "--start-label") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // The whole value must be a number: "" stops at its start and "3x" stops at the x. A
            // number too large for long comes back as LONG_MAX, so the upper limit refuses it too.
            if (end == value.c_str() || *end != '\0' || n < 1 || n > 1000) {
                return std::nullopt;
            }
            parsed.startLabel = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    if (parsed.pdf.empty()) {
        return std::nullopt;
    }
    return parsed;
}

// An empty name, as when --layout is absent, means the table. Names match exactly, so "Labels"
// gives nothing.
std::optional<print::PrintLayout> LayoutNamed(const std::string& name) {
    if (name.empty() || name == "table") {
        return print::PrintLayout::Table;
    }
    if (name == "cards") {
        return print::PrintLayout::Cards;
    }
    if (name == "envelopes") {
        return print::PrintLayout::Envelopes;
    }
    if (name == "labels") {
        return print::PrintLayout::Labels;
    }
    return std::nullopt;
}

}  // namespace

// The layout is checked before the book is opened, but a paper name only after it, so a bad paper
// goes unreported when the book fails to open.
int CommandPrint(const Args& args) {
    const std::optional<PrintArgs> parsed = ParsePrintArgs(args);
    if (!parsed) {
        return 2;
    }
    const std::optional<print::PrintLayout> layout = LayoutNamed(parsed->layout);
    if (!layout) {
        std::cerr << "orbly-cli: the layout is table, cards, envelopes or labels\n";
        return 2;
    }
    CSettings settings;
    settings.Load();
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(parsed->book)) {
        return 1;
    }
    // The saved settings come first and the command line goes over them; without their flags,
    // centring is off and the start label is 1, whatever was saved.
    print::PrintOptions options = print::PrintOptions::FromSettings(settings);
    options.layout = *layout;
    options.labelCentre = parsed->centre;
    options.senderCountry = parsed->senderCountry.empty() ? LocaleCountry() : parsed->senderCountry;
    options.startLabel = parsed->startLabel;

    std::optional<print::TwipRect> paper;
    if (!parsed->product.empty()) {
        const print::CLabelCatalog catalog = print::CLabelCatalog::Load();
        const print::LabelSheet* sheet = catalog.Find(parsed->product);
        if (sheet == nullptr) {
            std::cerr << "orbly-cli: no label product is called \"" << parsed->product << "\""
                      << (catalog.Products().empty()
                              ? " (the label templates of glabels-data are not installed)"
                              : "")
                      << '\n';
            return 1;
        }
        // Copied into the options, because the catalog ends with this block.
        options.labelSheet = *sheet;
        paper = print::TwipRect{0, 0, sheet->pageWidth, sheet->pageHeight};
    }
    // A named paper replaces the page size taken from the label product, while the label sheet
    // itself stays in the options.
    if (!parsed->paper.empty()) {
        paper = print::PaperByName(parsed->paper);
        if (!paper) {
            std::cerr << "orbly-cli: unknown paper \"" << parsed->paper
                      << "\" (A3, A4, A5, letter, legal, executive, DL, C5, C6, 10, monarch or "
                         "WIDTHxHEIGHTmm)\n";
            return 2;
        }
    }
    if (!paper) {
        // The result is dereferenced unchecked, so "DL" must stay a name that PaperByName knows.
        paper = *layout == print::PrintLayout::Envelopes ? *print::PaperByName("DL")
                                                         : print::DefaultPaper();
    }

    std::vector<std::uint32_t> selection;
    if (parsed->group.empty()) {
        selection = doc.Contacts().Ids();
    } else {
        // Kept apart from the selection, so that a group without members ends as "nothing to
        // print" and not as an unknown group.
        bool found = false;
        doc.Groups().Walk([&](std::uint32_t id, const CGroup& group) {
            // When several groups share the name, the first in walk order is printed.
            if (!found && group.strName.Utf8() == parsed->group) {
                found = true;
                for (const GroupMemberEntry& member : doc.Directory().GroupMemberEntries(id)) {
                    selection.push_back(member.id);
                }
            }
        });
        if (!found) {
            std::cerr << "orbly-cli: the book has no group called \"" << parsed->group << "\"\n";
            return 1;
        }
    }
    // Envelopes and labels go by post: contacts without a postal address are left out, and said.
    if (*layout == print::PrintLayout::Envelopes || *layout == print::PrintLayout::Labels) {
        std::vector<std::uint32_t> unaddressed;
        for (const std::uint32_t id : selection) {
            const CData* contact = doc.GetEntry(id);
            if (contact != nullptr && contact->GetAddressArr().empty()) {
                unaddressed.push_back(id);
            }
        }
        if (!unaddressed.empty()) {
            selection = print::LeaveOut(std::move(selection), unaddressed);
            std::cerr << "orbly-cli: " << unaddressed.size()
                      << (unaddressed.size() == 1 ? " contact has" : " contacts have")
                      << " no postal address and " << (unaddressed.size() == 1 ? "is" : "are")
                      << " left out\n";
        }
    }
    // Tested after the filter, so it also covers a selection whose contacts all lacked an address;
    // no PDF is begun.
    if (selection.empty()) {
        std::cerr << "orbly-cli: there is nothing to print\n";
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    print::CPrintWorks works(doc, options, selection);
    const print::PdfResult result = print::WritePdf(works, *paper, parsed->pdf);
    if (result.error) {
        std::cerr << "orbly-cli: " << *result.error << '\n';
        return 1;
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << result.pages << (result.pages == 1 ? " page" : " pages") << " written to "
              << parsed->pdf << " in " << elapsed.count() << " s\n";
    // The PDF is already written, so cut contacts are only a warning and the status stays 0.
    if (!result.cut.empty()) {
        std::string names;
        for (const std::uint32_t id : result.cut) {
            names += (names.empty() ? "" : ", ") +
                     StoredText(doc.Directory().GetDisplayName(doc.GetEntry(id)->GetName())).Utf8();
        }
        std::cerr << "orbly-cli: " << result.cut.size()
                  << (result.cut.size() == 1 ? " contact does" : " contacts do") << " not fit on "
                  << (*layout == print::PrintLayout::Labels ? "a label" : "an envelope")
                  << " even in the smallest text and " << (result.cut.size() == 1 ? "is" : "are")
                  << " cut: " << names << '\n';
    }
    return 0;
}

}  // namespace orbly::cli
