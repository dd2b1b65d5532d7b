/*
 * Ties the mail, web site and letter commands to the functions that run them. Each run and each
 * enabling check asks the context source afresh, so no form state is kept between them. Write
 * Letter also passes a callback that shows the sender dialog.
 */
#include "assist/ui/AssistantController.h"

#include <ctime>

#include "assist/LetterWriter.h"
#include "assist/MailCommand.h"
#include "assist/WebCommand.h"
#include "assist/ui/DlgUserInfo.h"
#include "core/CommandIds.h"

namespace orbly::assist {

CAssistantController::CAssistantController(wxWindow& parent, ContextSource context,
                                           std::vector<std::string> templates)
    : m_parent(parent), m_context(std::move(context)), m_templates(std::move(templates)) {}

// The handlers capture this, so the controller must outlive their use by the table.
void CAssistantController::Register(CCommandTable& commands) {
    using namespace cmd;
    commands.AddWithArgs(ID_SEND_MAIL, ID_SEND_MAIL,
                         [this](int, const CommandArgs& args) { RunSendMail(m_context(args)); });
    commands.AddWithArgs(ID_VISIT_WEBSITE, ID_VISIT_WEBSITE, [this](int, const CommandArgs& args) {
        RunVisitWebsite(m_context(args));
    });
    commands.AddWithArgs(
        ID_WRITE_LETTER, ID_WRITE_LETTER,
        [this](int, const CommandArgs& args) { WriteLetter(args); },
        [this](int) {
            return CommandState{CanWriteLetter(m_context({})), false};
        });
}

// The time is read before RunWriteLetter is entered, so it is the moment the command began, not
// when OK was pressed.
void CAssistantController::WriteLetter(const CommandArgs& args) {
    const CommandContext context = m_context(args);
    RunWriteLetter(
        context,
        [this, &context](bool group) -> std::optional<LetterChoice> {
            CDlgUserInfo sender(&m_parent, context.ui, context.settings, m_templates, group);
            if (sender.ShowModal() != wxID_OK) {
                return std::nullopt;
            }
            // The path is copied out here because TemplatePath refers into the dialog, which dies
            // on return.
            return LetterChoice{sender.TemplatePath(), sender.FilePerLetter()};
        },
        std::time(nullptr));
}

}  // namespace orbly::assist
