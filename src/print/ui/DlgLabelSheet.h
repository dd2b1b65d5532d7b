// "Label Sheet Size": the dimensions of a sheet of labels typed by the user, in millimetres:
// page, label, the first label's margins, the distances from label to label, columns and rows.
#pragma once

#include <array>

#include "print/LabelSheets.h"
#include "widgets/CSDialog.h"

class wxSpinCtrlDouble;

namespace orbly::print {

class CDlgLabelSheet final : public widgets::CCSDialog {
public:
    CDlgLabelSheet(wxWindow* parent, const LabelGeometry& geometry);
    // The dimensions as typed.
    LabelGeometry Geometry() const;

private:
    std::array<wxSpinCtrlDouble*, 10> m_fields{};
};

}  // namespace orbly::print
