// Mail, the browser and letters on the main window: Send Mail, Visit Web Site and Write Letter
// registered with their enabling rules, each run on the context of the form that hosts them;
// Write Letter asks for the sender and the template first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommandContext.h"
#include "core/CommandTable.h"

class wxWindow;

namespace orbly::assist {

class CAssistantController {
public:
    using ContextSource = std::function<CommandContext(const CommandArgs&)>;
    // `templates` are the folders of the letter templates: the shipped ones, then the user's.
    CAssistantController(wxWindow& parent, ContextSource context,
                         std::vector<std::string> templates);

    void Register(CCommandTable& commands);
    // Write Letter: the sender dialog, then the letter opened in the word processor.
    void WriteLetter(const CommandArgs& args);

private:
    wxWindow& m_parent;
    ContextSource m_context;
    std::vector<std::string> m_templates;
};

}  // namespace orbly::assist
