/*
 * Ties the import and export commands to their dialogs and to the code that does the work. Each
 * run asks the host for a fresh context, so no document or selection is cached between runs. The
 * handlers hold references to the host and the parent window, so both must outlive the command
 * table.
 */
#include "exchange/ui/ExchangeCommands.h"

#include <wx/utils.h>

#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "exchange/ExportCommand.h"
#include "exchange/ImportCommand.h"
#include "exchange/ui/CsvImportWizard.h"
#include "exchange/ui/DlgExportOther.h"
#include "exchange/ui/DlgImportExport.h"
#include "core/ViewList.h"

namespace orbly::exchange {

void RegisterExchangeCommands(CCommandTable& commands, ICommandHost& host, wxWindow& parent) {
    commands.Add(cmd::ID_IMPORT, [&host, &parent](int) {
        exchange::CDlgImport dialog(&parent);
        if (dialog.ShowModal() != wxID_OK) {
            return;
        }
        const CommandContext context = host.Context({});
        exchange::CWxCsvImportPages pages(&parent);
        bool rebuild = false;
        {
            // Reading another program's address book can take a moment.
            std::optional<wxBusyCursor> busy;
            // The optional starts empty, so other sources run without the busy cursor. The inner
            // block ends before ShowChange, which restores the normal cursor before the windows
            // are rebuilt.
            if (dialog.Source() == exchange::ImportSource::Netscape) {
                busy.emplace();
            }
            rebuild = exchange::RunImport(context.doc, context.ui, dialog.Source(), pages);
        }
        if (rebuild) {
            host.ShowChange(kHintRebuild);
        }
    });
    commands.Add(cmd::ID_EXPORT, [&host, &parent](int) {
        exchange::CDlgExport dialog(&parent);
        if (dialog.ShowModal() == wxID_OK) {
            const CommandContext context = host.Context({});
            exchange::RunExport(context.doc, context.ui, dialog.Format());
        }
    });
    const auto exportSelected = [&host, &parent](int command) {
        const CommandContext context = host.Context({});
        // One handler serves both commands and tells them apart by id: the context command passes
        // the selection on, the other starts with no preset even when something is selected.
        const std::optional<std::uint32_t> preset =
            command == cmd::ID_EXPORT_CONTEXT ? context.selection : std::nullopt;
        exchange::CDlgExportOther dialog(&parent, context.doc, context.settings, preset);
        dialog.ShowModal();
    };
    commands.Add(cmd::ID_EXPORT_SELECTED, exportSelected);
    commands.Add(cmd::ID_EXPORT_CONTEXT, exportSelected);
}

}  // namespace orbly::exchange
