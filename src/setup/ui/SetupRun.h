// The run of the setup program, from reading its script to the finish wizard.
#pragma once

#include "setup/Installer.h"
#include "setup/SetupUi.h"

namespace orbly::setup {

// Uninstalls when the log beside the program records an installation; otherwise checks for an
// older installation, shows the background window and the wizard, installs and records the
// installation, and offers the finish wizard. With `uninstall`, uninstalls the installation
// recorded in the configuration folder, wherever the program was started from.
void RunSetup(const SetupFolders& folders, ISetupUi& ui, bool uninstall);

}  // namespace orbly::setup
