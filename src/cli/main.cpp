// orbly-cli: the address book core from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "platform/File.h"

namespace {

// The adjacent literals join into one string, so each line needs its own \n. Nothing ties this
// text to kCommands or to the options a command parses: a new command or option has to be added
// here by hand as well.
constexpr const char* kUsage =
    "usage: orbly-cli new BOOK.adr               write an empty address book (never over a file)\n"
    "       orbly-cli dump BOOK.adr              print the address book as JSON\n"
    "       orbly-cli resave IN.adr OUT.adr      open IN and save it to OUT\n"
    "       orbly-cli tree BOOK.adr [--organize 0|1|2] [--mode 0|1|2|3]\n"
    "                                            print the directory as the window shows it\n"
    "       orbly-cli tip BOOK.adr ITEM          print the tooltip of a directory item\n"
    "       orbly-cli options show [FILE]        print the settings (default: the user's)\n"
    "       orbly-cli options reset [FILE]       write the default settings\n"
    "       orbly-cli export text|csv|adr|vcf BOOK.adr OUT [--vcard 3.0|4.0]\n"
    "       orbly-cli export-selected csv|adr|vcf BOOK.adr OUT ID... [--vcard 3.0|4.0]\n"
    "       orbly-cli import csv|vcf|adr BOOK.adr FILE... [--no-merge] [--dry-run]\n"
    "                                            [--map COLUMN=TARGET]...\n"
    "       orbly-cli import netscape BOOK.adr   (the address book the registry store names)\n"
    "       orbly-cli clip csv|text|rtf BOOK.adr ID [--flag 0|1|2]\n"
    "       orbly-cli qr BOOK.adr ID --png OUT.png\n"
    "                                            the contact's vCard as a QR code picture\n"
    "       orbly-cli duplicates BOOK.adr        print the contacts that are probably one person\n"
    "       orbly-cli duplicates BOOK.adr --merge PLAN.json\n"
    "                                            merge them: [{\"keep\": ID, \"merge\": [ID...],\n"
    "                                            \"name\": \"kept name\"}...]\n"
    "       orbly-cli sync BOOK.adr [--server URL --user NAME] [--collection HREF] [--dry-run]\n"
    "                              [--allow-http] [--allow-mass-delete]\n"
    "                              [--keep-server-cards] [--keep-book-contacts]\n"
    "                                            two-way sync with a CardDAV address book\n"
    "       orbly-cli print BOOK.adr --pdf OUT.pdf [--layout table|cards|envelopes|labels]\n"
    "                       [--group NAME] [--label-product NAME] [--centre] [--paper PAPER]\n"
    "                       [--sender-country COUNTRY] [--start-label N]\n"
    "                                            print to a PDF file with the print settings\n";

// Pairs the word typed on the command line with the function that runs it. The function gets only
// the arguments after that word, and its result becomes the exit status, where 2 also asks main
// for the usage text.
struct Command {
    const char* name;
    int (*run)(const orbly::cli::Args&);
};

// Searched from the top for an exact match, so names must be unique, while their order does not
// matter: "export" does not catch "export-selected".
constexpr Command kCommands[] = {
    {"new", orbly::cli::CommandNew},       {"dump", orbly::cli::CommandDump},
    {"resave", orbly::cli::CommandResave}, {"tree", orbly::cli::CommandTree},
    {"tip", orbly::cli::CommandTip},       {"options", orbly::cli::CommandOptions},
    {"export", orbly::cli::CommandExport}, {"export-selected", orbly::cli::CommandExportSelected},
    {"import", orbly::cli::CommandImport}, {"clip", orbly::cli::CommandClip},
    {"qr", orbly::cli::CommandQr},         {"duplicates", orbly::cli::CommandDuplicates},
    {"sync", orbly::cli::CommandSync},     {"print", orbly::cli::CommandPrint},
};

}  // namespace

int main(int argc, char** argv) {
    // Comes before the dispatch so that it is in force before a command writes a file.
    orbly::platform::ReportFileSizeLimitAsDiskFull();
    if (argc >= 2) {
        // A std::string makes the comparison below compare characters; two char pointers would
        // compare addresses.
        const std::string name = argv[1];
        for (const auto& command : kCommands) {
            if (name == command.name) {
                // Skips the program and command names. For "orbly-cli sync a.adr --dry-run", argc
                // is 4 and the command gets {"a.adr", "--dry-run"}, so args[0] is the book. With
                // argc 2 the range is empty, which CommandSync answers with 2.
                const int status = command.run(orbly::cli::Args(argv + 2, argv + argc));
                // The usage text goes to stderr, keeping stdout for a command's own output. Other
                // statuses pass through without it.
                if (status == 2) {
                    std::cerr << kUsage;
                }
                return status;
            }
        }
    }
    // Reached when no command was given or the name is not in the table; both end like a command
    // called wrongly, with the usage text and status 2.
    std::cerr << kUsage;
    return 2;
}
