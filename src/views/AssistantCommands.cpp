// The contact form's mail, web and letter commands. What each does is in assist/; here they are
// bound to the form's context and to the sender dialog.
#include <ctime>

#include "assist/LetterWriter.h"
#include "assist/MailCommand.h"
#include "assist/WebCommand.h"
#include "core/CommandIds.h"
#include "core/ProgramFiles.h"
#include "views/DlgUserInfo.h"
#include "views/OBFormView.h"

namespace orbly::views {

// Each handler builds its context when the command runs, not at registration, so it works with the
// form as it is then. The handlers hold this form's pointer and must not be run after the form is
// gone.
void COBFormView::RegisterAssistantCommands(CCommandTable& commands) {
    using namespace cmd;
    commands.AddWithArgs(ID_SEND_MAIL, ID_SEND_MAIL, [this](int, const CommandArgs& args) {
        assist::RunSendMail(BuildContext(args));
    });
    commands.AddWithArgs(ID_VISIT_WEBSITE, ID_VISIT_WEBSITE,
                         [this](int, const CommandArgs& args) {
                             assist::RunVisitWebsite(BuildContext(args));
                         });
    commands.AddWithArgs(
        ID_WRITE_LETTER, ID_WRITE_LETTER,
        [this](int, const CommandArgs& args) { OnCommandWriteLetter(args); },
        [this](int) {
            // Asked without arguments: the state depends on the form alone, not on a value picked
            // from a menu.
            return CommandState{assist::CanWriteLetter(BuildContext()), false};
        });
}

void COBFormView::OnCommandWriteLetter(const CommandArgs& args) {
    const CommandContext context = BuildContext(args);
    // The sender dialog is handed over as a callback, so it opens only if RunWriteLetter asks for
    // it. Cancelling gives an empty optional, which keeps it distinct from any template path.
    assist::RunWriteLetter(
        context,
        [this]() -> std::optional<std::string> {
            CDlgUserInfo sender(this, m_ui, Settings(), GetFullPath("Tmplates"));
            if (sender.ShowModal() != wxID_OK) {
                return std::nullopt;
            }
            return sender.TemplatePath();
        },
        std::time(nullptr));
}

}  // namespace orbly::views
