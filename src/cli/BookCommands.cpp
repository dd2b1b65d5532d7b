// dump, resave, tree and tip: commands on an address book file.
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "cli/BookJson.h"
#include "cli/CliUi.h"
#include "cli/Commands.h"
#include "core/Duplicates.h"
#include "core/OBDoc.h"
#include "platform/TextEncoding.h"

namespace orbly::cli {
namespace {

// The settings the program would run with: the user's options file.
CSettings UserSettings() {
    CSettings settings;
    settings.Load();
    return settings;
}

}  // namespace

std::optional<long> NumberArg(const std::string& text, long low, long high) {
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= low && value <= high) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int CommandDump(const Args& args) {
    if (args.size() != 1) {
        return 2;
    }
    CSettings settings;
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    std::cout << BookToJson(doc).dump(2) << '\n';
    return 0;
}

int CommandNew(const Args& args) {
    if (args.size() != 1) {
        return 2;
    }
    if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(args[0], ec))) {
        std::cerr << args[0] << " already exists; a new book is never written over a file.\n";
        return 1;
    }
    CSettings settings;
    CliUi ui;
    COBDoc doc(settings, ui);
    doc.OnNewDocument();
    return doc.OnSaveDocument(args[0]) ? 0 : 1;
}

int CommandResave(const Args& args) {
    if (args.size() != 2) {
        return 2;
    }
    CSettings settings;
    CliUi ui;
    COBDoc doc(settings, ui);
    return doc.OnOpenDocument(args[0]) && doc.OnSaveDocument(args[1]) ? 0 : 1;
}

int CommandTree(const Args& args) {
    if (args.empty()) {
        return 2;
    }
    CSettings settings = UserSettings();
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const bool organize = args[i] == "--organize";
        if ((!organize && args[i] != "--mode") || i + 1 >= args.size()) {
            return 2;
        }
        const auto value = NumberArg(args[i + 1], 0, organize ? 2 : 3);
        if (!value) {
            std::cerr << args[i] << ": " << args[i + 1] << " is not one of the choices\n";
            return 2;
        }
        (organize ? settings.nOrganizeBy : settings.nActiveView) = static_cast<int>(*value);
    }
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    CMemoryTree tree;
    doc.LoadTreeData(tree);
    std::cout << tree.Listing([](const std::string& s) { return text::ToUtf8(s); });
    return 0;
}

int CommandTip(const Args& args) {
    if (args.size() != 2) {
        return 2;
    }
    const auto data = NumberArg(args[1], 0, 0xFFFFFFFFL);
    if (!data) {
        std::cerr << args[1] << " is not an item number\n";
        return 2;
    }
    CSettings settings = UserSettings();
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    std::cout << text::ToUtf8(doc.GetTipText(static_cast<std::uint32_t>(*data))) << '\n';
    return 0;
}

// Each set: its reasons, then its contacts (identifier, tab, name), a blank line after it.
int CommandDuplicates(const Args& args) {
    if (args.size() != 1) {
        return 2;
    }
    CSettings settings = UserSettings();
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    for (const DuplicateSet& set : FindDuplicates(doc)) {
        std::string reasons;
        for (const DuplicateReason reason : set.reasons) {
            reasons += (reasons.empty() ? "" : ", ") + std::string(ReasonText(reason));
        }
        std::cout << reasons << '\n';
        for (const std::uint32_t id : set.contacts) {
            std::cout << id << '\t' << text::ToUtf8(doc.Contacts().Lookup(id)->GetName()) << '\n';
        }
        std::cout << '\n';
    }
    return 0;
}

}  // namespace orbly::cli
