// dump, resave, tree and tip: commands on an address book file.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <system_error>

#include "cli/BookJson.h"
#include "cli/CliUi.h"
#include "cli/Commands.h"
#include "core/Duplicates.h"
#include "core/FileErrorMessage.h"
#include "core/MergeContacts.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "platform/File.h"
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

// The whole text must be the number: "12x" stops after two of its three characters and is refused.
// std::stol throws on text without a number and on values beyond long; both come back as nothing.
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
    // The settings stay as constructed here: unlike tree and tip, dump does not load the user's
    // options file.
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
    // symlink_status does not follow links, so even a link whose target is gone counts as
    // existing. With the error code a failed lookup does not throw; it counts as not existing, and
    // the save then decides.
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
    // The save is tried only when the book opened, so a failed read never writes the second path.
    return doc.OnOpenDocument(args[0]) && doc.OnSaveDocument(args[1]) ? 0 : 1;
}

int CommandTree(const Args& args) {
    if (args.empty()) {
        return 2;
    }
    CSettings settings = UserSettings();
    // Options come in pairs after the book's path, hence the step of two. A word without a value
    // is misuse, and a repeated option takes its last value.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const bool organize = args[i] == "--organize";
        if ((!organize && args[i] != "--mode") || i + 1 >= args.size()) {
            return 2;
        }
        // --organize takes 0 to 2 and --mode 0 to 3, so "--mode 3" is accepted and "--organize 3"
        // is refused.
        const auto value = NumberArg(args[i + 1], 0, organize ? 2 : 3);
        if (!value) {
            std::cerr << args[i] << ": " << args[i + 1] << " is not one of the choices\n";
            return 2;
        }
        (organize ? settings.nOrganizeBy : settings.nActiveView) = static_cast<int>(*value);
    }
    // The options are applied to the settings before the document is built on them. They hold for
    // this run only, as nothing here saves the settings.
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    CMemoryTree tree;
    doc.Directory().LoadTreeData(tree);
    std::cout << tree.Listing([](const std::string& s) { return text::ToUtf8(s); });
    return 0;
}

int CommandTip(const Args& args) {
    if (args.size() != 2) {
        return 2;
    }
    // The upper bound is the largest 32-bit value, so the cast to std::uint32_t below loses
    // nothing.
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
    std::cout << text::ToUtf8(doc.Directory().GetTipText(static_cast<std::uint32_t>(*data)))
              << '\n';
    return 0;
}

namespace {

// A merge plan: a JSON array of {"keep": ID, "merge": [ID, ...], "name": "kept name"}, the name
// optional. Every plan is checked against the book, and no contact may be in two plans, before
// anything changes.
std::optional<std::vector<MergePlan>> ReadMergePlans(const std::string& path, const COBDoc& doc) {
    const auto refuse = [&path](const std::string& why) -> std::optional<std::vector<MergePlan>> {
        std::cerr << FormatString(StringId::MergePlanBad, {path, why}) << '\n';
        return std::nullopt;
    };
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError& error) {
        std::cerr << FileErrorMessage(error) << '\n';
        return std::nullopt;
    }
    // With exceptions off, malformed JSON gives a discarded value that is no array, so broken text
    // and a wrong top level get the same refusal.
    const nlohmann::json plans = nlohmann::json::parse(bytes, nullptr, false);
    if (!plans.is_array()) {
        return refuse("it is not a JSON array of merges");
    }
    std::vector<MergePlan> result;
    std::set<std::uint32_t> named;
    for (const auto& entry : plans) {
        // The checks run from left to right: entry["keep"] may be read only once the key is known
        // to exist, because operator[] on a const object requires it.
        if (!entry.is_object() || !entry.contains("keep") || !entry["keep"].is_number_unsigned() ||
            !entry.contains("merge") || !entry["merge"].is_array() ||
            (entry.contains("name") && !entry["name"].is_string())) {
            return refuse(
                "each merge needs \"keep\" (an identifier) and \"merge\" (a list of "
                "identifiers), and may have \"name\" (a text)");
        }
        MergePlan plan;
        plan.keep = entry["keep"].get<std::uint32_t>();
        for (const auto& id : entry["merge"]) {
            if (!id.is_number_unsigned()) {
                return refuse("\"merge\" holds something that is not an identifier");
            }
            plan.others.push_back(id.get<std::uint32_t>());
        }
        if (entry.contains("name")) {
            plan.name = text::FromUtf8(entry["name"].get<std::string>());
        }
        // An empty text means that the plan can be made. All plans are checked against the book as
        // it was opened, which holds up later only because no two of them share a contact.
        if (const std::string problem = CheckMergePlan(doc, plan); !problem.empty()) {
            return refuse(problem);
        }
        std::vector<std::uint32_t> set = plan.others;
        set.push_back(plan.keep);
        // The kept contact counts as well. After keep 1 with merge [2], a second plan naming 2 in
        // either place fails to insert it and the whole file is refused. A number repeated within
        // one plan would be caught in the same way.
        for (const std::uint32_t id : set) {
            if (!named.insert(id).second) {
                return refuse("contact " + std::to_string(id) + " is in two merges");
            }
        }
        result.push_back(std::move(plan));
    }
    return result;
}

int MergeDuplicates(const std::string& book, const std::string& planFile) {
    CSettings settings = UserSettings();
    CliUi ui;
    COBDoc doc(settings, ui);
    // Asked for before opening, so that the lock covers the whole span from reading the book to
    // saving it.
    doc.HoldLockWhileOpen(true);
    if (!doc.OnOpenDocument(book)) {
        return 1;
    }
    const auto plans = ReadMergePlans(planFile, doc);
    if (!plans) {
        return 1;
    }
    // Changes start only here, after the complete plan file was accepted. The kept contact is
    // looked up after its merge, so the line shows its final name; the count includes it, so two
    // merged into one kept gives 3 contacts.
    for (const MergePlan& plan : *plans) {
        ApplyMerge(doc, plan);
        std::cout << "merged\t" << plan.keep << '\t' << doc.GetEntry(plan.keep)->GetName().Utf8()
                  << '\t' << plan.others.size() + 1 << " contacts\n";
    }
    // An empty plan array changes nothing, and the book's file is then not rewritten.
    if (doc.IsModified() && !doc.OnSaveDocument(book)) {
        return 1;
    }
    return 0;
}

}  // namespace

// Each set: its reasons, then its contacts (identifier, tab, name), a blank line after it.
// With --merge PLAN.json the plan's merges are made and the book saved.
int CommandDuplicates(const Args& args) {
    if (args.size() == 3 && args[1] == "--merge") {
        return MergeDuplicates(args[0], args[2]);
    }
    if (args.size() != 1) {
        return 2;
    }
    CSettings settings = UserSettings();
    CliUi ui;
    COBDoc doc(settings, ui);
    if (!doc.OnOpenDocument(args[0])) {
        return 1;
    }
    // This form only reads: the sets are printed and the book is never saved.
    for (const DuplicateSet& set : FindDuplicates(doc)) {
        std::string reasons;
        for (const DuplicateReason reason : set.reasons) {
            reasons += (reasons.empty() ? "" : ", ") + std::string(ReasonText(reason));
        }
        std::cout << reasons << '\n';
        for (const std::uint32_t id : set.contacts) {
            std::cout << id << '\t' << doc.Contacts().Lookup(id)->GetName().Utf8() << '\n';
        }
        std::cout << '\n';
    }
    return 0;
}

}  // namespace orbly::cli
