// Command numbers of the program (33000 and up) and of the document framework (57600 and up).
// Menus, toolbars, accelerators, tests and the core all use these names.
#pragma once

namespace orbly::cmd {

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
// 57602 is skipped here, so a range from ID_FILE_NEW to ID_FILE_SAVE_AS would take in a number
// without a name.
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PAGE_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_FLOW = 57609;
// First of four consecutive numbers, 57616 to 57619, one for each recent book; a command minus
// this value gives the place in the list, 0 to 3.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
// The last of the four recent books on the File menu.
inline constexpr int kLastRecentFile = ID_FILE_MRU_FILE1 + 3;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
// Lies well above the other framework numbers, which end at 57681, so no range over those reaches
// it.
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// Program commands.
inline constexpr int ID_DIAL = 33000;
inline constexpr int ID_SEND_MAIL = 33002;
inline constexpr int ID_NEW_CONTACT = 33003;
inline constexpr int ID_ADD_CONTACT = 33004;
inline constexpr int ID_SEND_FAX = 33005;
inline constexpr int ID_DELETE_CONTACT = 33006;
inline constexpr int ID_NEW_GROUP = 33007;
inline constexpr int ID_CONFIG_WIZARD = 33008;
inline constexpr int ID_AUTOSAVE = 33009;  // "Automatically save changes"
inline constexpr int ID_INTERNET_LOGGING = 33010;
inline constexpr int ID_VIEW_LOG = 33011;
inline constexpr int ID_LETTER_TEMPLATES = 33012;
// Three consecutive numbers, 33013 to 33015, so one range in the command table can serve the ways
// of organizing.
inline constexpr int ID_ORGANIZE_FIRST = 33013;
inline constexpr int ID_ORGANIZE_LAST = 33014;
inline constexpr int ID_ORGANIZE_ORIGINAL = 33015;
inline constexpr int ID_TRAY_OPEN = 33016;
inline constexpr int ID_STOP_USING = 33017;
inline constexpr int ID_HELP_CONTENTS = 33018;
inline constexpr int ID_HIDE = 33019;
inline constexpr int ID_EXPORT = 33020;
inline constexpr int ID_IMPORT = 33021;
inline constexpr int ID_PREFIX_POSTFIX = 33022;
inline constexpr int ID_UPDATE_CONTACT = 33023;
inline constexpr int ID_MAIL_BROWSER_OPTIONS = 33024;
inline constexpr int ID_FIND = 33025;
inline constexpr int ID_VISIT_WEBSITE = 33026;
inline constexpr int ID_CONFIRM_UPDATE = 33027;
inline constexpr int ID_EXPORT_SELECTED = 33028;
inline constexpr int ID_CONFIRM_DRAGGING = 33029;
// The add commands run from 33030 to 33034 and the remove commands from 33035 to 33039, in the
// same order of voice, fax, email, URL and address. A remove is its add plus 5: ID_ADD_EMAIL 33032
// gives ID_REMOVE_EMAIL 33037. Reordering one run without the other would break this.
inline constexpr int ID_ADD_VOICE = 33030;
inline constexpr int ID_ADD_FAX = 33031;
inline constexpr int ID_ADD_EMAIL = 33032;
inline constexpr int ID_ADD_URL = 33033;
inline constexpr int ID_ADD_ADDRESS = 33034;
inline constexpr int ID_REMOVE_VOICE = 33035;
inline constexpr int ID_REMOVE_FAX = 33036;
inline constexpr int ID_REMOVE_EMAIL = 33037;
inline constexpr int ID_REMOVE_URL = 33038;
inline constexpr int ID_REMOVE_ADDRESS = 33039;
inline constexpr int ID_WRITE_LETTER = 33040;
inline constexpr int ID_EDIT_GROUPS = 33041;
inline constexpr int ID_AUTOSTART = 33042;
inline constexpr int ID_SOUNDS_OFF = 33044;
inline constexpr int ID_QUICK_DIALER = 33046;
inline constexpr int ID_WORD_PROCESSOR_OPTIONS = 33051;
inline constexpr int ID_PRINT_CARD = 33052;
inline constexpr int ID_GENERAL_OPTIONS = 33053;
inline constexpr int ID_EXPAND_BOOK = 33054;
// The mode numbers have a gap at 33057, so a range over all four would also catch a command with
// no name here.
inline constexpr int ID_MODE_DIALER = 33055;
inline constexpr int ID_MODE_EMAIL = 33056;
inline constexpr int ID_MODE_WEB = 33058;
inline constexpr int ID_MODE_LETTER = 33059;
// Four consecutive numbers, 33060 to 33063, in the order top, bottom, left, right, which one range
// can cover.
inline constexpr int ID_TABS_TOP = 33060;
inline constexpr int ID_TABS_BOTTOM = 33061;
inline constexpr int ID_TABS_LEFT = 33062;
inline constexpr int ID_TABS_RIGHT = 33063;
// The six toolbar numbers run without a gap from 33083 to 33088; ID_EXPORT_CONTEXT follows at
// 33089, so a range for the toolbars has to stop at ID_TOOLBAR_MULTIPLE.
inline constexpr int ID_TOOLBAR_MAIN = 33083;
inline constexpr int ID_TOOLBAR_EDIT = 33084;
inline constexpr int ID_TOOLBAR_COMMANDS = 33085;
inline constexpr int ID_TOOLBAR_OPTIONS = 33086;
inline constexpr int ID_TOOLBAR_ORGANIZATION = 33087;
inline constexpr int ID_TOOLBAR_MULTIPLE = 33088;
inline constexpr int ID_EXPORT_CONTEXT = 33089;
inline constexpr int ID_FIND_DUPLICATES = 33090;
inline constexpr int ID_SYNCHRONIZE = 33091;
inline constexpr int ID_SYNC_SETTINGS = 33092;
inline constexpr int ID_SEARCH_DIRECTORY = 33093;  // the search field above the directory
inline constexpr int ID_SHOW_QR_CODE = 33094;

}  // namespace orbly::cmd
