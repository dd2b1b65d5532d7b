// Sheets of labels: where each label sits on its page. A sheet is a product of a label maker,
// read from the label templates of gLabels (installed with glabels-data), dimensions the user
// typed, or the plain grid of rows and columns inside half-inch margins that older settings
// describe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/PrintSurface.h"

namespace orbly::print {

struct LabelSheet {
    std::string name;         // "Avery L7160"; empty for typed dimensions and grids
    std::string description;  // "Mini Address Labels"
    int pageWidth = 0;        // twips; 0: printed on whatever paper is chosen
    int pageHeight = 0;
    std::vector<TwipRect> labels;  // in reading order: rows from the top, each left to right
    int margin = 0;                // text keeps this far inside a label
    std::string Shown() const;     // "Avery L7160 (Mini Address Labels, 21 per sheet)"
};

// Dimensions of a sheet of equal labels in equal rows and columns, in millimetres.
struct LabelGeometry {
    double pageWidth = 210, pageHeight = 297;
    double labelWidth = 63.5, labelHeight = 38.1;
    double left = 7.2, top = 15.1;      // the first label's corner from the page's
    double pitchX = 66, pitchY = 38.1;  // from one label's corner to the next one's
    int columns = 3, rows = 7;
    bool operator==(const LabelGeometry&) const = default;
};
// Why the dimensions make no sheet (labels overlapping or off the page, nothing positive), as a
// sentence for the user; nothing when they do.
std::optional<std::string> CheckLabelGeometry(const LabelGeometry& geometry);
LabelSheet SheetOf(const LabelGeometry& geometry);

// `rows` by `columns` labels filling the paper inside half-inch margins.
LabelSheet GridSheet(const TwipRect& paper, int columns, int rows);

// A length of the templates in twips: "2.625in", "63.5mm", "1.2cm", "12pc", "5pt" or "180.2"
// (points). Nothing for anything else.
std::optional<double> LengthTwips(std::string_view text);

// The products of the installed label templates with rectangular labels, sorted by name.
class CLabelCatalog {
public:
    static constexpr const char* kTemplateFolder = "/usr/share/libglabels-3.0/templates";
    // Reads every "*-templates.xml" of the folder; a missing folder gives no products.
    static CLabelCatalog Load(const std::string& folder = kTemplateFolder);
    // By name, ignoring case and blanks ("avery l7160" finds "Avery L7160").
    const LabelSheet* Find(std::string_view name) const;
    const std::vector<LabelSheet>& Products() const { return m_products; }

private:
    std::vector<LabelSheet> m_products;
};

// The sheet choice as settings keep it: "" for the grid of rows and columns, "product:NAME",
// or "custom:" and the ten numbers of LabelGeometry in its order (millimetres, then columns
// and rows).
struct LabelChoice {
    std::string product;
    std::optional<LabelGeometry> custom;
    bool IsGrid() const { return product.empty() && !custom; }
};
LabelChoice ParseLabelChoice(std::string_view stored);
std::string FormatLabelChoice(const LabelChoice& choice);

}  // namespace orbly::print
