// The quick dialer (dialog 1033, "Dialer"): a modeless telephone keypad for numbers that belong
// to no contact. Keys type into the number at the caret; " D&ial " dials it through the form.
#pragma once

#include <functional>
#include <string>

#include "widgets/CSDialog.h"

class wxButton;
class wxTextCtrl;

namespace orbly::dialer {

class CDlgDialer final : public widgets::CCSDialog {
public:
    static constexpr int kZero = 1517;
    static constexpr int kOne = 1518;  // ... kOne + 8 is "&9"
    static constexpr int kDial = 1527;
    static constexpr int kHash = 1528;
    static constexpr int kStar = 1529;
    static constexpr int kNumber = 1530;

    // `dial` gets the typed number; `closed` is told when the user closes the window.
    CDlgDialer(wxWindow* parent, std::function<void(const std::string&)> dial,
               std::function<void()> closed);
    ~CDlgDialer() override;

    void SetNumber(const std::string& number);
    // Forgets the callbacks: the form they reach is going away.
    void Detach();
    std::string Number() const;
    wxTextCtrl* NumberField() const { return m_number; }

private:
    void CreateTooltips() override;
    void PressKey(char key);

    std::function<void(const std::string&)> m_dial;
    std::function<void()> m_closed;
    wxTextCtrl* m_number = nullptr;
};

}  // namespace orbly::dialer
