/*
 * Keeps the program's wording in one constant table of id and text, and turns a text with
 * placeholders into a finished message. A caller hands an id to the lookup and gets a view of the
 * stored text, or hands the id with its arguments to the formatter, which does the same lookup and
 * then fills the placeholders into a new string. The table is fixed at compile time and nothing
 * here changes it, so no call has to come before another. An id without a row yields an empty text
 * rather than an error, and a placeholder without an argument stays visible in the result. The
 * list of ids comes from the same rows, so it shows exactly which ids the lookup can find.
 */
#include "core/StringTable.h"

#include <vector>

namespace orbly {
namespace {

// One row of the table. It is a plain aggregate, so each row is written as {id, text} and the
// order of the two members matters: swapping them would break the whole initializer. The row owns
// no characters, which is what lets the table be a compile-time constant.
struct Entry {
    // The key that the lookup compares. The text cannot serve as a key, because two ids may share
    // one wording: FilterOwnSelected and FilterOwnImport hold the same filter text in separate
    // rows, so either can be reworded without touching the other.
    StringId id;
    // A view of a string literal. Literals live as long as the program, so a copy of this view
    // stays valid after the lookup returns. Its length is measured up to the first zero byte of
    // the literal, so a text with a zero byte inside would be cut there.
    std::string_view text;
};

// The array takes its length from the rows, so a new text needs its id and one row here, with no
// count to keep. Nothing in this table makes the compiler report an id that has no row.
// Neighbouring literals join without a space, so the blank at the end of a piece belongs to the
// sentence: "some other location " and "by File|Save As command" would otherwise run together.
// Limits are written out as words: 9899 contacts stands in both NoFreeContactId and
// ImportBookFull, so a changed limit means editing both. The LetterDefault texts are consecutive
// pieces: Head opens an RTF brace that Closing closes.
constexpr Entry kStrings[] = {
    {StringId::AppTitle, "Orbly"},
    {StringId::Signature, "ORBLY_SOFTWARE_BRENWICK_Ver_0.1"},
    {StringId::InvalidDataFile, "Invalid data file\nPlease re-install the program"},
    {StringId::ReadOnlyTarget,
     "%s is read-only. You should save it under a different name or at a different location"},
    {StringId::FileNotSaved,
     "File %s not saved. Try saving the file under a different name or at some other location "
     "by File|Save As command"},
    {StringId::ConfirmDelete, "Are you sure you want to delete %s"},
    {StringId::DeletedFromBook, "Deleted %s from the Address Book"},
    {StringId::CreatedGroup, "Created a new group named %s"},
    {StringId::AlreadyInGroup, "%s is already in %s"},
    {StringId::AddedIntoGroup, "Added %s into %s"},
    {StringId::NoFreeContactId,
     "The address book already holds 9899 contacts, the most it can hold.\n"
     "Please delete a contact before adding another one."},
    {StringId::NoFreeGroupId,
     "The address book already holds 10000 groups, the most it can hold.\n"
     "Please delete a group before creating another one."},
    {StringId::TipGroupMembers, "Members in this group\r\n"},
    {StringId::TipEmptyGroup,
     "This group contains no members, \r\nuse \"Edit Group\" command to add members in this "
     "group"},
    {StringId::TipLetterSection, "Contacts starting with %s"},
    {StringId::TipOtherSection, "Contacts starting with integer and alphanumeric characters"},
    {StringId::TipGroupMembership, "\r\n\r\nGroup Membership:"},
    {StringId::SectionOther, " Other"},
    {StringId::SectionLetter, "  "},
    {StringId::TextListingLine, "%s \t%s \t%s \t%s \t%s \t%s"},
    {StringId::NotWritable, "%s is not writable"},
    {StringId::ExportedText, "Successfully exported program's Address Book to the text file"},
    {StringId::ExportedOwnFormat, "Successfully exported the selected entries into Orbly format."},
    {StringId::ExportCopyFailed,
     "Could not export Orbly's Address Book file to the location you specified. Does target "
     "folder have enough space? or Is it read only?"},
    {StringId::CannotOpenForWriting,
     "Could not open the file for writing, Make sure the target is not write protected and "
     "enough space is available"},
    {StringId::ExportedCsv, "Successfully exported the selected entries into CSV format."},
    {StringId::ExportedVcard, "Successfully exported the selected entries into vCard format."},
    {StringId::CouldNotOpenFile, "Could not open file"},
    {StringId::NetscapeNotFound,
     "Cannot find Netscape address book\nMake sure that Netscape 3.0 mail is properly installed "
     "and configured to run on your machine"},
    {StringId::CannotOpenRequested, "Cannot open the requested file"},
    {StringId::NotAnOrblyFile,
     "The requested file is not a valid Orbly Address Book file. Invalid data file"},
    {StringId::NoEmailStored, "NO E-MAIL ADDRESS STORED"},
    {StringId::NoPostalStored, "NO POSTAL ADDRESS STORED"},
    {StringId::OleInitFailed,
     "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {StringId::StartupLinkFailed,
     "Could not create the entry that starts Orbly with the desktop session.\nPlease add Orbly "
     "to the programs your desktop starts at login yourself."},
    {StringId::StartupFolderUnknown,
     "Could not find the desktop's autostart folder, which Orbly needs to start with the desktop "
     "session.\nPlease add Orbly to the programs your desktop starts at login yourself."},
    {StringId::AppTitleVersion, "Orbly 1.2"},
    {StringId::InvalidSplash, "Invalid splash screen file, please re-install the program"},
    {StringId::ErrorSearchingFor, "Error searching for:\t    %s\n\n"},
    {StringId::ShellOutOfResources, "The operating system is out of memory or resources."},
    {StringId::ShellFileNotFound, "The specified file was not found."},
    {StringId::ShellPathNotFound, "The specified path was not found."},
    {StringId::ShellAccessDenied, "The operating system denied access to the specified file."},
    {StringId::ShellOutOfMemory, "There was not enough memory to complete the operation."},
    {StringId::ShellBadExe, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
    {StringId::ShellSharingViolation, "A sharing violation occurred."},
    {StringId::ShellAssociationIncomplete, "The filename association is incomplete or invalid."},
    {StringId::ShellDdeTimeout,
     "The DDE transaction could not be completed because the request timed out."},
    {StringId::ShellDdeFailed, "The DDE transaction failed."},
    {StringId::ShellDdeBusy,
     "The DDE transaction could not be completed because other DDE transactions were being "
     "processed."},
    {StringId::LaunchProgramNotFound, "The program %s was not found."},
    {StringId::LaunchNoPermission, "The program %s cannot be run: permission denied."},
    {StringId::LaunchTooLong,
     "The program %s could not be started: the text handed to it is too long for the system."},
    {StringId::LaunchFailed, "The program %s could not be started: %s."},
    {StringId::ShellNoAssociation,
     "There is no application associated with the given filename extension."},
    {StringId::ShellDllNotFound, "The specified dynamic-link library was not found."},
    {StringId::ErrFilesNotFound, "The file(s) were not found."},
    {StringId::ErrPathNotFound, "The path was not found."},
    {StringId::ErrAccessDenied, "Access is denied."},
    {StringId::ErrNotEnoughMemory, "Not enough memory is available to \ncomplete this operation."},
    {StringId::ErrDriveNotFound, "The drive was not found."},
    {StringId::ErrNotReady, "The device is not ready;\n  no disk in drive."},
    {StringId::ErrCannotAccessDisk, "The disk or diskette cannot be accessed."},
    {StringId::ErrSectorNotFound, "The drive could not find a disk sector."},
    {StringId::ErrReadFault, "Could not read from the device/disk."},
    {StringId::ErrRemoteNotAvailable, "The remote computer is not available."},
    {StringId::ErrNetworkPathNotFound, "The network path was not found."},
    {StringId::ErrNetworkBusy, "The network is busy."},
    {StringId::ErrNetworkAccessDenied, "Network access is denied."},
    {StringId::ErrNetworkNameNotFound, "The network name cannot be found."},
    {StringId::ErrTooManyConnections, "The remote computer cannot accept any \nmore connections."},
    {StringId::ErrInvalidParameter, "The parameter is incorrect."},
    {StringId::ErrDiskCorrupt, "The disk structure is damaged and non-readable."},
    {StringId::ErrGeneralFailure, "General failure - a device is not functioning."},
    {StringId::SoundsOffWarning,
     "You have requested to turn all sounds off. The program will not be able to prompt you for "
     "different events."},
    {StringId::ConfirmationsBothOff,
     "\nConfirmation dialog for updation and dragging are turned off, Would you like to turn "
     "them back to on now"},
    {StringId::ConfirmationUpdateOff,
     "\nConfirmation dialog for updation is turned off, Would you like to turn it back to on "
     "now"},
    {StringId::ConfirmationDraggingOff,
     "\nConfirmation dialog for dragging is turned off, Would you like to turn it back to on "
     "now"},
    {StringId::ModeDialer,
     "Switched mode to Phone Dialer. Now double clicking on the contacts will dial the selected "
     "contact. If there is no telephone number against the selected contact, Quick Dialer window "
     "will be shown. "},
    {StringId::ModeEmail,
     "Switched mode to Email Assistant. Now double clicking on the contacts will launch the Email "
     "Assistant of your choice. To select a particular Email Client software, please checkout "
     "Options | Email and Internet Browser Configuration..."},
    {StringId::ModeWeb,
     "Switched mode to Web Surfing Helper. Now double clicking on the contacts will the Internet "
     "Browser of your choice. To select a particular Internet Browser Software, please checkout "
     "Options | Email and Internet Browser Configuration..."},
    {StringId::ModeLetter,
     "Switched mode to Letter Writing Assistant. Now double clicking on the contacts will launch "
     "the Word Processor of your choice. To select a particular Word Processor Software, please "
     "checkout Options | &Word Processor Options ..."},
    {StringId::StopUsing, "Are you sure you want to stop using %s"},
    {StringId::TemplateHelpMissing,
     "Could not find letter template default template file in the program directory"},
    {StringId::LogViewerFailed,
     "An error occurred while accessing log file, Make sure Netjot.exe file is located in the "
     "same directory where Orbly application is installed"},
    {StringId::AutoSaveCaption, "Auto Save Warning"},
    {StringId::AutoSaveSaveNow, "Save Now"},
    {StringId::AutoSaveSaveNowTip, "Click this button to save the untitled address book now. "},
    {StringId::AutoSaveDisable, "Disable Auto Save"},
    {StringId::AutoSaveDisableTip,
     "Click here to disable the autosave feature now and save the changes later. "},
    {StringId::AutoSaveText1,
     "Auto Save feature for saving the address book is turned on. If you choose to cancel save "
     "operation now, the feature will be disabled  now. "},
    {StringId::AutoSaveText2,
     "To continue using automatically saving your address book, you must save the newly created "
     "address book now. "},
    {StringId::AutoSaveText3,
     "Note: You can disable autosave feature now by clicking \"Disable Auto Save\" now and then "
     "again enable it anytime using the menu command \"Automatically save changes\" in File "
     "---> Address Book menu."},
    {StringId::AboutCaption, "About Orbly"},
    {StringId::AboutBuild, "Minor Build number : 1.27"},
    {StringId::AboutFeedback, "Send Feedback to:"},
    {StringId::AboutSales, "Software Brenwick Sales"},
    {StringId::AboutSupport, "Software Brenwick Support"},
    {StringId::AboutMarketing, "Software Brenwick Marketing"},
    {StringId::AboutDisclaimerButton, "&Disclaimer"},
    {StringId::AboutDisclaimerTip, "Click to see disclaimer license and warranty dialog"},
    {StringId::CloseDialogTip, "Click to close this dialog"},
    {StringId::DisclaimerCaption, "Disclaimer and Warranty"},
    {StringId::DisclaimerText,
     "Orbly is provided \"as is\", without warranty of any kind, express or implied, including "
     "but not limited to the warranties of merchantability, fitness for a particular purpose "
     "and non-infringement.\n\n"
     "You use this program at your own risk. Keep copies of your address books.\n\n"
     "In no event shall Software Brenwick or its suppliers be liable for any damages "
     "whatsoever, including lost data, lost profits or other consequential damages, arising "
     "out of the use of or inability to use this program, even if advised of the possibility "
     "of such damages."},
    {StringId::HelpMissing, "The help file %s could not be opened."},
    {StringId::SalesAddress, "sales@brenwick.example"},
    {StringId::SupportAddress, "support@brenwick.example"},
    {StringId::MarketingAddress, "marketing@brenwick.example"},
    {StringId::AddressHint, "Type your contact's postal address here"},
    {StringId::EmptyMultipleEntry, "Cannot create a multiple entry with an empty string"},
    {StringId::CannotAddMultiple, "Could not add multiple entry in this field"},
    {StringId::CannotRemoveMultiple, "Could not remove multiple entry from this field"},
    {StringId::ConfirmDeleteMembers,
     "Are you sure you want to delete selected items in this group?"},
    {StringId::DeletedMembers, "Deleted %s entries from %s"},
    {StringId::ConfirmDeleteGroup, "Are you sure you want to delete %s group"},
    {StringId::ImportByDrop, "Import visiting card file by drag and drop"},
    {StringId::NoVoiceNumber, "No voice number exists for this entry"},
    {StringId::NoWebUrl, "This user does not have a Web URL."},
    {StringId::NoPostalAddress, "This user does not have a postal address"},
    {StringId::AddVoiceCaption, "Add another voice number"},
    {StringId::AddVoicePrompt, "Add another voice number in the address book"},
    {StringId::AddVoiceLabel, "&Voice"},
    {StringId::AddFaxCaption, "Add another fax number"},
    {StringId::AddFaxPrompt, "Add another fax number in the address book"},
    {StringId::AddFaxLabel, "&Fax"},
    {StringId::AddEmailCaption, "Add another Email address"},
    {StringId::AddEmailPrompt, "Add another Email address in the address book"},
    {StringId::AddEmailLabel, "&Email"},
    {StringId::AddUrlCaption, "Add another URL"},
    {StringId::AddUrlPrompt, "Add another URL in the address book"},
    {StringId::AddUrlLabel, "&URL"},
    {StringId::AddAddressCaption, "Add another Address"},
    {StringId::AddAddressPrompt, "Add another Address in the address book"},
    {StringId::AddAddressLabel, "&Address"},
    {StringId::MenuCall, "&Call %s"},
    {StringId::MenuEmail, "Send &Email to %s"},
    {StringId::MenuLetter, "Write a &Letter to %s"},
    {StringId::MenuVisit, "Visit %s's &Webpage"},
    {StringId::MenuRemoveContact, "&Remove this contact"},
    {StringId::MenuAddToNewGroup, "Add %s to a &new group"},
    {StringId::MenuAddTo, "&Add %s to"},
    {StringId::MenuNoGroups, "No groups found"},
    {StringId::MenuPrint, "&Print %s"},
    {StringId::MenuExport, "&Export %s"},
    {StringId::MenuEditGroup, "&Edit %s"},
    {StringId::MenuEmailGroup, "&Send Email to %s"},
    {StringId::MenuDeleteGroup, "&Delete %s"},
    {StringId::MenuRemoveFromGroup, "Remove %s from this group"},
    {StringId::MenuGotoMember, "&Goto %s"},
    {StringId::MenuDeleteSelectedMembers, "Delete selected contacts from this group"},
    {StringId::MenuEmailSelectedMembers, "Send Email to the selected contacts in this group"},
    {StringId::MenuDeleteThisGroup, "Delete this group"},
    {StringId::MenuEmailWholeGroup, "Send Email to the whole group"},
    {StringId::EntryExistsCaption, "Entry already exists"},
    {StringId::EntryExistsFrame, "An entry with the same name already exists"},
    {StringId::EntryExistsQuestion2, "Do you want to make another entry with the same name?"},
    {StringId::EntryExistsNoTip, "Click here to discard the new entry"},
    {StringId::YesToAll, "Yes to &All"},
    {StringId::NoToAll, "No to A&ll"},
    {StringId::ConfirmDragCaption, "Confirm dragging"},
    {StringId::ConfirmDragText, "Are you sure you want to add %s to the group %s"},
    {StringId::ConfirmDragAlways, "&Always ask before adding contacts into groups while dragging"},
    {StringId::ConfirmUpdateCaption, "Confirm update"},
    {StringId::ConfirmUpdateText, "Do you really want to modify this record?"},
    {StringId::ConfirmUpdateAlways, "&Always ask before updating"},
    {StringId::FindCaption, "Find"},
    {StringId::FindFinished, "Finished searching the Address Book"},
    {StringId::FindTipClose, "Close the search dialog"},
    {StringId::FindTipText, "Enter search sub-string here"},
    {StringId::FindTipName, "Choose this to search the sub-string in the name field"},
    {StringId::FindTipPhone, "Choose this to search the sub-string in the voice number field"},
    {StringId::FindTipFax, "Choose this to search the sub-string in the fax number field"},
    {StringId::FindTipEmail, "Choose this to search the sub-string in the Email address field"},
    {StringId::FindTipNotes, "Choose this to search the sub-string in the Notes field"},
    {StringId::FindTipUrl, "Choose this to search the sub-string in the URL field"},
    {StringId::FindTipAddress, "Choose this to search the sub-string in the Postal Address field"},
    {StringId::FindTipNext, "Find next occurrence of the search sub-string in the Address Book"},
    {StringId::PrefixCaption, "Define Prefix/Postfix"},
    {StringId::PostfixExists, "This entry already exists in postfix list"},
    {StringId::PrefixExists, "This entry already exists in prefix list"},
    {StringId::PrefixTipOk, "Closes the dialog and accepts the changes you made"},
    {StringId::PrefixTipCancel, "Closes the dialog and discards the changes you made"},
    {StringId::PrefixTipPrefixEdit, "Enter a new prefix here"},
    {StringId::PrefixTipPrefixList, "Shows a list of existing prefixes"},
    {StringId::PrefixTipPostfixEdit, "Enter a new postfix here"},
    {StringId::PrefixTipPostfixList, "Shows a list of existing postfixes"},
    {StringId::PrefixTipAdd, "Add newly edited entry into the list"},
    {StringId::PrefixTipDelete, "Delete the existing selected entry"},
    {StringId::EditGroupsCaption, "Edit Groups"},
    {StringId::SelectGroupFirst,
     "Please select a group in the \"Select a group\" combo box first \nor create a new group by "
     "pressing \"New group\" button."},
    {StringId::SelectContactToAdd, "Please select an entry from \"All Contacts\" to add first"},
    {StringId::SelectMemberToDelete,
     "Please select an entry from \"Contacts in this group\" to delete from this group first"},
    {StringId::NothingToAdd, "There are no entries to add"},
    {StringId::ConfirmAddAll, "Are you sure you want to add all contacts in this group?"},
    {StringId::NothingToRemove, "There are no entries in this group to remove"},
    {StringId::ConfirmRemoveAll,
     "Are you sure you want to delete selected contacts in this group?"},
    {StringId::EmptyGroupName, "Cannot create a group with empty name"},
    {StringId::GroupNameTaken, "A group with the same name already exists"},
    {StringId::RenameCaption, "Rename %s"},
    {StringId::RenamePrompt, "Enter new name for this group"},
    {StringId::RenameLabel, "&Name"},
    {StringId::EmptyRename, "Cannot rename group to an empty name"},
    {StringId::ConfirmDeleteThisGroup, "Are you sure you want to delete this group?"},
    {StringId::NewGroupCaption, "Create new group"},
    {StringId::NewGroupText,
     "A new group will be created now. You can afterwards drag individual entries onto the group "
     "icon and thus add entries in the group."},
    {StringId::TipGroupChooser, "This ComboBox shows a list of existing groups"},
    {StringId::TipInGroup, "This list box shows the entries in the selected group"},
    {StringId::TipAllContacts, "This list box shows the entries in the whole Address Book"},
    {StringId::TipAddSelected, "Add the selected entries in the currently selected group"},
    {StringId::TipRemoveSelected, "Remove the selected entries from the currently selected group"},
    {StringId::TipNewGroup, "Create a new group"},
    {StringId::TipRenameGroup, "Rename the currently selected group"},
    {StringId::TipDeleteGroup, "Delete the selected group"},
    {StringId::TipCloseEditor, "Close this dialog"},
    {StringId::TipAddAll, "Add all entries in the Address Book in the selected group"},
    {StringId::TipRemoveAll, "Remove all entries from the selected group"},
    {StringId::TipNewGroupOk, "Closes the dialog and creates a new group"},
    {StringId::TipNewGroupCancel, "Cancels the dialog and does not create a new group"},
    {StringId::TipNewGroupName, "Enter the name of the new group here"},
    {StringId::TipSingleOk, "Close this dialog and accept any changes you have made"},
    {StringId::TipSingleCancel, "Close this dialog and discard any changes you have made"},
    {StringId::TipSingleEdit, "Enter new string here"},
    {StringId::TipDragAlways,
     "Check this on to enable confirmation dialog when an entry is dragged and dropped in a group"},
    {StringId::TipUpdateAlways,
     "Check this on the enable confirmation dialog for updating records"},
    {StringId::UnexpectedFormat, "Unexpected file format."},
    {StringId::SaveChanges, "Save changes to %1?"},
    {StringId::Untitled, "Untitled"},
    {StringId::FailedToOpen, "Failed to open document."},
    {StringId::FailedToSave, "Failed to save document."},
    {StringId::FileGeneric, "An unexpected error occurred while accessing %1."},
    {StringId::FileNotFound, "%1 was not found."},
    {StringId::FileBadPath, "%1 contains an incorrect path."},
    {StringId::FileTooManyOpen, "%1 could not be opened because there are too many open files."},
    {StringId::FileAccessDenied, "Access to %1 was denied."},
    {StringId::FileSharing, "A sharing violation occurred while accessing %1."},
    {StringId::FileDiskFull, "Disk full while accessing %1."},
    {StringId::FileHardIO, "A hardware I/O error was reported while accessing %1."},
    {StringId::FileNotAFile,
     "%1 is not a file that can be read: it is a device, a pipe or a folder."},
    {StringId::FileFolderNotWritable,
     "%1 cannot be saved: its folder does not let Orbly write the new copy beside it. Use File "
     "| Save As to save the book in another folder."},
    {StringId::ImportBookFull,
     "The address book is full (it holds 9899 contacts, the most it can hold): %1 contacts "
     "were not imported."},
    {StringId::FileReplaceQuestion, "%1 already exists.\nDo you want to replace it?"},
    {StringId::ExportWordExcelInfo,
     "You can export the selected items from Orbly Address Book\nto any application like MS "
     "Word, MS Excel, Word Perfect, and other text\neditors. Just use \"Export Selected\" command "
     "from the File menu.\nFirst select the contacts that you want to export and then drag \n and "
     "drop them into your target application."},
    {StringId::ImportOutlookInfo,
     "You can import MS Outlook Express address book \ninto Orbly by selecting all entries from "
     "Outlook Express' Address Book,\ndragging and dropping them onto the window in\nOrblys."},
    {StringId::TipPrintBorder,
     "Prints a border in the output when a table or cards view is selected."},
    {StringId::TipPrintFont, "Choose a font for the print out"},
    {StringId::TipAlignLeft, "Set output text alignment to left"},
    {StringId::TipAlignCenter, "Set output text alignment to center"},
    {StringId::TipAlignRight, "Set output text alignment to right"},
    {StringId::TipPrintList, "Shows a list of contacts in the address book or the selected group."},
    {StringId::TipPrintVoice, "Turn this checkbox on to include voice number in the print out."},
    {StringId::TipPrintFax, "Turn this checkbox on to include fax in the print out."},
    {StringId::TipPrintEmail, "Turn this checkbox on to include Email address in the print out."},
    {StringId::TipPrintUrl, "Turn this checkbox on to include web URL field in the print out."},
    {StringId::TipPrintAddress,
     "Turn this checkbox on to include postal address in the print out."},
    {StringId::TipPrintNotes, "Turn this checkbox on to include notes in the print out."},
    {StringId::TipPageSetup, "Click to change the printer setup, page size and orientation "},
    {StringId::TipPreview, "Click to preview the print out"},
    {StringId::TipPrintCancel, "Click to cancel the print operation"},
    {StringId::TipFontSize, "Change the size of the base font in the print out"},
    {StringId::TipPrintSelectAll, "Select all contacts in the list above "},
    {StringId::TipPrintGroup, "Turn this on to select a group to print"},
    {StringId::TipPrintGroupList, "Choose a group to print"},
    {StringId::TipPrintNow,
     "Click to print the selected entries without previewing the print out."},
    {StringId::TipPrintLayout,
     "Change the print out format to Tabular, Cards, Envelopes or Labels"},
    {StringId::TipSeparatePages, "Click here to start a new page for every new alphabet section."},
    {StringId::TipFieldCaptions, "Click this to turn card labels (Titles for fields) on or off"},
    {StringId::TipReturnAddress, "Click this button to enter return address for the envelopes."},
    {StringId::TipSenderFont, "Change font for the return address"},
    {StringId::TipSenderFontSize, "Change font size for the return address"},
    {StringId::EnvelopeLandscape,
     "While printing envelopes, the print orientation should be set to Landscape, Current "
     "orientation is portrait,\nFor best results for envelope printing, please choose Landscape "
     "using \"Page Setup\" button in the printing options dialog"},
    {StringId::NothingToPrint,
     "You have not selected anything to print. Please select the contacts in the list shown in the "
     "dialog by clicking on the records while keeping SHIFT or CONTROL key pressed."},
    {StringId::EnvelopeFieldsIgnored,
     "While printing envelopes, only address and name field of the Contact are printed and your "
     "choice of fields is ignored"},
    {StringId::MustPreviewFirst, "You must preview the print first"},
    {StringId::RedialCountdown, "Orbly will dial the number after %1 seconds"},
    {StringId::DialHangUpTip, "Click here to cancel dialing and hang-up the telephone line"},
    {StringId::DialTalkTip, "Click here to talk"},
    {StringId::CreateConnectionTip,
     "Click this button to create a new dial-up networking connection"},
    {StringId::RedialAutoTip, "Check this to enable automatic redialing"},
    {StringId::RedialIntervalTip, "Enter auto dialing interval here"},
    {StringId::RedialNowTip, "Click this button to immediately redial the last number"},
    {StringId::QuickDialerKeyTip, "Use this keypad just like your telephone keypad."},
    {StringId::QuickDialerEditTip, "Edit number here. "},
    {StringId::QuickDialerDialTip, "Click this button to dial the number in the edit box now."},
    {StringId::DialCreateEntryQuestion,
     "Orbly uses Dial up networking to dial the contacts. and no dialup networking connections "
     "were found. Do you want to create a new conenction now?"},
    {StringId::DialNoEntry,
     "Orbly uses Dial up networking to dial the contacts. Please create a new connection using "
     "the dialup networking in Accessories menu in the Programs folder in start menu."},
    {StringId::DialModemBusy,
     "The modem is being used by some other program. Orbly cannot dial\nthe requested number "
     "until the modem is not free.\nPlease quit other aplications and try again"},
    {StringId::DialNoDigits, "The number \"%1\" has no digits to dial."},
    {StringId::DialPortMissing,
     "The modem's port %1 does not exist.\nPlug the modem in, or correct the Device line of the "
     "entry \"%2\" in %3."},
    {StringId::DialPortForbidden,
     "Orbly may not use the modem's port %1.\nAsk your administrator to add you to the "
     "\"dialout\" group, then log in again."},
    {StringId::DialPortFailed, "Could not open the modem's port %1:\n%2"},
    {StringId::ModemSilent,
     "The modem on %1 does not answer.\nCheck that it is switched on and connected to this "
     "port."},
    {StringId::ModemRefusedInit,
     "The modem answered ERROR to \"%1\".\nCorrect the Init lines of the entry \"%2\" in %3."},
    {StringId::NewDialEntryIntro,
     "Orbly dials through a modem on a serial port. Choose the modem's port and settings; "
     "Orbly dials through the entry named \"OB\", or through the first entry when none has "
     "that name."},
    {StringId::NewDialEntryFailed, "Could not write the phonebook %1:\n%2"},
    {StringId::LetterDefaultHead,
     "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans "
     "Serif;}{\\f1\\froman\\fcharset2 "
     "Symbol;}{\\f2\\froman Times New Roman;}{\\f3\\froman\\fprq2 Times New "
     "Roman;}}{\\colortbl\\red0"
     "\\green0\\blue0;}\\deflang1033\\pard\\qc\\plain\\f3\\fs28\\b\\ul %s.\\par "
     "\\pard\\ri-240\\qc\\tx2160"
     "\\plain\\f3\\fs24 %s\\par Phone: %s\\par e-mail: %s\\par "},
    {StringId::LetterDefaultRecipient,
     "\\par \\pard\\qc\\plain\\f3\\fs24 %s\\par\\par\\par\\par \\pard\\plain\\f3\\fs24 %s ,\\par "
     "Address: "
     "%s,\\par Phone: %s\\par \\pard\\li360\\fi-360\\plain\\f3\\fs24\\par \\pard\\plain\\f3\\fs24 "
     "Dear %s"},
    {StringId::LetterDefaultClosing,
     "\\par\\par \\{\\{Type your letter here\\}\\}\\par\\par\\par \\pard\\li4560\\plain\\f3\\fs24 "
     "Sincerely,\\par\\par\\par %s\\par %s\\par \\pard\\plain\\f2\\fs24 \\par }"},
    {StringId::MailInvoking, "Trying to invoke Email client"},
    {StringId::MailNoAddress,
     "No Email address typed, Please type address manually in the Email client window"},
    {StringId::MailGroupEmpty, "Group contains no entries"},
    {StringId::MailAdvertisement, "\nGet your free copy of Orbly Software at \r\n%1\r\n\r\n"},
    {StringId::MailNoClient,
     "No Email client program specified.\nPlease choose an Email client from Options -->Email "
     "and Internet browser configuration command"},
    {StringId::MailOutlookExpressNotDefault,
     "Outlook express is not set as system default Email client program. Orbly could not "
     "launch it as an external program\nPlease make Outlook Express as your default Email "
     "client and then use it under Orbly"},
    {StringId::MailOutlookExpressFailed,
     "Orbly could not launch Outlook Express as your Email editor"},
    {StringId::MailNoSpace,
     "Could not invoke mail. Make sure there is enough space on your C drive"},
    {StringId::MailNoNetscape,
     "Cannot find NETSCAPE.EXE in the specified folder\nPlease check Email client configuration "
     "of the program."},
    {StringId::MailNoOutlook,
     "Cannot find Outlook.Exe in the specified folder\nPlease check Email client configuration "
     "of the program."},
    {StringId::WebNoDefaultBrowser,
     "Could not find default Internet Browser program's path from the registry"},
    {StringId::WebNoBrowserPath,
     "A customized browser was selected in configuration wizard but no path was specified.\n"
     "Please use \"Email client and browser Option\" command in options menu to choose a "
     "browser\nDo you want to select a browser now?"},
    {StringId::LetterCannotCreate, "Cannot open temporary file for writing"},
    {StringId::LetterNoWordProcessor,
     "No program on this system opens RTF documents.\nOrbly writes letters as RTF documents: "
     "install a word processor such as LibreOffice Writer (Debian package "
     "\"libreoffice-writer\"), or choose one in Options | Word Processor Options."},
    {StringId::UserInfoNameTip, "Enter your name here"},
    {StringId::UserInfoAddressTip, "Enter your street address here"},
    {StringId::UserInfoVoiceTip, "Enter your voice number here"},
    {StringId::UserInfoEmailTip, "Enter your Email address here"},
    {StringId::MailTooLong,
     "The %1 addresses are too many to hand to the mail program at once.\nSend the mail to a "
     "smaller group."},
    {StringId::WebAddressRefused, "\"%1\" is not a web address Orbly can open."},
    {StringId::LetterTemplateMissing, "Could not find Template file"},
    {StringId::LetterTemplateUnreadable,
     "Could not open the specified template, or the file is being used by some other program"},
    {StringId::LetterWriteFailed, "Could not write the letter %1:\n%2"},
    {StringId::UserInfoNoTemplates,
     "No template files exist, the program will use default format for the letter\nYou can "
     "always create new templates by pressing Define New Templates button"},
    {StringId::UserInfoIncomplete,
     "You did not enter complete information\nDo you still want to launch your default word "
     "processor?"},
    {StringId::TagsAlreadyDefined, "This tag is already defined, please choose a new tag"},
    {StringId::TagsSelectFirst, "Please select a tag in the list below first"},
    {StringId::TagsBuiltIn, "This tag cannot be deleted"},
    {StringId::TagsCopyHint,
     "Copy command is used to copy the TAG onto the clipboard so that it may be pasted in the "
     "template editor while creating new templates.\nIf you are creating new templates, please "
     "select a TAG and press Copy button."},
    {StringId::TagsCannotWrite,
     "Could not open %1 for writing... Make sure the disk is not write protected"},
    {StringId::ConfirmDraggingTip, "Reconfirm when contacts are dragged and dropped on groups"},
    {StringId::ConfirmUpdateTip, "Reconfirm when updating contacts"},
    {StringId::NetscapeMailTip, "Use Netscape Email Client"},
    {StringId::MailPathTip, "Type target Email client's path here"},
    {StringId::MailBrowseTip, "Click here to browse Email client program folder"},
    {StringId::OrganizeFirstTip, "Organize based on first name"},
    {StringId::OrganizeFamilyTip, "Organize based on family name"},
    {StringId::DefineListsTip, "Define prefixes and postfixes list"},
    {StringId::ProgramPathEmpty, "You must enter a path in the path edit field"},
    {StringId::ProgramPathMissing,
     "The file you specified does not exist. Please specify a valid path in the path edit "
     "field"},
    {StringId::ProgramNotExpected, "Specified file is not %s Executable module"},
    {StringId::AutostartTip,
     "Turn this on to start Orbly automatically when you log in to the desktop."},
    {StringId::SoundsOffTip,
     "Turn this on to shut off all the sounds that are played on different events"},
    {StringId::AutoSaveTip,
     "Turn this on to automatically save changes when you are using Orbly (Recommended)"},
    {StringId::WindowStateTip,
     "Turn this on to save window state of the program when the program exits"},
    {StringId::OutlookExpressNotDefault,
     "Outlook express is not your default Email client. Orbly cannot launch Outlook Express as "
     "a separate program, you must make Outlook Express as your default Email client to use it "
     "with Orbly"},
    {StringId::HyperlinkFailed, "Unable to open hyperlink:\n\n"},
    {StringId::AdsExpiredMarquee,
     "Freeware version of Orbly is an advertiser based software and the current database of "
     "advertisements has expired, you should download the latest advertisements file from the "
     "Internet."},
    {StringId::AdsExpiredText,
     "The advertisements of this copy of Orbly have expired. Orbly is free because of them.\n\n"
     "Download the latest advertisements file (OBAds.vad) and copy it into the program folder "
     "of Orbly, replacing the old one. The new advertisements show at the next start."},
    {StringId::AdsDownloadButton, "Download the latest advertisements file now!"},
    {StringId::UndoMenu, "&Undo %1"},
    {StringId::RedoMenu, "&Redo %1"},
    {StringId::StepAdd, "Add %1"},
    {StringId::StepDelete, "Delete %1"},
    {StringId::StepEdit, "Edit %1"},
    {StringId::StepAddMany, "Add %1 contacts"},
    {StringId::StepDeleteMany, "Delete %1 contacts"},
    {StringId::StepNewGroup, "New Group %1"},
    {StringId::StepDeleteGroup, "Delete Group %1"},
    {StringId::StepRenameGroup, "Rename Group %1"},
    {StringId::StepAddToGroup, "Add %1 to %2"},
    {StringId::StepRemoveMembers, "Remove Members from %1"},
    {StringId::StepChangeGroup, "Change Group %1"},
    {StringId::StepPrefixPostfix, "Prefixes and Postfixes"},
    {StringId::StepChanges, "Changes to %1 records"},
    {StringId::StepImport, "Import of %1 contacts"},
    {StringId::StepMerge, "Merge into %1"},
    {StringId::UndoTyping, "Typing"},
    {StringId::DuplicatesTitle, "Find Duplicates"},
    {StringId::DuplicatesNone, "No contacts of this address book look like the same person."},
    {StringId::DuplicatesSets, "&Contacts that are probably the same person:"},
    {StringId::DuplicatesKeep, "&Tick the contacts to merge; the name selected is kept:"},
    {StringId::DuplicatesPreview, "The merged contact:"},
    {StringId::DuplicatesMerge, "&Merge"},
    {StringId::DuplicatesMerged, "%1 contacts merged into %2"},
    {StringId::DuplicatesColumnNames, "Contacts"},
    {StringId::DuplicatesColumnWhy, "Why"},
    {StringId::MergePlanBad, "%1 is not a merge plan: %2"},
    {StringId::UndoneStatus, "Undone: %1"},
    {StringId::RedoneStatus, "Redone: %1"},
    {StringId::PreviewLabels, "Voice|Fax|Email|Web|Address|Notes|Groups"},
    {StringId::StepSync, "Synchronization"},
    {StringId::SyncTitle, "Synchronize"},
    {StringId::SyncProgress, "Synchronizing the address book with %1"},
    {StringId::SyncSaveFirst,
     "Save the address book before synchronizing it: what was synchronized is kept beside its "
     "file."},
    {StringId::SyncFailed,
     "The address book was not synchronized; nothing here was changed.\n\n%1"},
    {StringId::SyncReport,
     "The address book is synchronized.\n\nSent: %1\nReceived: %2\nChanged on both sides and "
     "merged: %3\nDeleted here: %4\nDeleted on the server: %5\nDeleted on one side but changed "
     "on the other, so kept: %6"},
    {StringId::SyncAccountIntro,
     "Orbly keeps this address book in step with an address book on a CardDAV server "
     "(Nextcloud, Radicale, Fastmail, iCloud...). The password is kept in the desktop's keyring, "
     "never in Orbly's files."},
    {StringId::SyncChooseBook,
     "%1 has several address books on the server. Which one goes with this book?"},
    {StringId::SyncNoBook, "%1 has no address book on %2."},
    {StringId::SyncNeedsUser, "Type the user name of the account on the server."},
    {StringId::SyncLoginPrompt, "Type the password of %1 on %2."},
    {StringId::SyncBookAtFirstSync, "(found at the first synchronization)"},
    {StringId::SyncNeedsServer,
     "Type the address of the CardDAV server, such as https://cloud.example.org/."},
    {StringId::SyncFindNeedsPassword,
     "Type the password of the account to look for its address books."},
    {StringId::OtherMailClientQuestion,
     "We recommend that you pick this option only if you do not have any of the above e-mail "
     "clients. Orbly will not fill-in the e-mail address automatically when this option is "
     "selected.\nAre you sure you want to use other Email client not listed above?"},
    {StringId::NoGroupExists,
     "No group exists, Please create a group first and then choose to print the group"},
    {StringId::FilterTextExport, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {StringId::FilterOwnExport,
     "Orbly Address Book (*.adr)|*.adr|Orbly 1.x Address Book(*.dir)|*.dir||"},
    {StringId::FilterCsvExport,
     "Comma Separated Format (*.csv)|*.csv|Text File(*.txt)|*.txt|All Files (*.*)|*.*||"},
    {StringId::FilterOwnSelected,
     "Orbly Address Book (*.adr)|*.adr|Orbly 1.x Address Book(*.dir)|*.dir|All Files "
     "(*.*)|*.*||"},
    {StringId::FilterOwnImport,
     "Orbly Address Book (*.adr)|*.adr|Orbly 1.x Address Book(*.dir)|*.dir|All Files "
     "(*.*)|*.*||"},
    {StringId::FilterCsvImport,
     "Comma Separated Values(*.csv)|*.csv|Text file(*.txt)|*.txt|All Files (*.*)|*.*||"},
    {StringId::FilterVcard, "vCard (*.vcf)|*.vcf|All Files (*.*)|*.*||"},
    {StringId::FilterNetscape,
     "Netscape Address Book (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*||"},
    {StringId::ImportPreview,
     "This import adds %1 contacts, merges %2 into stored contacts of the same name and leaves "
     "out %3."},
    {StringId::ImportPreviewNoName, "%1 records have no name and are left out."},
    {StringId::ImportPreviewBookFull, "%1 contacts are left out because the address book is full."},
    {StringId::ImportPreviewNamesakes,
     "%1 new contacts have the name of a stored contact: you will be asked about each."},
    {StringId::ImportPreviewQuestion, "Import them now?"},
    {StringId::ImportPreviewLeftOutProperties,
     "Left out, because an Orbly contact has no place for them: %1."},
    {StringId::NotAVcardFile,
     "%1 is not a vCard file (it does not begin with BEGIN:VCARD): nothing was imported from it."},
    {StringId::ImportVcardReading, "vCard Import"},
    {StringId::ImportVcardReadingStep, "Reading card %1"},
    {StringId::SyncMassDeletion,
     "This synchronization would delete %1 of the %2 contacts of this book, because their cards "
     "are gone from the server%3. Nothing has been changed."},
    {StringId::SyncMassDeletionEmpty, " (the server's address book is empty)"},
    {StringId::SyncMassDeletionQuestion,
     "Delete them from this book too, or keep this book's contacts and send them to the server "
     "again?"},
    {StringId::SyncUnreadableOne,
     "1 card could not be read: %1. Its contact here and the card stay as they are; the next "
     "sync tries again."},
    {StringId::SyncUnreadableMany,
     "%1 cards could not be read. Their contacts here and the cards stay as they are; the next "
     "sync tries again:\n%2"},
    {StringId::SyncCardMissing, "it was gone from the server when Orbly fetched it"},
    {StringId::SyncCardTooLarge, "it is larger than %1 MB"},
    {StringId::SyncCardNoName, "it has no name"},
    {StringId::SyncCardNotVcard, "it is not a vCard"},
    {StringId::SyncMassDeletionThere,
     "This synchronization would delete %1 of the %2 cards of the address book on the server, "
     "because their contacts are gone from this book%3. Nothing has been changed."},
    {StringId::SyncMassDeletionThereEmpty, " (this book is empty)"},
    {StringId::SyncMassDeletionThereQuestion,
     "Delete them on the server too, or keep the server's cards and bring them back into this "
     "book?"},
    {StringId::SyncMassDeletionRule,
     "Orbly asks before a synchronization deletes every contact of one side, or more than half "
     "of them and at least 10."},
    {StringId::SyncConflicted,
     "Changed on both sides in the same place, so both versions were kept:\n%1"},
    {StringId::SyncDeleteOnServer, "&Delete on the Server"},
    {StringId::SyncKeepServerCards, "&Keep the Server's Cards"},
    {StringId::SyncDeleteHere, "&Delete Them Here"},
    {StringId::LettersWritten, "%1 letters were written, a file each, in %2."},
    {StringId::PrintCutContacts,
     "Printed; %1 did not fit on their envelope or label even in the smallest text and were cut: "
     "%2"},
    {StringId::SyncKeepBookContacts, "&Keep This Book's Contacts"},
    {StringId::SyncFreshStart,
     "This book's file was replaced since the last synchronization, so it was synchronized as "
     "for the first time: nothing was deleted on either side."},
    {StringId::ImportPreviewSameName,
     "%1 contacts are left out because the address book has contacts of the same names."},
    {StringId::ImportReading, "CSV Import"},
    {StringId::ImportReadingStep, "Reading record %1 of %2"},
    {StringId::AboutFolders, "Program files: %1\nYour letters, templates and tags: %2"},
    {StringId::StartWithDesktopQuestion,
     "Would you like Orbly to start each time you log in to the desktop?\nYou can change this "
     "later with File | Start with the desktop session."},
    {StringId::NameRequiredStatus, "A contact needs a name: type one in the Name field first."},
    {StringId::DialNoDialtone,
     "The modem hears no dial tone. Check that the telephone line is plugged into the modem."},
    {StringId::DialNoAnswer, "Nobody answered the call."},
    {StringId::DialEndedAnswer, "The call ended without a connection: the modem answered \"%1\"."},
    {StringId::DialRefused, "The modem refused to dial the number."},
    {StringId::PrintPreparing, "Laying out the pages..."},
    {StringId::PrintPageOfPages, "Printing page %1 of %2"},
    {StringId::EnvelopePaperNeeded,
     "Envelopes print on envelope paper, and the paper chosen now is a sheet.\nChoose the "
     "envelope size (and Landscape) in the Page Setup that opens next."},
    {StringId::PaperRestored, "The paper is %1 again, as it was before printing envelopes."},
    {StringId::LabelPaperDiffers,
     "%1 labels come on sheets of %2: the labels are printed for that paper. Load the label "
     "sheets in the printer, or choose another label product."},
    {StringId::PrintProgressTitle, "Printing"},
    {StringId::DirectoryAccessibleName, "Address Book"},
    {StringId::SearchCount, "%1 of %2 contacts"},
    {StringId::SearchFieldTip,
     "Type to show only the contacts whose name, numbers, addresses or notes hold every word "
     "(Ctrl+F)"},
    {StringId::SearchFieldName, "Search"},
    {StringId::QrWindowTitle, "%1 as QR Code"},
    {StringId::QrNotesLeftOut,
     "The notes are not in the code: with them it would be too large to scan easily."},
    {StringId::QrTooLarge, "%1 holds too much for one QR code."},
    {StringId::QrHint, "Point a phone's camera at the code to add the contact to the phone."},
    {StringId::QrSaveTitle, "Save QR Code"},
    {StringId::QrPngFilter, "PNG Pictures (*.png)|*.png||"},
    {StringId::MenuShowQrCode, "Show %s as QR &Code..."},
    {StringId::NoSuchLabelProduct,
     "No label product is called \"%1\". Choose one from the list, type its maker and number "
     "(such as Avery L7160), or give the sheet's size with Size..."},
    {StringId::CsvHasNoNameColumn,
     "%1 has no column for the contacts' names (such as Name, Full Name, or First Name and Last "
     "Name): nothing was imported from it."},
    {StringId::BookLocked,
     "%1 is being changed by another program (another Orbly, or orbly-cli). Try again when it "
     "is done."},
    {StringId::BookChangedOnDisk,
     "%1 was changed by another program since Orbly read it.\n\nYes: save this version over "
     "it.\nNo: reload it from the disk; the changes made here are dropped.\nCancel: do "
     "neither for now."},
    {StringId::FileTooLarge,
     "%1 is %2 MB, far larger than any address book or export; it was not read."},
    {StringId::FileEndOfFile, "An attempt was made to access %1 past its end."},
    {StringId::UnnamedFile, "an unnamed file"},
    {StringId::IdleMessage, "Ready"},
    {StringId::IndicatorCaps, "CAP"},
    {StringId::IndicatorNum, "NUM"},
    {StringId::IndicatorScroll, "SCRL"},
    {StringId::OpenFilter, "Orbly Document (*.adr)|*.adr|All Files (*.*)|*"},
};

}  // namespace

// Collects the id of each row in table order, which is the order of writing and not a sorted one.
// An id that was given two rows would appear twice in the result, although the lookup would find
// just the first of them. An id without a row is absent, so comparing this list with the full set
// of ids reveals the texts that would come out empty.
std::vector<StringId> TableStringIds() {
    // A fresh vector for each call. The caller owns it and may sort it or remove items without any
    // effect on the table.
    std::vector<StringId> ids;
    // The number of rows is known, so the memory is taken once and the loop below does not have to
    // regrow the vector. It sets the capacity alone: the size stays zero until the ids are
    // appended, which is why the loop uses push_back and not an index.
    ids.reserve(std::size(kStrings));
    // The rows are read by reference, as the id is the one part needed and copying the whole row
    // would serve nothing.
    for (const auto& entry : kStrings) {
        // No check for duplicates is made, so the result has as many items as the table has rows.
        // That keeps a doubled row noticeable to a caller who compares neighbours after sorting.
        ids.push_back(entry.id);
    }
    // Returned by value; the vector is moved or built in place, so the ids are not copied a second
    // time.
    return ids;
}

// Finds a text by walking the rows from the top, so the cost grows with the position of the row; a
// caller that needs the same text many times in a tight loop can keep the view. The view needs no
// freeing and remains valid for the life of the program. The text comes back as stored:
// placeholders, ampersands, vertical bars, tabs and line breaks are all still in it, and giving
// them a meaning is left to the code that uses the text.
std::string_view LoadString(StringId id) {
    // A linear search is what allows the rows to stand in any order, grouped by subject. A binary
    // search would need them sorted by id, and adding a row in the wrong place would then make
    // texts impossible to find.
    for (const auto& entry : kStrings) {
        // The first match wins. If an id were listed twice, the lower row would have no effect on
        // the wording, so an edit made there would not show up anywhere.
        if (entry.id == id) {
            // Copies the view, that is a pointer and a length, and not the characters. It points
            // at the literal and not at the loop variable, so leaving the loop does not invalidate
            // it.
            return entry.text;
        }
    }
    // Reached when no row has the id. The result is an empty view whose data pointer is null,
    // unlike the views of rows, which point at zero-terminated literals. A caller should therefore
    // go by the size and not pass data() on as a C string without looking.
    return {};
}

// Fills placeholders in one pass from left to right. %s takes the next unused argument, while %1
// to %9 name an argument by position, so they may repeat or stand in any order. With {"Ann",
// "Friends"}, "Added %s into %s" becomes "Added Ann into Friends", and "%2: %1" becomes "Friends:
// Ann". This is not printf: there are no widths, no other letters and no %% escape, and numbers
// have to be turned into text by the caller. Surplus arguments are ignored, and a placeholder
// without an argument is copied as written, so a wrong count shows in the message instead of
// reading past the list.
std::string FormatString(std::string_view text, std::initializer_list<std::string_view> args) {
    // An initializer_list has no index operator, and the numbered placeholders need one, so the
    // views are copied into a vector. The characters themselves are not copied: the strings behind
    // the arguments have to live until this call returns, which temporaries written inside the
    // call's braces do.
    const std::vector<std::string_view> list(args);
    // The result owns its characters, so it stays valid after the text and the arguments are gone.
    std::string out;
    // A first guess at the size, not a limit. "Rename %s" has 9 characters; with "Friends" the
    // result has 14, and the string grows by itself. With short or empty arguments the result can
    // also end up smaller than the reserve.
    out.reserve(text.size());
    // Index of the argument that the next %s will take. It belongs to the %s placeholders alone: a
    // numbered one neither reads nor moves it, so a text mixing both kinds can use an argument
    // twice. For example "%s/%1" with {"a", "b"} gives "a/a", not "a/b".
    std::size_t next = 0;
    // Goes over the text byte by byte, which also suits UTF-8: the bytes of its multi-byte letters
    // are all 0x80 or higher, so none of them can be mistaken for a percent sign, an s or a digit.
    // Only the text is scanned, not the output, so an argument that itself contains "%s" or "%1"
    // is inserted literally and cannot pull in another argument. An empty text skips the loop and
    // gives an empty string.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign counts as a possible placeholder only if another character follows. The
        // second test has to come first in time before that character is read: in "100%" the sign
        // is the last byte, so it falls through to the plain copy below, and nothing is read past
        // the end of the view, which need not be zero-terminated.
        if (text[i] == '%' && i + 1 < text.size()) {
            // The character that decides the kind of placeholder. It is looked at but not yet
            // consumed; if neither case below accepts it, the percent sign is copied alone and
            // this character gets its own turn in the next round. So in "%%s" the first sign is
            // copied and the second one still starts a placeholder: with "Ann" the result is
            // "%Ann".
            const char c = text[i + 1];
            // Both conditions matter: without the comparison with the list size, a text with more
            // %s than arguments would index past the vector. When the arguments run out, the
            // placeholder stays: "Added %s into %s" with just {"Ann"} gives "Added Ann into %s".
            // The letter s fails the digit test further down, so such a placeholder reaches the
            // plain copy.
            if (c == 's' && next < list.size()) {
                // The argument is inserted as it is, then the index moves on, so the next %s takes
                // the following one. Nothing is escaped for the place the text will be used in: an
                // ampersand in a name going into a menu text, or a backslash or brace going into
                // one of the RTF letter pieces, arrives unchanged, and preparing such arguments is
                // up to the caller.
                out += list[next++];
                // Steps over the letter s; the loop's own increment then leaves the placeholder
                // behind. Without this line the letter would be copied after the argument, turning
                // "&Call %s" with "Ann" into "&Call Anns". Exactly two characters are consumed, so
                // in "Visit %s's &Webpage" the apostrophe and the s after it survive: "Visit Ann's
                // &Webpage".
                ++i;
                // Skips the plain copy at the end of the loop body, which would otherwise append
                // the s that the index now stands on.
                continue;
            }
            // The digits count from 1 and the list from 0, so '3' gives index 2 and needs at least
            // three arguments. Testing for '1' first keeps the difference from being negative,
            // which the cast to an unsigned type would turn into a huge number; it also leaves
            // "%0" as plain text. One digit is read and no more, so "%10" means argument 1
            // followed by a zero. A number beyond the list stays visible: with two arguments, "%3"
            // is copied as written.
            if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < list.size()) {
                // Picking by position lets a text use an argument wherever its grammar wants it.
                // An empty argument still counts as present and removes its placeholder:
                // SyncMassDeletion has "server%3." and becomes "server." when the third argument
                // is empty. If that argument were left out of the list altogether, the user would
                // read "server%3.". A text placed there has to bring its own leading space, as
                // SyncMassDeletionEmpty does.
                out += list[static_cast<std::size_t>(c - '1')];
                // Consumes the digit in the same way as the s above. Without it, "%1 seconds" with
                // "30" would read "301 seconds".
                ++i;
                // The placeholder is finished, so the digit must not reach the copy below.
                continue;
            }
        }
        // Everything that is not a filled placeholder ends here, one character at a time: ordinary
        // text, a percent sign at the end, an unknown pair such as "%d", and a placeholder whose
        // argument is missing. For the last two the percent sign is copied in this round and its
        // companion in the next, so the pair comes out unchanged.
        out += text[i];
    }
    // With an empty argument list no placeholder can be filled, and the result is an exact copy of
    // the text.
    return out;
}

// The usual way to build a message: the same filling of placeholders, with the text chosen by its
// id. The row decides which style of placeholder applies, so the arguments have to follow that
// row: in order of appearance for %s, by number for %1 to %9. When a row's wording changes the
// order or the number of its %s, the calls that use this id have to change with it, since the
// compiler compares neither.
std::string FormatString(StringId id, std::initializer_list<std::string_view> args) {
    // The lookup yields a view and not an id, so this call picks the overload that takes a text
    // and does not call itself. An id without a row arrives there as an empty text, and the result
    // is an empty string whatever the arguments are. Passing the argument list on does not copy
    // its elements; they belong to the caller's expression and last until it ends.
    return FormatString(LoadString(id), args);
}

}  // namespace orbly
