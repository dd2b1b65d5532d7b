#include "core/StringTable.h"

#include <vector>

namespace orbly {
namespace {

struct Entry {
    StringId id;
    std::string_view text;
};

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
     "Could not create application shortcut in the Windows Startup folder.\nPlease create the "
     "shortcut manually"},
    {StringId::StartupFolderUnknown,
     "Could not retrieve startup folder information, This information is necessary for Orbly to "
     "automatically start when Windows is started.\n Please create a shortcut of the "
     "application manually in Windows startup folder"},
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
    {StringId::FileEndOfFile, "An attempt was made to access %1 past its end."},
    {StringId::UnnamedFile, "an unnamed file"},
};

}  // namespace

std::string_view LoadString(StringId id) {
    for (const auto& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

std::string FormatString(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char c = text[i + 1];
            if (c == 's' && next < list.size()) {
                out += list[next++];
                ++i;
                continue;
            }
            if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < list.size()) {
                out += list[static_cast<std::size_t>(c - '1')];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string FormatString(StringId id, std::initializer_list<std::string_view> args) {
    return FormatString(LoadString(id), args);
}

}  // namespace orbly
