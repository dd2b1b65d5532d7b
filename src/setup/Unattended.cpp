/*
 * Runs the setup program from its command line without a window. ParseSetupArguments turns the
 * arguments into SetupOptions, and RunUnattended takes these either to the uninstall or through
 * the installation, printing to the given stream and returning the exit status. Both ways use a
 * CConsoleSetupUi in place of the wizard; it answers at once and remembers whether anything went
 * wrong, so its Failed() has to be asked after the work, not before.
 */
#include "setup/Unattended.h"

#include <filesystem>
#include <system_error>

#include "setup/SetupPaths.h"
#include "setup/SetupTexts.h"

namespace orbly::setup {

std::optional<SetupOptions> ParseSetupArguments(const std::vector<std::string>& args) {
    SetupOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the value from the next argument or from behind '='. Only the first form moves i
        // on, so that the loop does not read the value again as an option: "--destination /opt/x"
        // uses two arguments, "--destination=/opt/x" one.
        const auto value = [&](const std::string& name) -> std::optional<std::string> {
            if (arg == name && i + 1 < args.size()) {
                return args[++i];
            }
            if (arg.starts_with(name + "=")) {
                return arg.substr(name.size() + 1);
            }
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--unattended") {
            options.unattended = true;
        } else if (arg == "--uninstall") {
            // An empty value, as in "--destination=", matches no branch and ends in the refusal
            // below.
            options.uninstall = true;
        } else if (auto folder = value("--destination"); folder && !folder->empty()) {
            options.destination = *folder;
        } else if (auto name = value("--program-folder"); name && !name->empty()) {
            options.programFolder = *name;
        } else {
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the options does not matter: "--destination /opt/x
    // --unattended" is accepted.
    const bool choices = options.destination || options.programFolder;
    if (choices && (options.uninstall || !options.unattended)) {
        return std::nullopt;
    }
    return options;
}

Answer CConsoleSetupUi::Message(const std::string& text, Icon icon, Buttons buttons) {
    m_out << text << std::endl;
    // Once set, the mark stays; a later harmless message does not clear it.
    m_failed = m_failed || icon == Icon::Error;
    switch (buttons) {
        case Buttons::YesNo:
            return Answer::Yes;
        case Buttons::RetryCancel:
            m_failed = true;  // nobody here can do what it asks
            return Answer::Cancel;
        case Buttons::Ok:
        case Buttons::OkCancel:
            break;
    }
    return Answer::Ok;
}

std::optional<std::string> CConsoleSetupUi::BrowseFolder(const std::string&) {
    m_failed = true;
    return std::nullopt;
}

bool StartUninstall(const SetupFolders& folders, SetupScript& script, CInstallLog& log) {
    script = ReadSetupScript(folders.UninstallFolder());
    log.strAppName = script.appName;
    log.strLogPath = folders.UninstallFolder() + "Setup.ins";
    log.Read();
    return log.bInstalled;
}

namespace {

int UninstallUnattended(const SetupFolders& folders, std::ostream& out) {
    SetupScript script;
    CInstallLog log;
    if (!StartUninstall(folders, script, log)) {
        out << SetupFormat(SetupText::NoInstallation, {folders.UninstallFolder()}) << std::endl;
        return 1;
    }
    CConsoleSetupUi ui(out);
    // The dialogue has to run first, as Failed() reports what was shown during it. The && binds
    // tighter than the ?:, so 0 needs both a finished dialogue and no error.
    return RunUninstallDialogue(script, log, folders, ui) && !ui.Failed() ? 0 : 1;
}

// A destination from the command line: relative to the working folder, written as itself.
std::string DestinationFolder(const std::string& given) {
    // From the working folder "/srv/setup", "../orbly" becomes "/srv/orbly/". The dots are
    // resolved on the text alone, because IsAcceptableDestination refuses paths that still hold
    // "." or "..". If the working folder cannot be found, the path is passed on as given.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    return WithSlash(ec ? given : absolute.lexically_normal().string());
}

}  // namespace

int RunUnattended(const SetupFolders& folders, const SetupOptions& options, std::ostream& out) {
    if (options.uninstall) {
        return UninstallUnattended(folders, out);
    }
    SetupScript script;
    CInstallLog log;
    if (StartSetup(folders, script, log) != SetupMode::Install || script.appName.empty()) {
        out << SetupFormat(SetupText::NotADistribution, {folders.setupDirectory}) << std::endl;
        return 2;
    }
    CConsoleSetupUi ui(out);
    if (!CheckOlderInstallation(script, folders, ui)) {
        return 1;
    }
    const std::string destination = options.destination
                                        ? DestinationFolder(*options.destination)
                                        : ResolveDestination(script.defaultDestination);
    const std::string folderName = options.programFolder.value_or(script.defaultFolder);
    // The name is appended directly to the programs folder below, so a '/' or ".." in it would
    // lead elsewhere. The script's default is checked just like a name from the command line.
    if (!IsPlainName(folderName)) {
        out << Text(SetupText::EnterFolderName) << std::endl;
        return 1;
    }
    const std::string programFolder = folders.programsDirectory + folderName;
    if (!Install(script, log, folders, destination, programFolder, ui)) {
        return 1;
    }
    // Filled in only after Install succeeded; StartUninstall later relies on bInstalled to find
    // the installation.
    log.bInstalled = true;
    log.strDestination = destination;
    log.strProgramFolder = programFolder;
    log.strRegistryEntry = script.registryEntry;
    // Save comes first, so an installation that showed an error is still recorded, even though the
    // status is then 1.
    if (!log.Save() || ui.Failed()) {
        return 1;
    }
    out << SetupFormat(SetupText::InstalledIn, {script.appName, destination}) << std::endl;
    return 0;
}

}  // namespace orbly::setup
