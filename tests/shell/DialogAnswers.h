// Answers for the program's input dialogs under wxWidgets' test hooks: the dialog is given a
// value and closed with OK.
#pragma once

#include <wx/testing.h>

#include <functional>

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

// Works the dialog as a user would (ticks, choices, nested dialogs) and closes it with the
// returned code.
template <class Dialog>
class ExpectDoing : public wxExpectModalBase<Dialog> {
public:
    explicit ExpectDoing(std::function<int(Dialog&)> work) : m_work(std::move(work)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return m_work(*dialog); }

private:
    std::function<int(Dialog&)> m_work;
};

}  // namespace orbly::test
