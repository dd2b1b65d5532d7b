/*
 * Answers the document's questions without waiting for input, so a command cannot block on a
 * prompt.
 */
#include "cli/CliUi.h"

#include <iostream>

#include "platform/TextEncoding.h"

namespace orbly::cli {

MsgResult CliUi::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) {
    // Information goes with the command's output; everything else is a diagnostic.
    (icon == MsgIcon::Information ? std::cout : std::cerr) << text::ToUtf8(text) << '\n';
    // Each question gets its declining answer: No where there is one, even beside Cancel,
    // otherwise Cancel.
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::No;
        case MsgButtons::OkCancel:
        case MsgButtons::RetryCancel:
            return MsgResult::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return MsgResult::Ok;
}

namespace {
class SilentProgress final : public IProgress {
public:
    // True lets the work go on, so long operations run to their end.
    bool Step(std::size_t, const std::string&) override { return true; }
};
}  // namespace

std::unique_ptr<IProgress> CliUi::BeginProgress(const std::string&, std::size_t) {
    return std::make_unique<SilentProgress>();
}

}  // namespace orbly::cli
