#include "print/ui/PrintController.h"

#include <wx/msgdlg.h>
#include <wx/printdlg.h>

#include <memory>

#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "print/PrintChoices.h"
#include "print/ui/DlgPrintEmptyRecipients.h"
#include "print/ui/DlgPrintTable.h"
#include "print/ui/PWUserInfo.h"
#include "print/ui/Printout.h"
#include "widgets/WxText.h"

namespace orbly::print {
namespace {

// The preview window; closing it hands control back to the print flow.
class CPreviewFrame final : public wxPreviewFrame {
public:
    CPreviewFrame(wxPrintPreview* preview, wxWindow* parent, std::function<void()> closed)
        : wxPreviewFrame(preview, parent, "Print Preview", wxDefaultPosition, wxSize(900, 700)) {
        Bind(wxEVT_CLOSE_WINDOW, [closed](wxCloseEvent& event) {
            event.Skip();  // the preview frame closes itself
            closed();
        });
    }
};

}  // namespace

void CPrintController::Register(CCommandTable& commands) {
    commands.Add(cmd::ID_FILE_PRINT_FLOW, [this](int) { PrintFlow(); });
    commands.Add(cmd::ID_PRINT_CARD, [this](int) { PrintFlow(); });
    commands.Add(cmd::ID_FILE_PRINT, [this](int) { PrintConfirmed(true); });
    commands.Add(cmd::ID_FILE_PAGE_SETUP, [this](int) { PageSetup(); });
}

void CPrintController::PrintFlow() {
    CommandContext context = m_host.Context({});
    const std::uint32_t item = context.Selected();
    if (!m_backFromPreview) {
        const print::InitialChoice initial = print::InitialPrintChoice(item);
        m_selection = initial.selection;
        m_printGroup = initial.printGroup;
    }
    m_backFromPreview = false;
    print::CDlgPrintTable dialog(
        &m_parent, context.doc, context.settings, item, m_selection, m_printGroup,
        [this] { PageSetup(); },
        [this, &context](wxWindow& options, const print::PrintDialogValues& values,
                         std::vector<std::uint32_t>& selection) {
            return ConfirmChoice(options, context, values, selection);
        });
    const int result = dialog.ShowModal();
    if (result != print::CDlgPrintTable::kPreview && result != print::CDlgPrintTable::kPrint) {
        return;
    }
    m_selection = dialog.Selection();
    m_printGroup = dialog.PrintGroup();
    m_confirmed = true;
    // Addresses given in the missing-addresses dialog show in the windows.
    m_host.ShowChange(-1);
    if (result == print::CDlgPrintTable::kPreview) {
        Preview();
    } else {
        PrintConfirmed(true);
    }
}

bool CPrintController::ConfirmChoice(wxWindow& options, CommandContext& context,
                                     const print::PrintDialogValues& values,
                                     std::vector<std::uint32_t>& selection) {
    CSettings& settings = context.settings;
    values.ApplyTo(settings);
    settings.Save();

    const print::PrintCheck check = print::CheckPrintChoice(context.doc, settings, selection);
    const auto tell = [&options](StringId id) {
        wxMessageBox(widgets::Text(id), widgets::Text(StringId::AppTitleVersion),
                     wxOK | wxICON_INFORMATION, &options);
    };
    if (check.nothingSelected) {
        tell(StringId::NothingToPrint);
        return false;
    }
    if (check.fieldsIgnored) {
        tell(StringId::EnvelopeFieldsIgnored);
    }
    if (check.askReturnAddress) {
        CPWUserInfo page(&options, settings);
        if (page.ShowModal() == wxID_OK) {
            page.Store();
        }
    }
    if (!check.withoutAddress.empty()) {
        CDlgPrintEmptyRecipients missing(
            &options, context.doc, check.withoutAddress, [](std::uint32_t) {}, m_checkAllNext);
        const int answer = missing.ShowModal();
        m_checkAllNext = missing.CheckAllNext();
        if (answer != wxID_OK) {
            return false;
        }
        print::LeaveOut(selection, missing.LeftOut());
    }
    // Envelopes on sheet paper: the printer set-up opens to choose an envelope.
    if (values.layout == 2 && !IsEnvelopePaper(m_data.GetPaperId())) {
        PageSetup();
    }
    return true;
}

bool CPrintController::ReadyToPrint() {
    CommandContext context = m_host.Context({});
    if (!m_confirmed) {
        context.ui.MessageBox(std::string(LoadString(StringId::MustPreviewFirst)),
                              MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    const print::PrintOptions options = print::PrintOptions::FromSettings(context.settings);
    const print::TwipRect paper = PaperTwips(m_data);
    if (print::CPrintWorks::WantsLandscape(options.layout, paper)) {
        context.ui.MessageBox(std::string(LoadString(StringId::EnvelopeLandscape)),
                              MsgIcon::Warning, MsgButtons::Ok);
    }
    print::CGraphicsMeasurer measurer;
    print::CPrintWorks works(context.doc, options, m_selection);
    if (works.TblCalcMaxPages(measurer, paper) <= 0) {
        context.ui.MessageBox(std::string(LoadString(StringId::NothingToPrint)),
                              MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    return true;
}

bool CPrintController::Preview() {
    if (!ReadyToPrint()) {
        return false;
    }
    CommandContext context = m_host.Context({});
    const print::PrintOptions options = print::PrintOptions::FromSettings(context.settings);
    wxPrintDialogData dialogData(m_data);
    auto* preview =
        new wxPrintPreview(new print::COBPrintout(context.doc, options, m_selection),
                           new print::COBPrintout(context.doc, options, m_selection), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    m_preview = preview;
    auto* frame = new CPreviewFrame(preview, &m_parent, [this] {
        // Closing the preview opens the options again, with the same contacts chosen.
        m_preview = nullptr;
        m_backFromPreview = true;
        m_parent.CallAfter([this] { PrintFlow(); });
    });
    frame->Centre();
    frame->Initialize();
    frame->Show();
    return true;
}

bool CPrintController::PrintConfirmed(bool prompt) {
    if (!ReadyToPrint()) {
        return false;
    }
    CommandContext context = m_host.Context({});
    wxPrintDialogData dialogData(m_data);
    wxPrinter printer(&dialogData);
    print::COBPrintout printout(context.doc, print::PrintOptions::FromSettings(context.settings),
                                m_selection);
    const bool printed = printer.Print(&m_parent, &printout, prompt);
    if (printed) {
        m_data = printer.GetPrintDialogData().GetPrintData();
    }
    return printed;
}

void CPrintController::PageSetup() {
    wxPageSetupDialogData setup(m_data);
    wxPageSetupDialog dialog(&m_parent, &setup);
    if (dialog.ShowModal() == wxID_OK) {
        m_data = dialog.GetPageSetupDialogData().GetPrintData();
    }
}

}  // namespace orbly::print
