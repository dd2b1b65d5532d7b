/*
 * Plays a second address book client against a CardDAV server: khard reads and edits vCard files
 * in a local folder, and vdirsyncer carries changes between that folder and the server. The
 * constructor writes the configuration both programs are started with. Edits and queries touch
 * only the local folder, so a test calls Sync after an edit to publish it and before a query to
 * see what the server has. A command that fails is reported as a test failure, and the calling
 * code carries on.
 */
#include "support/VdirClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace orbly::test {

namespace {

constexpr const char* kKhard = "/usr/bin/khard";
constexpr const char* kVdirsyncer = "/usr/bin/vdirsyncer";

// A string value of vdirsyncer's configuration, which it reads as JSON.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Only these two characters are escaped: a"b\c becomes "a\"b\\c".
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string CommandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const auto& arg : argv) {
        line += (line.empty() ? "" : " ") + arg;
    }
    return line;
}

// Reports a failed command as a non-fatal test failure and still returns the run, so callers must
// cope with empty or partial output. With `nothingFoundIsFine`, exit code 1 passes only if nothing
// was written; code 1 with a message still fails.
ProgramRun Run(const std::vector<std::string>& argv, const std::string& input,
               bool nothingFoundIsFine = false) {
    ProgramRun run = RunProgram(argv, input);
    const bool nothingFound = nothingFoundIsFine && run.exitCode == 1 && run.output.empty();
    if (run.exitCode < 0) {
        ADD_FAILURE() << argv[0] << " did not run (its Debian package is "
                      << std::filesystem::path(argv[0]).filename().string() << ")";
    } else if (run.exitCode != 0 && !nothingFound) {
        ADD_FAILURE() << CommandLine(argv) << " ended with " << run.exitCode << ":\n" << run.output;
    }
    return run;
}

}  // namespace

VdirClient::VdirClient(const TempDir& dir, const std::string& baseUrl,
                       const std::string& collection, const std::string& user,
                       const std::string& password)
    : m_root(dir.File("vdir-client")), m_cards(m_root + "/cards/") {
    std::filesystem::create_directories(m_cards);
    std::filesystem::create_directories(m_root + "/status");
    // One collection (collections = null), so that discover asks nothing. A card changed on
    // both sides since the last sync is left unresolved (no conflict_resolution): vdirsyncer then
    // fails, and with it the test, rather than one side's edit being dropped unseen.
    std::string url = baseUrl;
    // `collection` is appended as it stands and must bring its own leading slash: "/dav/" and
    // "/book/" give "/dav/book/", not a doubled slash.
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    std::string config = "[general]\nstatus_path = " + Quoted(m_root + "/status/") + "\n\n";
    config += "[pair book]\na = \"book_local\"\nb = \"book_remote\"\ncollections = null\n\n";
    config += "[storage book_local]\ntype = \"filesystem\"\nfileext = \".vcf\"\n";
    config += "path = " + Quoted(m_cards) + "\n\n";
    config += "[storage book_remote]\ntype = \"carddav\"\nurl = " + Quoted(url + collection) + "\n";
    config += "username = " + Quoted(user) + "\npassword = " + Quoted(password) + "\n";
    WriteFile(m_root + "/vdirsyncer.conf", config);
    // No editor: a khard command that would open one fails instead.
    WriteFile(m_root + "/khard.conf", "[addressbooks]\n[[book]]\npath = " + m_cards +
                                          "\n\n[general]\neditor = /bin/false\n"
                                          "merge_editor = /bin/false\n");
    // khard edit asks before it writes a change.
    WriteFile(m_root + "/yes", "y\n");
}

void VdirClient::Sync() {
    // Discovery has to succeed once before the pair can be synced. A failed attempt leaves the
    // flag unset, so the next Sync tries again.
    if (!m_discovered) {
        m_discovered = Vdirsyncer({"discover"}).exitCode == 0;
    }
    // vdirsyncer refuses a sync that would delete every card on the other side unless told to:
    // here, removing the book's last card is what a test does on purpose.
    Vdirsyncer({"sync", "--force-delete"});
}

void VdirClient::New(const std::string& yaml) {
    WriteFile(m_root + "/new.yaml", yaml);
    Khard({"new", "--addressbook", "book", "--input-file", m_root + "/new.yaml"});
}

// Takes the card as khard's YAML, replaces the first occurrence of `before` only, and feeds the
// whole text back. `before` must therefore be distinctive: "555" would hit whichever number comes
// first.
void VdirClient::Modify(const std::string& name, const std::string& before,
                        const std::string& after) {
    std::string yaml = Show(name);
    const std::size_t at = yaml.find(before);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << before << "\" in " << name << ":\n" << yaml;
        return;
    }
    yaml.replace(at, before.size(), after);
    WriteFile(m_root + "/edit.yaml", yaml);
    const ProgramRun run =
        Khard({"edit", "--input-file", m_root + "/edit.yaml", "name:" + name}, m_root + "/yes");
    // An exit code of 0 does not prove that the card was written, so the output must also show the
    // question followed by "Done". They share a line because the "y" comes from a file and is not
    // echoed. A non-zero code was already reported by Run.
    if (run.exitCode == 0 && run.output.find("(y/N) Done") == std::string::npos) {
        ADD_FAILURE() << "khard did not change " << name << ":\n" << run.output;
    }
}

void VdirClient::Remove(const std::string& name) {
    Khard({"remove", "--force", "name:" + name});
}

std::vector<std::string> VdirClient::Cards() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_cards)) {
        if (entry.path().extension() == ".vcf") {
            files.push_back(entry.path().string());
        }
    }
    // Directory iteration has no defined order; sorting by path makes the result repeatable,
    // though the order follows file names, not contact names.
    std::sort(files.begin(), files.end());
    std::vector<std::string> cards;
    for (const auto& file : files) {
        cards.push_back(ReadFile(file));
    }
    return cards;
}

std::string VdirClient::Show(const std::string& name) {
    return Khard({"show", "--format", "yaml", "name:" + name}).output;
}

std::vector<std::string> VdirClient::Phones(const std::string& name) {
    return Listed("phone", name);
}

std::vector<std::string> VdirClient::Emails(const std::string& name) {
    return Listed("email", name);
}

std::vector<std::string> VdirClient::KhardCommand(std::vector<std::string> args) const {
    // The program and its --config option go ahead of the subcommand, so {"show", ...} becomes
    // khard --config FILE show ...
    args.insert(args.begin(), {kKhard, "--config", m_root + "/khard.conf"});
    return args;
}

ProgramRun VdirClient::Khard(const std::vector<std::string>& args, const std::string& input) {
    return Run(KhardCommand(args), input);
}

ProgramRun VdirClient::Vdirsyncer(std::vector<std::string> args) {
    args.insert(args.begin(), {kVdirsyncer, "--config", m_root + "/vdirsyncer.conf"});
    // The pair's name comes last, after the subcommand's options: sync --force-delete book.
    args.push_back("book");
    return Run(args, "/dev/null");
}

std::vector<std::string> VdirClient::Listed(const std::string& command, const std::string& name) {
    std::vector<std::string> args = {command, "--parsable", "name:" + name};
    // khard's email listing opens with an extra line that this option drops; the phone listing is
    // asked for without it.
    if (command == "email") {
        args.push_back("--remove-first-line");
    }
    // Lines "value<TAB>name<TAB>type"; none found is khard's exit code 1 with nothing written.
    std::vector<std::string> values;
    std::istringstream lines(Run(KhardCommand(args), "/dev/null", true).output);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the text before the first tab, so "123<TAB>Ann<TAB>home" yields "123"; a line
        // without a tab is skipped.
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
            values.push_back(line.substr(0, tab));
        }
    }
    return values;
}

}  // namespace orbly::test
