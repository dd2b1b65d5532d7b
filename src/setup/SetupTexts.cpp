/*
 * Keeps the wording of the setup program in one table and hands it out by id. Text finds the row
 * for an id and returns a view of its literal; SetupFormat starts from that same view and builds a
 * new string with the values filled in. The table is constant and there is no other state, so
 * calls may come in any order.
 */
#include "setup/SetupTexts.h"

#include <utility>

namespace orbly::setup {
namespace {

// Each row carries its own id because the order of the rows is not that of the enum: RetryButton
// stands before NoInstallation here and after it there, so a lookup by position would swap those
// two. The texts have to stay whole string literals, since CMainFrame passes Text(...).data() on
// as a C string and relies on the zero at the end. The number and order of the %s in a row must
// match the values its callers give; in IconFailed, for instance, the icon's name comes first and
// its target second.
constexpr std::pair<SetupText, std::string_view> kTexts[] = {
    {SetupText::Caption, "OBInstall"},
    {SetupText::OlderInstallation,
     "An older installation of this program already exists in the system.\nNote: It is "
     "recommended to uninstall the older version first, but before doing so, please take a "
     "backup of all of your *.ADR and*.DIR files in the installation folder of this program. You "
     "can import these data files in the new version any time you want.\nWould you like to "
     "continue with the setup?"},
    {SetupText::UninstallOlder,
     "Orbly 1.2 setup will now try to launch Uninstall program of the older version, Do you "
     "wish to continue with uninstallaiton of older version"},
    {SetupText::PressOkAfterUninstall,
     "Please press OK after automatic uninstallation of the older version has been finished"},
    {SetupText::CannotUninstallOlder,
     "Could not initiate automatic uninstallation of the older version"},
    {SetupText::ContinueInstallation, "Do you continue with further installation?"},
    {SetupText::SystemFilesBackedUp,
     "Some of the system files were replaced and have been backed up in the folder %s"},
    {SetupText::IconsMismatch,
     "Error in Setup.ini file. Program icons description and path mismatch. The number of "
     "descriptions should equal number of command lines"},
    {SetupText::IconFailed,
     "Could not create the following program icon in start menu\nIcon name : %s\nProgram file "
     "to associate with : %s"},
    {SetupText::UninstallLinkFailed, "Could not create Uninstall shortcut"},
    {SetupText::NewerVersionInstalled,
     "A newer vesion of %s is already installed on the system, Do you wish to skip this file ? "},
    {SetupText::DifferentLanguage,
     "Setup has detected a previous version of %s in the system with a different language or "
     "code-page values, Do you wish to skip this file?"},
    {SetupText::FileInUse,
     "The file %s is being used by some program, Please quit all the programs and Press "
     "\"Yes\" button to continue."},
    {SetupText::NoSpaceForTemporary,
     "Setup cannot create the temporary file due to insufficient disk space on the destination "
     "drive."},
    {SetupText::SystemError, "A system error has occurred. The installation will not continue"},
    {SetupText::ReallyUninstall, "Do you really want to uninstall %s from your system?"},
    {SetupText::QuitFirst, "Please quit %s before proceeding"},
    {SetupText::Uninstalled, "%s has been uninstalled completely from your system"},
    {SetupText::UninstallFailed, "An error occurred while uninstalling %s from the system"},
    {SetupText::NoInstallPath, "Could not find path of Orbly 1.2"},
    {SetupText::CopyFailed, "These files could not be copied:\n%s"},
    {SetupText::LicenseMissing,
     "Coud not find the file \"License.txt\". Setup program cannot procede further."},
    {SetupText::ReadmeMissing,
     "Coud not find the file \"Readme.txt\". Setup program cannot procede further."},
    {SetupText::EnterName, "You must enter your name in the Name edit field"},
    {SetupText::EnterFolderName, "You must enter a folder name"},
    {SetupText::Cancelled, "The installation process was cancelled"},
    {SetupText::DestinationRefused,
     "Orbly cannot be installed in \"%s\". Please choose a folder of its own, given with its "
     "full path."},
    {SetupText::BrowseTitle, "Choose folder where you want to install the Orbly"},
    {SetupText::UninstalledKeeping,
     "%s has been uninstalled from your system. These files were changed after the installation "
     "and have been kept:\n%s"},
    {SetupText::UninstallCancelled, "%s has not been uninstalled."},
    {SetupText::InstalledIn, "%s has been installed in %s"},
    {SetupText::Usage,
     "Usage: OBInstall [--unattended [--destination FOLDER] [--program-folder NAME]]\n"
     "       OBInstall --uninstall [--unattended]\n"
     "--unattended answers every question with its default and accepts the licence; it needs no "
     "display and reports on standard error. The exit status is 0 only when everything was "
     "done."},
    {SetupText::NotADistribution,
     "No installation can be made from %s: it holds no Setup.ini of a distribution."},
    {SetupText::RetryButton, "&Retry"},
    {SetupText::NoInstallation, "Orbly 1.2 is not installed: there is no install log in %s"},
};

}  // namespace

// Walks the table from the top until the id matches, which is quick enough for a few dozen rows
// shown one at a time. The view points at static storage, so callers may keep it for as long as
// they like.
std::string_view Text(SetupText id) {
    for (const auto& [key, text] : kTexts) {
        if (key == id) {
            return text;
        }
    }
    // Reached only by an id that has no row. The compiler does not report a forgotten row, so a
    // new SetupText needs its entry in kTexts or its message will be empty.
    return {};
}

// Copies the text character by character and puts the next value in place of each "%s".
// InstalledIn with "Orbly" and "/opt/orbly/" gives "Orbly has been installed in /opt/orbly/". The
// result owns its characters, so the values need to live only as long as the call and may be views
// of temporaries.
std::string SetupFormat(SetupText id, std::initializer_list<std::string_view> values) {
    const std::string_view text = Text(id);
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the pair "%s" counts; a '%' at the very end or before another letter is copied as
        // it stands. When the values run out, further "%s" stay in the text, and values left over
        // are ignored.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && next != values.end()) {
            // The value goes to the output and is not scanned again, so a file name that itself
            // contains "%s" does not use up the next value. The extra step of i passes the 's';
            // the loop's own step passes the '%'.
            out += *next++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace orbly::setup
