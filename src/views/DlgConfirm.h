// The two Yes/No questions with an "always ask" check box: dragging a contact into a group and
// updating a contact. The check box's state becomes the setting when the dialog closes.
#pragma once

#include <string>

#include "widgets/CSDialog.h"

class wxCheckBox;

namespace orbly {
class CSettings;
}

namespace orbly::views {

class CDlgConfirmDragToGroup final : public widgets::CCSDialog {
public:
    static constexpr int kText = 1516;
    static constexpr int kAlwaysAsk = 1515;
    static constexpr int kYes = 1514;
    static constexpr int kNo = 1513;

    // Names are stored bytes.
    CDlgConfirmDragToGroup(wxWindow* parent, CSettings& settings, const std::string& contactName,
                           const std::string& groupName);
    ~CDlgConfirmDragToGroup() override;
    int ShowModal() override;

private:
    CSettings& m_settings;
    wxCheckBox* m_always = nullptr;
};

class CDlgConfirmUpdate final : public widgets::CCSDialog {
public:
    static constexpr int kAlwaysAsk = 1512;
    static constexpr int kYes = 1511;
    static constexpr int kNo = 1510;

    CDlgConfirmUpdate(wxWindow* parent, CSettings& settings);
    ~CDlgConfirmUpdate() override;

private:
    CSettings& m_settings;
    wxCheckBox* m_always = nullptr;
};

}  // namespace orbly::views
