// "Dialing" (dialog 1035): one call, modal. It finds the phonebook entry, opens the modem and
// shows each progress report while the worker talks to the modem. "&Talk" (once the modem
// dials) and "&Hang Up" put the modem on hook and leave the call to the handset; a call that ends
// by itself (busy, no answer) closes the window with kDialLineBusy, so the caller offers a redial.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dialer/DialCommand.h"
#include "dialer/DialProgress.h"
#include "widgets/CSDialog.h"

class wxButton;
class wxStaticText;

namespace orbly {
class IDocumentUi;
}
namespace orbly::dialer {
class CModemLine;
}

namespace orbly::dialer {

class CDialer final : public widgets::CCSDialog {
public:
    static constexpr int kHangUp = 1552;
    static constexpr int kNumber = 1556;
    static constexpr int kStatus = 1557;
    static constexpr int kTalk = 1555;
    static constexpr int kInstruction = 1812;

    // `createEntry` shows the new-entry dialog when there is no phonebook; true when it wrote one.
    CDialer(wxWindow* parent, IDocumentUi& ui, dialer::CModemLine& line,
            dialer::DialEnvironment environment, std::function<bool()> createEntry,
            bool fax = false);
    ~CDialer() override;

    // Dials `number` with the window open: kDialLineBusy or kDialCancelled.
    int DialNumber(const std::string& number);

    const dialer::DialProgress& Progress() const { return m_progress; }

private:
    void CreateTooltips() override;
    void DoDial();
    void OnReport(const dialer::DialReport& report);
    void OnAnotherConnectionDetected();
    void HangUp();
    void EndCall(int result);

    IDocumentUi& m_ui;
    dialer::CModemLine& m_line;
    dialer::DialEnvironment m_environment;
    std::function<bool()> m_createEntry;
    bool m_fax;
    std::string m_number;
    dialer::DialProgress m_progress;
    // Late reports of a call find this empty once the window is gone.
    std::shared_ptr<CDialer*> m_self;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_numberText = nullptr;
    wxButton* m_talk = nullptr;
    wxButton* m_hangUp = nullptr;
};

}  // namespace orbly::dialer
