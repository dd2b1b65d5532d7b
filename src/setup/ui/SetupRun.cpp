/*
 * Decides between removing an installation and making one, then carries the chosen path through to
 * its end. StartUninstall or StartSetup gets the empty script and log first, and the same two
 * objects go on to the later steps. On the install path the wizard's values feed Install, and the
 * log is saved only once Install returns true.
 */
#include "setup/ui/SetupRun.h"

#include "setup/ui/SetupFrame.h"
#include "setup/SetupTexts.h"
#include "setup/ui/SheetSetup.h"
#include "setup/Unattended.h"

namespace orbly::setup {

void RunSetup(const SetupFolders& folders, ISetupUi& ui, bool uninstall) {
    SetupScript script;
    CInstallLog log;
    if (uninstall) {
        if (StartUninstall(folders, script, log)) {
            RunUninstallDialogue(script, log, folders, ui);
        } else {
            ui.Message(SetupFormat(SetupText::NoInstallation, {folders.UninstallFolder()}),
                       Icon::Error, Buttons::Ok);
        }
        return;
    }
    switch (StartSetup(folders, script, log)) {
        case SetupMode::Uninstall:
            RunUninstallDialogue(script, log, folders, ui);
            return;
        case SetupMode::End:
            return;
        case SetupMode::Install:
            break;
    }
    if (!CheckOlderInstallation(script, folders, ui)) {
        return;
    }
    // Ended by Destroy() below, as wx asks for its top-level windows, not by delete. The inner
    // block ends the sheet, a child of this window, before that call.
    auto* background = new CMainFrame(wxString::FromUTF8(script.appWinTitle));
    background->Maximize();
    background->Show();
    background->Update();
    {
        CSheetSetup sheet(background, script, folders, ui);
        switch (sheet.Run()) {
            case CSheetSetup::End::Cancel:
                ui.Message(std::string(Text(SetupText::Cancelled)), Icon::None, Buttons::Ok);
                break;
            case CSheetSetup::End::Finish: {
                // A reference into the sheet, so it must not outlive the inner block.
                const WizardValues& values = sheet.Values();
                if (Install(script, log, folders, values.destination, values.programFolder, ui)) {
                    log.bInstalled = true;
                    log.strDestination = values.destination;
                    log.strProgramFolder = values.programFolder;
                    log.strRegistryEntry = script.registryEntry;
                    log.Save();
                }
                RunFinishWizard(background, script, values.destination);
                break;
            }
            // No message here: the page that called ForceEnd has already told the user which text
            // is missing.
            case CSheetSetup::End::Forced:
                break;
        }
    }
    background->Destroy();
}

}  // namespace orbly::setup
