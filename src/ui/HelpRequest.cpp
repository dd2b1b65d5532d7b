/*
 * Holds the program's single help handler and passes help context numbers to it; without a
 * handler, requests do nothing.
 */
#include "ui/HelpRequest.h"

namespace orbly::ui {
namespace {

HelpHandler& Handler() {
    static HelpHandler handler;
    return handler;
}

}  // namespace

void SetHelpHandler(HelpHandler handler) {
    Handler() = std::move(handler);
}

void ShowHelp(std::uint32_t context) {
    if (Handler()) {
        Handler()(context);
    }
}

}  // namespace orbly::ui
