// The string table's second part: the status bar texts and tooltips of the commands, keyed by
// the command's number.
#include "core/StringTable.h"

namespace orbly {
namespace {

// Ties a command number to a string literal. The view points at the literal itself, so an entry
// owns no memory, and a view handed out from the table stays valid for the whole run of the
// program.
struct CommandEntry {
    int command;
    // The first newline character is the border: what stands before it is the status bar text, and
    // whatever follows is the tooltip. A text without a newline, such as that of 57616, has a
    // status bar text and no tooltip.
    std::string_view text;  // status bar text, line break, tooltip
};

// The rows are not sorted by number: 33090 to 33094 stand between 33025 and 33026, so a binary
// search would miss entries. Numbers may be skipped (33043 and 33045 have no row), but each should
// occur once, because the lookup stops at the first match and a second row would never be shown.
// Tooltips do repeat: 33052, 57607 and 57609 all read "Print", so a tooltip cannot serve to
// identify a command.
constexpr CommandEntry kCommandStrings[] = {
    {33000, "Dial the selected contact\nDial now"},
    {33002, "Send an email to the selected contact or group\nSend Mail"},
    {33003, "Clear the form to type a new contact\nNew Contact"},
    {33004, "Add the contact typed in the form to the address book\nAdd Contact"},
    {33005, "Put the fax number into the dialer\nSend Fax"},
    {33006, "Delete the selected contact or group\nDelete"},
    {33007, "Create a new group of contacts\nNew Group"},
    {33008, "Set up Orbly step by step\nConfiguration Wizard"},
    {33009, "Save changes to the address book automatically\nAutosave"},
    {33010, "Log internet use with Orbly\nInternet Logging"},
    {33011, "View the internet log\nView Log"},
    {33012, "Learn how to define your own letter templates\nLetter Templates"},
    {33013, "Organize the address book on first names\nFirst Names"},
    {33014, "Organize the address book on last names\nLast Names"},
    {33015, "Organize the address book on names as originally entered\nNames as Entered"},
    {33016, "Open the Orbly window\nOpen"},
    {33017, "Exit Orbly and stop starting it with the desktop session\nStop Using"},
    {33018, "Show the help contents\nHelp"},
    {33019, "Hide the window; Orbly stays in the notification area\nHide"},
    {33020, "Export the address book to a file\nExport"},
    {33021, "Import contacts from a file or another address book\nImport"},
    {33022, "Define the prefixes and postfixes of names\nPrefixes/Postfixes"},
    {33023, "Store the changes of the form in the selected contact\nUpdate Contact"},
    {33024, "Choose your email client and internet browser\nEmail and Browser"},
    {33025, "Find a contact\nFind"},
    {33090, "Find contacts that are probably the same person, and merge them\nFind Duplicates"},
    {33093, "Show only the contacts that hold every word typed in the search field\nSearch"},
    {33094, "Show the selected contact as a QR code that a phone's camera reads\nShow as QR Code"},
    {33091, "Keep the address book in step with a CardDAV server\nSynchronize"},
    {33092,
     "The server, user and address book this book is synchronized with\nSynchronize Settings"},
    {33026, "Visit the web site of the selected contact\nVisit Website"},
    {33027, "Ask before a record is updated\nConfirm Updates"},
    {33028, "Export the selected entries to a file\nExport Selected"},
    {33029, "Ask before a contact is dragged into a group\nConfirm Dragging"},
    {33030, "Add another voice number to the selected contact\nAdd Voice Number"},
    {33031, "Add another fax number to the selected contact\nAdd Fax Number"},
    {33032, "Add another email address to the selected contact\nAdd Email Address"},
    {33033, "Add another URL to the selected contact\nAdd URL"},
    {33034, "Add another postal address to the selected contact\nAdd Address"},
    {33035, "Remove the shown voice number of the selected contact\nRemove Voice Number"},
    {33036, "Remove the shown fax number of the selected contact\nRemove Fax Number"},
    {33037, "Remove the shown email address of the selected contact\nRemove Email Address"},
    {33038, "Remove the shown URL of the selected contact\nRemove URL"},
    {33039, "Remove the shown postal address of the selected contact\nRemove Address"},
    {33040, "Write a letter to the selected contact\nWrite Letter"},
    {33041, "Edit the groups of the address book\nEdit Groups"},
    {33042, "Start Orbly when you log in\nAutostart"},
    {33044, "Shut off the sounds of all events\nSounds Off"},
    {33046, "Show or hide the quick dialer\nQuick Dialer"},
    {33051, "Choose your word processor\nWord Processor"},
    {33052, "Print the selected contact\nPrint"},
    {33053, "Change the general options\nGeneral Options"},
    {33054, "Expand all sections of the address book\nExpand Address Book"},
    {33055, "Dial on double click\nPhone Dialer"},
    {33056, "Email on double click\nEmail Assistant"},
    {33058, "Visit the web site on double click\nWeb Browser"},
    {33059, "Write a letter on double click\nLetter Writing Assistant"},
    {33060, "Show the tabs at the top\nTabs on Top"},
    {33061, "Show the tabs at the bottom\nTabs at the Bottom"},
    {33062, "Show the tabs on the left\nTabs on the Left"},
    {33063, "Show the tabs on the right\nTabs on the Right"},
    {33083, "Show or hide the Main toolbar\nMain"},
    {33084, "Show or hide the Edit toolbar\nEdit"},
    {33085, "Show or hide the Commands toolbar\nCommands"},
    {33086, "Show or hide the Options toolbar\nOptions"},
    {33087, "Show or hide the Organization toolbar\nOrganization"},
    {33088, "Show or hide the Multiple Entries toolbar\nMultiple Entries"},
    {33089, "Export the selected entry\nExport"},
    {57600, "Create a new address book\nNew"},
    {57601, "Open an existing address book\nOpen"},
    {57603, "Save the address book\nSave"},
    {57604, "Save the address book with a new name\nSave As"},
    {57606, "Change the printer and printing options\nPrint Setup"},
    {57607, "Print the selection\nPrint"},
    {57609, "Print the address book\nPrint"},
    {57616, "Open this address book"},
    {57634, "Copy the selection to the clipboard\nCopy"},
    {57635, "Cut the selection to the clipboard\nCut"},
    {57637, "Insert the clipboard contents\nPaste"},
    {57643, "Undo the last action\nUndo"},
    {57644, "Redo the action undone last\nRedo"},
    {57664, "Display program information, version number and copyright\nAbout"},
    {57665, "Quit Orbly; prompts to save the address book\nExit"},
    {59393, "Show or hide the status bar\nToggle Status Bar"},
};

}  // namespace

// Gives the whole entry with its newline still inside; CommandStatusText and CommandTipText each
// cut their half out of it. The result refers to the table's literal, so nothing is copied and the
// caller has nothing to free.
std::string_view LoadCommandString(int command) {
    // A plain scan from the top, which works whatever order the rows are in. Its cost grows with
    // the table, but the table is small and fixed at compile time.
    for (const auto& entry : kCommandStrings) {
        if (entry.command == command) {
            return entry.text;
        }
    }
    // A number without a row gives an empty view rather than an error, and both functions below
    // turn that into an empty text. A command missing from the table therefore goes unnoticed
    // here.
    return {};
}

// For 33000 the newline is at position 25, so the result is the first 25 characters, "Dial the
// selected contact". The view ends there but the literal goes on: code that passes only data() to
// a function expecting a terminating zero would get the tooltip as well.
std::string_view CommandStatusText(int command) {
    const std::string_view text = LoadCommandString(command);
    // Without a newline, find gives npos, and substr limits that length to the end of the text.
    // The whole text is then the status bar text, and an empty one stays empty, so no separate
    // test is needed.
    return text.substr(0, text.find('\n'));
}

// Takes the part after the newline, for 33000 the text from position 26 on, "Dial now". An empty
// result means either an unknown command or an entry without a tooltip; the two cannot be told
// apart here.
std::string_view CommandTipText(int command) {
    const std::string_view text = LoadCommandString(command);
    const auto brk = text.find('\n');
    // The test for npos is needed because npos + 1 wraps around to 0, and substr(0) would return
    // the whole status bar text as the tooltip. A newline at the very end is fine: substr may
    // start at the text's length and then gives an empty view.
    return brk == std::string_view::npos ? std::string_view{} : text.substr(brk + 1);
}

}  // namespace orbly
