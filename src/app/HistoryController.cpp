/*
 * Chooses between two histories, the focused field's and the book's, and keeps the menu and
 * toolbar texts in step with that choice. CurrentTarget decides, and UndoRedo, Text and the
 * enabling rule all ask it, so for the same focus the text, the state and the action agree. Undo
 * and Redo share this code and are told apart by the command id. AfterCommand is hooked into the
 * command table and passes finished commands on to the book's history.
 */
#include "app/HistoryController.h"

#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>

#include "app/EditController.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/CommandIds.h"
#include "core/IdTable.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "core/UndoCommands.h"
#include "core/ViewList.h"
#include "views/DlgDuplicates.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"
#include "widgets/FieldUndo.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::app {

using widgets::Utf8;

void CHistoryController::AfterCommand(int command) {
    // The id alone decides how a command enters the history: Record commits a step under the
    // label, Absorb calls AbsorbChanges with no label, and Skip leaves the history alone.
    const CommandStep step = StepForCommand(command);
    switch (step.handling) {
        case StepHandling::Record:
            m_app.Doc().CommitStep(step.label);
            break;
        case StepHandling::Absorb:
            m_app.Doc().AbsorbChanges();
            break;
        case StepHandling::Skip:
            break;
    }
}

UndoTarget CHistoryController::CurrentTarget(int command) const {
    const bool redo = command == cmd::ID_EDIT_REDO;
    bool fieldCan = false;
    // With the focus in the tree no field is asked, so only the book's history can supply the
    // step.
    if (!HasFocusWithin(*m_frame.TreeView())) {
        // A CFieldUndo found for the focused window takes precedence over the text entry's own
        // undo. It is never asked for a redo, so fieldCan is false for Redo in such a field.
        if (const widgets::CFieldUndo* field = widgets::CFieldUndo::For(wxWindow::FindFocus())) {
            fieldCan = !redo && field->CanUndo();
        } else if (const wxTextEntry* entry = FocusedEntry()) {
            fieldCan = redo ? entry->CanRedo() : entry->CanUndo();
        }
    }
    const CBookHistory& history = m_app.Doc().History();
    return ChooseUndoTarget(fieldCan, redo ? history.CanRedo() : history.CanUndo());
}

void CHistoryController::UndoRedo(int command) {
    const bool redo = command == cmd::ID_EDIT_REDO;
    switch (CurrentTarget(command)) {
        case UndoTarget::Field:
            // Looks in the same order as CurrentTarget. Undo is called here without a test of
            // redo, which relies on CurrentTarget having reported no redo for a CFieldUndo.
            if (widgets::CFieldUndo* field = widgets::CFieldUndo::For(wxWindow::FindFocus())) {
                field->Undo();
            } else if (wxTextEntry* entry = FocusedEntry()) {
                redo ? entry->Redo() : entry->Undo();
            }
            break;
        case UndoTarget::Book: {
            COBDoc& doc = m_app.Doc();
            const auto focus = redo ? doc.RedoStep() : doc.UndoStep();
            // Without a result there is no rebuild and no status message.
            if (!focus) {
                break;
            }
            // The directory is built again from the book, then shows the record the step was
            // about when it is still there.
            m_app.Views().UpdateAllViews(nullptr, kHintRebuild);
            // The kind of id is tested first, to pick the matching lookup. The step may have taken
            // the record away: if undoing removes a contact that had been added, GetEntry gives
            // null and the second update is left out.
            if ((IsContactId(*focus) && doc.GetEntry(*focus) != nullptr) ||
                (IsGroupId(*focus) && doc.GetGroup(*focus) != nullptr)) {
                m_app.Views().UpdateAllViews(nullptr, static_cast<long>(*focus));
            }
            // The names look swapped because the step has already moved. After an undo it waits on
            // the redo side, so RedoName names it, and after a redo UndoName does.
            m_frame.ShowStatusMsg(
                FormatString(redo ? StringId::RedoneStatus : StringId::UndoneStatus,
                             {redo ? doc.History().UndoName() : doc.History().RedoName()}),
                false);
            break;
        }
        case UndoTarget::None:
            break;
    }
}

std::string CHistoryController::Text(int command) const {
    const UndoTarget target = CurrentTarget(command);
    const CBookHistory& history = m_app.Doc().History();
    return command == cmd::ID_EDIT_REDO ? RedoMenuText(target, history.RedoName())
                                        : UndoMenuText(target, history.UndoName());
}

void CHistoryController::UpdateTexts() {
    wxMenuBar* bar = m_frame.GetMenuBar();
    wxToolBar* toolbar = m_frame.Toolbar(cmd::ID_TOOLBAR_EDIT);
    for (const int command : {cmd::ID_EDIT_UNDO, cmd::ID_EDIT_REDO}) {
        const std::string text = Text(command);
        const int id = widgets::ToWxId(command);
        // Both the menu bar and the item may be missing. The label is set only when it differs, so
        // calling this again for the same step touches nothing.
        if (wxMenuItem* item = bar != nullptr ? bar->FindItem(id) : nullptr;
            item != nullptr && item->GetItemLabel() != Utf8(text)) {
            item->SetItemLabel(Utf8(text));
        }
        // The toolbar is checked apart from the menu, so either can be updated without the other.
        if (const wxString tip = Utf8(UndoToolTip(text));
            toolbar != nullptr && toolbar->GetToolShortHelp(id) != tip) {
            toolbar->SetToolShortHelp(id, tip);
        }
    }
}

void CHistoryController::FindDuplicates() {
    views::CDlgDuplicates dialog(&m_frame, m_app.Doc());
    dialog.ShowModal();
    // What counts is whether anything was merged, not how the window was closed, so the result of
    // ShowModal is not used.
    if (dialog.MergedAny()) {
        m_app.Views().UpdateAllViews(nullptr, kHintRebuild);
        // The kept record is shown only after the rebuild, since the directory must hold its item
        // first, and only if the book still has it.
        if (m_app.Doc().GetEntry(dialog.LastKept()) != nullptr) {
            m_app.Views().UpdateAllViews(nullptr, static_cast<long>(dialog.LastKept()));
        }
    }
}

void CHistoryController::Register(CCommandTable& commands) {
    for (const int id : {cmd::ID_EDIT_UNDO, cmd::ID_EDIT_REDO}) {
        commands.Add(
            id, [this](int command) { UndoRedo(command); },
            [this](int command) {
                return CommandState{CurrentTarget(command) != UndoTarget::None, false};
            });
    }
    commands.Add(cmd::ID_FIND_DUPLICATES, [this](int) { FindDuplicates(); });
    // The hook belongs to the table, so commands that other controllers add to the same table pass
    // through AfterCommand too.
    commands.SetAfterCommand([this](int command) { AfterCommand(command); });
}

}  // namespace orbly::app
