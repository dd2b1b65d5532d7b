/*
 * Reaches through a wxDataViewCtrl to its GtkTreeView and sets up behaviour there. The caller's
 * functions are moved to the heap and attached to a GTK object, the view or its model, so they
 * live as long as the object that calls them. The static callbacks get them back from a plain
 * pointer and translate GTK iterators to wx items. If the control has no GtkTreeView, the setup
 * functions do nothing.
 */
#include "widgets/NativeTreeView.h"

#include <gtk/gtk.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>

#include <memory>
#include <vector>

namespace orbly::widgets {
namespace {

GtkTreeView* TreeViewOf(wxDataViewCtrl& view) {
    GtkWidget* widget = view.GtkGetTreeView();
    return widget != nullptr && GTK_IS_TREE_VIEW(widget) ? GTK_TREE_VIEW(widget) : nullptr;
}

// The model wx gives GTK names each row by the wx item in its iterator.
wxDataViewItem ItemOf(const GtkTreeIter& iter) {
    return wxDataViewItem(iter.user_data);
}

// Keeps `value` with the tree view's GTK object, which frees it when it goes.
template <class T>
T* KeepWith(GtkTreeView* view, const char* key, T value) {
    // The heap copy gives the function a fixed address that C callbacks can hold. Setting the same
    // key again frees the previous value.
    auto owned = std::make_unique<T>(std::move(value));
    T* kept = owned.get();
    g_object_set_data_full(G_OBJECT(view), key, owned.release(),
                           [](gpointer data) { std::unique_ptr<T>(static_cast<T*>(data)); });
    return kept;
}

using TipFunction = std::function<wxString(const wxDataViewItem&)>;
using MatchFunction = std::function<bool(const wxDataViewItem&, const wxString&)>;

gboolean OnQueryTooltip(GtkWidget* widget, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                        gpointer data) {
    GtkTreeView* view = GTK_TREE_VIEW(widget);
    GtkTreeModel* model = nullptr;
    GtkTreePath* path = nullptr;
    GtkTreeIter iter;
    // On success GTK has turned x and y into its own coordinates and allocated `path`, which must
    // be freed on both outcomes below; on failure there is no row and nothing to free.
    if (!gtk_tree_view_get_tooltip_context(view, &x, &y, keyboard, &model, &path, &iter)) {
        return FALSE;
    }
    const wxString text = (*static_cast<TipFunction*>(data))(ItemOf(iter));
    const bool shown = !text.empty();
    if (shown) {
        gtk_tooltip_set_text(tooltip, text.utf8_str());
        // Ties the tip to this row's area, so that moving to another row asks again.
        gtk_tree_view_set_tooltip_row(view, tooltip, path);
    }
    gtk_tree_path_free(path);
    return shown ? TRUE : FALSE;
}

// GTK's search asks whether a row does NOT match.
gboolean RowDiffers(GtkTreeModel* /*model*/, gint /*column*/, const gchar* key, GtkTreeIter* iter,
                    gpointer data) {
    return (*static_cast<MatchFunction*>(data))(ItemOf(*iter), wxString::FromUTF8(key)) ? FALSE
                                                                                        : TRUE;
}

using NextFunction = std::function<wxDataViewItem(const wxDataViewItem&)>;

GQuark NextSiblingKey() {
    static const GQuark key = g_quark_from_static_string("orbly-next-sibling");
    return key;
}

// wx's own next-sibling step, for the models that do not give theirs.
gboolean (*g_wxIterNext)(GtkTreeModel*, GtkTreeIter*) = nullptr;

// Replaces the iter_next entry of wx's model class, so it runs for each model of that class. A
// model without its own function attached falls through to wx's step.
gboolean IterNext(GtkTreeModel* model, GtkTreeIter* iter) {
    const auto* next =
        static_cast<NextFunction*>(g_object_get_qdata(G_OBJECT(model), NextSiblingKey()));
    if (next == nullptr) {
        return g_wxIterNext(model, iter);
    }
    const wxDataViewItem following = (*next)(ItemOf(*iter));
    if (!following.IsOk()) {
        return FALSE;
    }
    // Only the item changes; the iterator's other fields, such as the stamp that marks it as valid
    // for this model, carry over.
    iter->user_data = following.GetID();
    return TRUE;
}

}  // namespace

void UseModelSiblings(wxDataViewCtrl& view,
                      std::function<wxDataViewItem(const wxDataViewItem&)> next) {
    // The function hangs on the model, not the view, so the view must already have its model when
    // this is called.
    GtkTreeView* tree = TreeViewOf(view);
    GtkTreeModel* model = tree != nullptr ? gtk_tree_view_get_model(tree) : nullptr;
    if (model == nullptr) {
        return;
    }
    auto owned = std::make_unique<NextFunction>(std::move(next));
    g_object_set_qdata_full(G_OBJECT(model), NextSiblingKey(), owned.release(), [](gpointer data) {
        std::unique_ptr<NextFunction>(static_cast<NextFunction*>(data));
    });
    // The step belongs to wx's model class, shared by every view: it is taken over once and
    // hands the other models back to wx.
    auto* iface = static_cast<GtkTreeModelIface*>(
        g_type_interface_peek(G_OBJECT_GET_CLASS(model), GTK_TYPE_TREE_MODEL));
    // Without the second test, another call would save IterNext as wx's own step, and a model
    // without a function would then recurse without end.
    if (iface != nullptr && iface->iter_next != IterNext) {
        g_wxIterNext = iface->iter_next;
        iface->iter_next = IterNext;
    }
}

void UseFixedRowHeights(wxDataViewCtrl& view) {
    if (GtkTreeView* tree = TreeViewOf(view)) {
        gtk_tree_view_set_fixed_height_mode(tree, TRUE);
    }
}

void SetRowTips(wxDataViewCtrl& view, std::function<wxString(const wxDataViewItem&)> tip) {
    GtkTreeView* tree = TreeViewOf(view);
    if (tree == nullptr) {
        return;
    }
    TipFunction* kept = KeepWith(tree, "orbly-row-tip", TipFunction(std::move(tip)));
    gtk_widget_set_has_tooltip(GTK_WIDGET(tree), TRUE);
    g_signal_connect(tree, "query-tooltip", G_CALLBACK(OnQueryTooltip), kept);
}

void SetTypeAhead(wxDataViewCtrl& view,
                  std::function<bool(const wxDataViewItem&, const wxString&)> matches) {
    GtkTreeView* tree = TreeViewOf(view);
    if (tree == nullptr) {
        return;
    }
    MatchFunction* kept = KeepWith(tree, "orbly-type-ahead", MatchFunction(std::move(matches)));
    gtk_tree_view_set_enable_search(tree, TRUE);
    // GTK searches only when a search column is set. Which one does not matter, because RowDiffers
    // ignores it and asks the caller's function.
    gtk_tree_view_set_search_column(tree, 0);
    // No destroy function is passed, since the view's object data already owns `kept`.
    gtk_tree_view_set_search_equal_func(tree, RowDiffers, kept, nullptr);
}

void OfferDragFormats(wxDataViewCtrl& view, const wxDataObject& data) {
    GtkTreeView* tree = TreeViewOf(view);
    if (tree == nullptr) {
        return;
    }
    std::vector<wxDataFormat> formats(data.GetFormatCount(wxDataObject::Get));
    data.GetAllFormats(formats.data(), wxDataObject::Get);
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    for (const wxDataFormat& format : formats) {
        gtk_target_list_add(targets, format.GetFormatId(), 0, 0);
    }
    gtk_drag_source_set_target_list(GTK_WIDGET(tree), targets);
    // The drag source holds its own reference to the list, so only the one from
    // gtk_target_list_new is dropped here.
    gtk_target_list_unref(targets);
}

}  // namespace orbly::widgets
