/*
 * Builds a modeless keypad around one text field and reports to its owner through two callbacks. A
 * key button passes its character to PressKey, which writes it into the field; the dial button
 * reads the field back and hands the number to the dial callback. The close callback runs when the
 * user closes the window and again from the destructor, so an owner that goes away first must call
 * Detach.
 */
#include "dialer/ui/DlgDialer.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "core/StringTable.h"
#include "widgets/WxText.h"

namespace orbly::dialer {
namespace {

// One table drives both the constructor's button loop and the tooltip loop. Its order is the order
// in the grid, row by row, and the grid is sized for 4 by 3 keys.
struct Key {
    int id;
    const char* label;
    char character;
};

// Telephone order: 1 2 3 / 4 5 6 / 7 8 9 / * 0 #.
constexpr Key kKeys[] = {
    {CDlgDialer::kOne, "&1", '1'},     {CDlgDialer::kOne + 1, "&2", '2'},
    {CDlgDialer::kOne + 2, "&3", '3'}, {CDlgDialer::kOne + 3, "&4", '4'},
    {CDlgDialer::kOne + 4, "&5", '5'}, {CDlgDialer::kOne + 5, "&6", '6'},
    {CDlgDialer::kOne + 6, "&7", '7'}, {CDlgDialer::kOne + 7, "&8", '8'},
    {CDlgDialer::kOne + 8, "&9", '9'}, {CDlgDialer::kStar, "&*", '*'},
    {CDlgDialer::kZero, "&0", '0'},    {CDlgDialer::kHash, "&#", '#'},
};

}  // namespace

CDlgDialer::CDlgDialer(wxWindow* parent, std::function<void(const std::string&)> dial,
                       std::function<void()> closed)
    : widgets::CCSDialog(parent, "Dialer", wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      m_dial(std::move(dial)),
      m_closed(std::move(closed)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_number =
        new wxTextCtrl(this, kNumber, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(168), -1));
    column->Add(m_number, 0, wxEXPAND | wxALL, 8);
    auto* keypad = new wxGridSizer(4, 3, 4, 4);
    for (const Key& key : kKeys) {
        auto* button = new wxButton(this, key.id, key.label, wxDefaultPosition,
                                    FromDIP(wxSize(52, 34)), wxBU_EXACTFIT);
        // The character is copied into the handler, which runs long after the loop variable is
        // gone.
        button->Bind(wxEVT_BUTTON, [this, c = key.character](wxCommandEvent&) { PressKey(c); });
        keypad->Add(button, 0, wxEXPAND);
    }
    column->Add(keypad, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* dialButton = new wxButton(this, kDial, " D&ial ");
    dialButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // An empty field dials nothing, and the callback is tested because Detach may have cleared
        // it.
        const std::string number = Number();
        if (!number.empty() && m_dial) {
            m_dial(number);
        }
    });
    column->Add(dialButton, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    // Closing only hides the keypad: it is kept for the rest of the form's life.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // A close that cannot be refused goes on to the default handler, which destroys the
        // window; the destructor then reports it. Other closes are consumed here, so the hidden
        // window keeps its number.
        if (!event.CanVeto()) {
            event.Skip();
            return;
        }
        Hide();
        if (m_closed) {
            m_closed();
        }
    });
    InitDialog();
}

CDlgDialer::~CDlgDialer() {
    // This may follow an earlier report from a hide, so the callback has to bear being called more
    // than once.
    if (m_closed) {
        m_closed();
    }
}

void CDlgDialer::Detach() {
    m_dial = nullptr;
    m_closed = nullptr;
}

void CDlgDialer::SetNumber(const std::string& number) {
    // ChangeValue sets the text without sending wxEVT_TEXT, as SetValue would.
    m_number->ChangeValue(widgets::Shown(number));
}

std::string CDlgDialer::Number() const {
    return widgets::Typed(m_number->GetValue());
}

void CDlgDialer::PressKey(char key) {
    // At the caret, over the selection; the caret then follows the new character. The field
    // is not focused again: GTK would select its whole text, and the next key would replace it.
    m_number->WriteText(wxString(key));
}

void CDlgDialer::CreateTooltips() {
    for (const Key& key : kKeys) {
        // The buttons are found by the ids they got from the same table, so this has to run after
        // the constructor has made them.
        FindWindow(key.id)->SetToolTip(widgets::Text(StringId::QuickDialerKeyTip));
    }
    m_number->SetToolTip(widgets::Text(StringId::QuickDialerEditTip));
    FindWindow(kDial)->SetToolTip(widgets::Text(StringId::QuickDialerDialTip));
}

}  // namespace orbly::dialer
