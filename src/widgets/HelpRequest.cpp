/*
 * Holds one process-wide handler, empty until one is installed; a request for help before then
 * does nothing.
 */
#include "widgets/HelpRequest.h"

namespace orbly::widgets {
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

}  // namespace orbly::widgets
