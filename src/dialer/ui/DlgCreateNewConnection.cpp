/*
 * Collects a modem connection's settings from the user and adds them to a phonebook file. The
 * constructor builds the fields; the create button runs OnCreate, which turns them into an entry,
 * hands it to AddPhonebookEntry with the path given at construction, and ends the modal loop with
 * wxID_OK once that call returns. Missing input or a file error leaves the window open with the
 * typed values in place.
 */
#include "dialer/ui/DlgCreateNewConnection.h"

#include <wx/button.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>

#include "core/DocumentUi.h"
#include "core/StringTable.h"
#include "dialer/Phonebook.h"
#include "platform/File.h"
#include "platform/SerialPort.h"
#include "widgets/WxText.h"

namespace orbly::dialer {
namespace {

// The speed list is filled from this table and OnCreate uses the selected position as an index
// into it: position 4 is 115200, the value preselected in the constructor.
constexpr int kSpeeds[] = {9600, 19200, 38400, 57600, 115200, 230400};
// Must keep the order of the two labels appended to the dialing choice, since the entry gets the
// string at the selected position: 0 gives ATDT, 1 gives ATDP.
constexpr const char* kPrefixes[] = {"ATDT", "ATDP"};  // tone, pulse

}  // namespace

CDlgCreateNewConnection::CDlgCreateNewConnection(wxWindow* parent, IDocumentUi& ui,
                                                 std::string phonebookPath)
    : widgets::CCSDialog(parent, "No Dial-up networking connection found"),
      m_ui(ui),
      m_path(std::move(phonebookPath)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(this, wxID_ANY, widgets::Text(StringId::NewDialEntryIntro));
    intro->Wrap(ConvertDialogToPixels(wxSize(220, 0)).x);
    column->Add(intro, 0, wxEXPAND | wxALL, 10);

    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    const auto row = [this, grid](const char* label, wxWindow* field) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(field, 1, wxEXPAND);
    };
    m_name = new wxTextCtrl(this, kName, widgets::Utf8(dialer::kDialEntryName));
    row("&Name:", m_name);
    wxArrayString ports;
    for (const std::string& port : platform::ListSerialPorts()) {
        ports.Add(widgets::Utf8(port));
    }
    // The first port found is prefilled; with none found the field starts empty. Without
    // wxCB_READONLY the user can also type a device that the list lacks.
    m_device = new wxComboBox(this, kDevice, ports.empty() ? wxString() : ports[0],
                              wxDefaultPosition, wxDefaultSize, ports, wxCB_DROPDOWN);
    row("&Modem port:", m_device);
    m_speed = new wxChoice(this, kSpeed);
    for (const int speed : kSpeeds) {
        m_speed->Append(wxString::Format("%d", speed));
    }
    m_speed->SetStringSelection("115200");
    row("&Speed:", m_speed);
    m_init = new wxTextCtrl(this, kInit, "ATZ");
    row("&Init string:", m_init);
    m_prefix = new wxChoice(this, kDialPrefix);
    m_prefix->Append("ATDT (tone)");
    m_prefix->Append("ATDP (pulse)");
    m_prefix->SetSelection(0);
    row("&Dialing:", m_prefix);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* create = new wxButton(this, kCreate, "Create new connection");
    auto* cancel = new wxButton(this, kCancel, "Cancel");
    buttons->Add(create, 0, wxRIGHT, 8);
    buttons->Add(cancel);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 10);
    SetSizerAndFit(column);
    // Esc presses the Cancel button; this must be told to wxDialog, which otherwise looks for a
    // button with the id wxID_CANCEL.
    SetEscapeId(kCancel);
    create->SetDefault();
    Centre();
    create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreate(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
}

void CDlgCreateNewConnection::OnCreate() {
    dialer::PhonebookEntry entry;
    entry.name = widgets::Typed(m_name->GetValue().Strip(wxString::both));
    entry.device = widgets::Typed(m_device->GetValue().Strip(wxString::both));
    // Blanks were stripped above, so a name of spaces counts as missing. The first missing field
    // gets the focus and nothing is written.
    if (entry.name.empty()) {
        m_name->SetFocus();
        return;
    }
    if (entry.device.empty()) {
        m_device->SetFocus();
        return;
    }
    // GetSelection gives -1 when nothing is selected; max turns that into 0, so the lookup stays
    // inside the table and falls back to 9600.
    entry.speed = kSpeeds[std::max(0, m_speed->GetSelection())];
    const std::string init = widgets::Typed(m_init->GetValue().Strip(wxString::both));
    // A blank init string adds no command to the entry.
    if (!init.empty()) {
        entry.init.push_back(init);
    }
    entry.dialPrefix = kPrefixes[std::max(0, m_prefix->GetSelection())];
    try {
        dialer::AddPhonebookEntry(m_path, entry);
    } catch (const platform::FileError& error) {
        m_ui.MessageBox(FormatString(StringId::NewDialEntryFailed, {m_path, error.what()}),
                        MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    EndModal(wxID_OK);
}

void CDlgCreateNewConnection::CreateTooltips() {
    FindWindow(kCreate)->SetToolTip(widgets::Text(StringId::CreateConnectionTip));
}

}  // namespace orbly::dialer
