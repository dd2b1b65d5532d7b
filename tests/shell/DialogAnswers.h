// Answers for the program's input dialogs under wxWidgets' test hooks: the dialog is given a
// value and closed with OK.
#pragma once

#include <wx/testing.h>

namespace orbly::test {

template <class Dialog>
class ExpectValue : public wxExpectModalBase<Dialog> {
public:
    explicit ExpectValue(wxString value) : m_value(std::move(value)) {}

protected:
    int OnInvoked(Dialog* dialog) const override {
        dialog->SetValue(m_value);
        return wxID_OK;
    }

private:
    wxString m_value;
};

}  // namespace orbly::test
