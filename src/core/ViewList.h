// The views of the address book and how they tell each other what to show. A hint is an item
// datum: a contact or group identifier shows that record, 0 to 100 show no record, and
// kHintRebuild asks every view to rebuild.
#pragma once

#include <algorithm>
#include <vector>

namespace orbly {

inline constexpr long kHintRebuild = -1;

class COBView {
public:
    virtual ~COBView() = default;
    // A book was opened or created.
    virtual void OnInitialUpdate() = 0;
    virtual void OnUpdate(COBView* sender, long hint) = 0;
};

// The views of the one open book, in the order they were attached.
class CViewList {
public:
    void Attach(COBView& view) { m_views.push_back(&view); }
    void Detach(COBView& view) { std::erase(m_views, &view); }

    // Sends the hint to every view but the sender.
    void UpdateAllViews(COBView* sender, long hint) {
        const auto views = m_views;  // a view may detach while it is told
        for (COBView* view : views) {
            if (view != sender) {
                view->OnUpdate(sender, hint);
            }
        }
    }
    void InitialUpdateAll() {
        const auto views = m_views;
        for (COBView* view : views) {
            view->OnInitialUpdate();
        }
    }

private:
    std::vector<COBView*> m_views;
};

}  // namespace orbly
