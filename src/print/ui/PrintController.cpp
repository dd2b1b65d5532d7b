/*
 * Takes a print job from the options dialog to the preview or the printer. PrintFlow picks the
 * starting contacts and shows the dialog, whose callback ConfirmChoice stores the choices and
 * settles the paper while the dialog is still open. Preview and PrintConfirmed both begin with
 * ReadyToPrint, which lays out a new job from the settings, the label members and the selection,
 * and refuses until m_confirmed is set. m_data carries printer and paper from one run to the next.
 * Closing the preview queues PrintFlow again, so the two alternate until the user prints from the
 * dialog or cancels it.
 */
#include "print/ui/PrintController.h"

#include <wx/msgdlg.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/progdlg.h>

#include <memory>

#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/PostalFormat.h"
#include "core/StringTable.h"
#include "platform/Profile.h"
#include "print/Papers.h"
#include "print/PrintChoices.h"
#include "print/ui/DlgPrintEmptyRecipients.h"
#include "print/ui/DlgPrintTable.h"
#include "print/ui/PWUserInfo.h"
#include "print/ui/Printout.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::print {
namespace {

constexpr const char* kProfileSection = "Print";

// The preview window; closing it hands control back to the print flow.
class CPreviewFrame final : public wxPreviewFrame {
public:
    // `closed` is copied into the handler, since the frame outlives the call that creates it. It
    // runs before the frame's own close handling, so it must not count on the frame being gone.
    CPreviewFrame(wxPrintPreview* preview, wxWindow* parent, std::function<void()> closed)
        : wxPreviewFrame(preview, parent, "Print Preview", wxDefaultPosition, wxSize(900, 700)) {
        Bind(wxEVT_CLOSE_WINDOW, [closed](wxCloseEvent& event) {
            event.Skip();  // the preview frame closes itself
            closed();
        });
    }
};

// A paper's name for the user: the toolkit's, else its size.
std::string PaperName(int widthTwips, int heightTwips) {
    const wxPaperSize id = PaperOfSize(widthTwips, heightTwips);
    if (id == wxPAPER_NONE) {
        // 1440 / 25.4 is about 56.7 twips to the millimetre: a sheet 8000 twips wide is named as
        // 141 mm.
        constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;
        return std::string(
            wxString::Format("%.0f x %.0f mm", widthTwips / kTwipsPerMm, heightTwips / kTwipsPerMm)
                .utf8_str());
    }
    return std::string(wxThePrintPaperDatabase->ConvertIdToName(id).utf8_str());
}

}  // namespace

// Without a profile the members keep their defaults: no label sheet, no centring, and an empty
// country, which means the locale's. The start label is not read back, so a new session begins at
// label 1.
CPrintController::CPrintController(ICommandHost& host, wxWindow& parent,
                                   platform::CProfile* profile)
    : m_host(host), m_parent(parent), m_profile(profile) {
    if (m_profile != nullptr) {
        m_labelSheet = m_profile->GetProfileString(kProfileSection, "LabelSheet", "");
        m_labelCentre = m_profile->GetProfileInt(kProfileSection, "LabelCentre", 0) != 0;
        m_senderCountry = m_profile->GetProfileString(kProfileSection, "SenderCountry", "");
    }
}

CPrintController::~CPrintController() = default;

// The handlers capture `this`, so the controller must outlive any use of the table's commands.
void CPrintController::Register(CCommandTable& commands) {
    commands.Add(cmd::ID_FILE_PRINT_FLOW, [this](int) { PrintFlow(); });
    commands.Add(cmd::ID_PRINT_CARD, [this](int) { PrintFlow(); });
    commands.Add(cmd::ID_FILE_PRINT, [this](int) { PrintConfirmed(true); });
    commands.Add(cmd::ID_FILE_PAGE_SETUP, [this](int) { PageSetup(); });
}

// The catalogue is loaded on first use and kept; the reference stays good as long as the
// controller does.
const CLabelCatalog& CPrintController::LabelProducts() {
    if (!m_catalog) {
        m_catalog = CLabelCatalog::Load();
    }
    return *m_catalog;
}

void CPrintController::PrintFlow() {
    CommandContext context = m_host.Context({});
    const std::uint32_t item = context.Selected();
    // Only a return from the preview keeps the previous contacts. The flag is cleared straight
    // after, so the next ordinary start takes its choice from the directory's item again.
    if (!m_backFromPreview) {
        const print::InitialChoice initial = print::InitialPrintChoice(item);
        m_selection = initial.selection;
        m_printGroup = initial.printGroup;
    }
    m_backFromPreview = false;
    std::vector<std::string> products;
    for (const print::LabelSheet& sheet : LabelProducts().Products()) {
        products.push_back(sheet.name);
    }
    print::CDlgPrintTable dialog(
        &m_parent, context.doc, context.settings, item, m_selection, m_printGroup,
        [this] { PageSetup(); },
        [this, &context](wxWindow& options, const print::PrintDialogValues& values,
                         std::vector<std::uint32_t>& selection) {
            // Runs inside ShowModal, so the captured `context` is still alive. Returning false
            // keeps the dialog on the screen.
            return ConfirmChoice(options, context, values, selection);
        },
        products, m_labelSheet, m_labelCentre,
        m_senderCountry.empty() ? LocaleCountry() : m_senderCountry);
    const int result = dialog.ShowModal();
    // Any other result counts as Cancel: neither preview nor printing follows.
    if (result != print::CDlgPrintTable::kPreview && result != print::CDlgPrintTable::kPrint) {
        return;
    }
    m_selection = dialog.Selection();
    m_printGroup = dialog.PrintGroup();
    // Must be set before Preview or PrintConfirmed below, as ReadyToPrint turns down an
    // unconfirmed job.
    m_confirmed = true;
    // Addresses given in the missing-addresses dialog show in the windows.
    m_host.ShowChange(-1);
    if (result == print::CDlgPrintTable::kPreview) {
        Preview();
    } else {
        PrintConfirmed(true);
    }
}

// The values are stored before anything is checked, because the check reads them from the
// settings. They therefore stay saved even when a later step returns false and the dialog remains
// open.
bool CPrintController::ConfirmChoice(wxWindow& options, CommandContext& context,
                                     const print::PrintDialogValues& values,
                                     std::vector<std::uint32_t>& selection) {
    CSettings& settings = context.settings;
    values.ApplyTo(settings);
    settings.Save();
    m_labelSheet = values.labelSheet;
    m_labelCentre = values.labelCentre;
    m_startLabel = values.startLabel;
    m_senderCountry = values.senderCountry;
    if (m_profile != nullptr) {
        m_profile->WriteProfileString(kProfileSection, "SenderCountry", m_senderCountry);
        m_profile->WriteProfileString(kProfileSection, "LabelSheet", m_labelSheet);
        m_profile->WriteProfileInt(kProfileSection, "LabelCentre", m_labelCentre ? 1 : 0);
    }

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
        // Cancelling this dialog does not stop the job: it goes on with the return address as it
        // stands.
        CPWUserInfo page(&options, settings);
        if (page.ShowModal() == wxID_OK) {
            page.Store();
        }
    }
    // Contacts left out for want of an address are left out of this layout's job only: the
    // selection stays whole for the next layout.
    m_leftOut.clear();
    if (!check.withoutAddress.empty()) {
        CDlgPrintEmptyRecipients missing(
            &options, context.doc, check.withoutAddress, [](std::uint32_t) {}, m_checkAllNext);
        const int answer = missing.ShowModal();
        // Taken over before the answer is looked at, so that Select All's next action is
        // remembered after a cancel too.
        m_checkAllNext = missing.CheckAllNext();
        if (answer != wxID_OK) {
            return false;
        }
        m_leftOut = missing.LeftOut();
    }
    // Comes last, when nothing can keep the dialog open any more: a choice turned down above
    // leaves the paper alone.
    PaperForLayout(options, values.layout);
    return true;
}

// Works in two steps: the switch moves between envelope and sheet paper, then a label product may
// override the result with its own size. It changes m_data, which the job is later measured and
// printed with.
void CPrintController::PaperForLayout(wxWindow& options, int layout) {
    const auto say = [&options](const wxString& text) {
        wxMessageBox(text, widgets::Text(StringId::AppTitleVersion), wxOK | wxICON_INFORMATION,
                     &options);
    };
    switch (print::PaperForLayout(layout, IsEnvelopePaper(m_data.GetPaperId()))) {
        case PaperStep::AskForEnvelope: {
            // PageSetup replaces m_data as a whole, so the old paper is copied first. It is
            // remembered only if the user really chose envelope paper; otherwise there is nothing
            // to restore later.
            wxPrintData before = m_data;
            say(widgets::Text(StringId::EnvelopePaperNeeded));
            PageSetup();
            if (IsEnvelopePaper(m_data.GetPaperId())) {
                m_sheetPaper = before;
            }
            break;
        }
        case PaperStep::RestoreSheet: {
            // Only paper, size and orientation go back. The rest of m_data, such as a printer
            // chosen in the meantime, stays.
            if (m_sheetPaper) {
                m_data.SetPaperId(m_sheetPaper->GetPaperId());
                m_data.SetPaperSize(m_sheetPaper->GetPaperSize());
                m_data.SetOrientation(m_sheetPaper->GetOrientation());
            } else {
                // No sheet was remembered, for example because envelope paper was chosen directly
                // in Print Setup, so the locale's usual sheet is used.
                m_data.SetPaperId(LocalePrefersLetter() ? wxPAPER_LETTER : wxPAPER_A4);
                m_data.SetOrientation(wxPORTRAIT);
            }
            // Forgotten once used, so that the next change to envelope paper records the sheet in
            // use then.
            m_sheetPaper.reset();
            const TwipRect paper = PaperTwips(m_data);
            say(wxString::FromUTF8(
                FormatString(StringId::PaperRestored, {PaperName(paper.Width(), paper.Height())})));
            break;
        }
        case PaperStep::Keep:
            break;
    }
    // A label product prints on its own sheet size: the paper is set to it, and said so.
    if (layout == 3) {
        // JobOptions reads m_labelSheet, which ConfirmChoice has already updated. A sheet with no
        // page width says nothing about the paper and leaves it as chosen.
        const PrintOptions job = JobOptions(m_host.Context({}).settings);
        if (job.labelSheet && job.labelSheet->pageWidth > 0) {
            const LabelSheet& sheet = *job.labelSheet;
            const TwipRect paper = PaperTwips(m_data);
            constexpr int kSame = 113;  // 2 mm
            // Small differences in how a size is rounded pass: widths of 11906 and 11900 twips
            // differ by 6 and count as equal, while 11906 and 12240 differ by 334 and change the
            // paper.
            if (std::abs(paper.Width() - sheet.pageWidth) > kSame ||
                std::abs(paper.Height() - sheet.pageHeight) > kSame) {
                const wxPaperSize id = PaperOfSize(sheet.pageWidth, sheet.pageHeight);
                m_data.SetOrientation(wxPORTRAIT);
                m_data.SetPaperId(id);
                if (id == wxPAPER_NONE) {
                    constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;
                    // wxPrintData takes whole millimetres. Dropping the fraction loses less than 1
                    // mm, or 57 twips, which is within the 113 allowed above.
                    m_data.SetPaperSize(wxSize(static_cast<int>(sheet.pageWidth / kTwipsPerMm),
                                               static_cast<int>(sheet.pageHeight / kTwipsPerMm)));
                }
                say(wxString::FromUTF8(
                    FormatString(StringId::LabelPaperDiffers,
                                 {sheet.name.empty() ? std::string("These") : sheet.name,
                                  PaperName(sheet.pageWidth, sheet.pageHeight)})));
            }
        }
    }
}

// Combines the saved settings with the choices that live in this controller: centring, start
// label, sender's country and label sheet. Every job's options come from here, so a new choice
// kept as a member must be added here to reach the print.
PrintOptions CPrintController::JobOptions(const CSettings& settings) {
    PrintOptions options = PrintOptions::FromSettings(settings);
    options.labelCentre = m_labelCentre;
    options.startLabel = m_startLabel;
    options.senderCountry = m_senderCountry.empty() ? LocaleCountry() : m_senderCountry;
    const LabelChoice choice = ParseLabelChoice(m_labelSheet);
    if (!choice.product.empty()) {
        // A product name takes precedence over custom dimensions. The sheet is copied into the
        // options; a name the catalogue does not know leaves the sheet as FromSettings gave it.
        if (const LabelSheet* sheet = LabelProducts().Find(choice.product)) {
            options.labelSheet = *sheet;
        }
    } else if (choice.custom) {
        options.labelSheet = SheetOf(*choice.custom);
    }
    return options;
}

// The layout is measured on this size, not on m_data's, whenever a label sheet has a page size of
// its own.
TwipRect CPrintController::JobPaper(const PrintOptions& options) const {
    if (options.layout == PrintLayout::Labels && options.labelSheet &&
        options.labelSheet->pageWidth > 0) {
        return {0, 0, options.labelSheet->pageWidth, options.labelSheet->pageHeight};
    }
    return PaperTwips(m_data);
}

// The layout is read from the settings at the time of the call. With contacts 5, 8 and 9 selected
// and 8 left out, layouts 2 and 3 print 5 and 9, and the other layouts print all three.
std::vector<std::uint32_t> CPrintController::JobSelection() const {
    const int layout = m_host.Context({}).settings.nPrintLayout;
    if (layout == 2 || layout == 3) {
        return LeaveOut(m_selection, m_leftOut);
    }
    return m_selection;
}

// Returns null, and the callers stop, when nothing was confirmed, when the user cancels the
// layout, or when it yields no pages. Both message cases tell the user why; a cancel needs no
// message.
std::shared_ptr<CPrintJob> CPrintController::ReadyToPrint() {
    CommandContext context = m_host.Context({});
    if (!m_confirmed) {
        context.ui.MessageBox(std::string(LoadString(StringId::MustPreviewFirst)),
                              MsgIcon::Information, MsgButtons::Ok);
        return nullptr;
    }
    const print::PrintOptions options = JobOptions(context.settings);
    const print::TwipRect paper = JobPaper(options);
    // Only a warning: the job goes on in the orientation chosen.
    if (print::CPrintWorks::WantsLandscape(options.layout, paper)) {
        context.ui.MessageBox(std::string(LoadString(StringId::EnvelopeLandscape)),
                              MsgIcon::Warning, MsgButtons::Ok);
    }
    auto job = std::make_shared<CPrintJob>(context.doc, options, JobSelection());
    // Laying out a large book takes a moment: its progress shows, and Cancel stops it.
    std::unique_ptr<wxProgressDialog> progress;
    const wxString preparing = widgets::Text(StringId::PrintPreparing);
    // LayOut reports through this callback, and false asks it to stop. Small jobs return true at
    // once, so no progress window flashes up for them.
    const bool laidOut = job->LayOut(paper, [&](int done, int total) {
        if (job->Contacts() <= kProgressFrom) {
            return true;
        }
        if (!progress) {
            progress = std::make_unique<wxProgressDialog>(
                widgets::Text(StringId::PrintProgressTitle), preparing, std::max(1, total),
                &m_parent, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        }
        // Held one below the maximum, since an auto-hiding wxProgressDialog finishes when it
        // reaches it: with 500 in total, 500 done is shown as 499. Update returns false once
        // Cancel is pressed.
        return progress->Update(std::min(done, std::max(1, total) - 1));
    });
    // The progress window is application-modal, so it goes before any message box opens.
    progress.reset();
    if (!laidOut) {
        return nullptr;
    }
    if (job->Pages() <= 0) {
        context.ui.MessageBox(std::string(LoadString(StringId::NothingToPrint)),
                              MsgIcon::Information, MsgButtons::Ok);
        return nullptr;
    }
    return job;
}

bool CPrintController::Preview() {
    const std::shared_ptr<CPrintJob> job = ReadyToPrint();
    if (!job) {
        return false;
    }
    wxPrintDialogData dialogData(m_data);
    // The preview owns both printouts: the first draws the pages on screen, the second prints from
    // the preview window. They share the job, which lives on after this method returns.
    auto* preview = new wxPrintPreview(
        new print::COBPrintout(job, &m_parent),
        new print::COBPrintout(job, &m_parent, [this] { widgets::CancelRunningPrint(m_data); }),
        &dialogData);
    if (!preview->IsOk()) {
        // No frame has taken the preview over yet, so it is deleted here, and its printouts with
        // it.
        delete preview;
        return false;
    }
    m_preview = preview;
    auto* frame = new CPreviewFrame(preview, &m_parent, [this] {
        // Closing the preview opens the options again, with the same contacts chosen.
        m_preview = nullptr;
        m_backFromPreview = true;
        // Deferred until the close event is done: PrintFlow opens a modal dialog, which would
        // otherwise run inside the closing frame's handler.
        m_parent.CallAfter([this] { PrintFlow(); });
    });
    frame->Centre();
    frame->Initialize();
    frame->Show();
    return true;
}

// Lays the job out anew on each call, so changes to contacts since the last print are included.
// False covers a refused job, a cancelled printer dialog, a failure and a run cancelled midway.
bool CPrintController::PrintConfirmed(bool prompt) {
    const std::shared_ptr<CPrintJob> job = ReadyToPrint();
    if (!job) {
        return false;
    }
    wxPrintDialogData dialogData(m_data);
    wxPrinter printer(&dialogData);
    print::COBPrintout printout(job, &m_parent, [this] { widgets::CancelRunningPrint(m_data); });
    const bool printed = printer.Print(&m_parent, &printout, prompt) && !printout.Cancelled();
    if (printed) {
        // The printer and settings picked in the dialog become the start of the next job, but only
        // after a successful print.
        m_data = printer.GetPrintDialogData().GetPrintData();
        // An envelope or label that could not hold its whole address is said, never silent.
        if (const std::vector<std::uint32_t> cut = job->CutContacts(); !cut.empty()) {
            CommandContext context = m_host.Context({});
            std::string names;
            for (const std::uint32_t id : cut) {
                // A contact no longer found is missing from the names but still in the count.
                if (const CData* contact = context.doc.GetEntry(id)) {
                    names += (names.empty() ? "" : ", ") +
                             StoredText(context.doc.Directory().GetDisplayName(contact->GetName()))
                                 .Utf8();
                }
            }
            context.ui.ShowStatusMessage(
                FormatString(StringId::PrintCutContacts, {std::to_string(cut.size()), names}),
                false);
        }
    }
    return printed;
}

// Serves the menu command, the options dialog's button and the request for envelope paper. Cancel
// leaves m_data untouched, which is why PaperForLayout looks at the paper again afterwards.
void CPrintController::PageSetup() {
    wxPageSetupDialogData setup(m_data);
    wxPageSetupDialog dialog(&m_parent, &setup);
    if (dialog.ShowModal() == wxID_OK) {
        m_data = dialog.GetPageSetupDialogData().GetPrintData();
    }
}

}  // namespace orbly::print
