/*
 * Builds label sheets, page size and label rectangles in twips, from glabels template files, from
 * a geometry in millimetres or from a plain grid. CLabelCatalog::Load reads the templates once
 * into a sorted list that Find searches, with LengthTwips turning their length texts into numbers.
 * A custom geometry goes through CheckLabelGeometry before SheetOf, which doesn't test its input
 * itself. ParseLabelChoice and FormatLabelChoice convert the choice between product and geometry
 * from and to one stored string.
 */
#include "print/LabelSheets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace orbly::print {
namespace {

// At 1440 twips to the inch, one millimetre is about 56.7 twips.
constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;

int Twips(double value) {
    return static_cast<int>(std::lround(value));
}

// Makes names comparable regardless of case and spaces: "Avery L7160" and "averyl7160" fold alike.
// The cast to unsigned char is needed because tolower is undefined for negative values.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        if (c != ' ') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

// A missing or unreadable length counts as 0, which the callers' tests for positive sizes then
// catch.
double Attribute(const pugi::xml_node& node, const char* name) {
    return LengthTwips(node.attribute(name).as_string()).value_or(0);
}

// One template's page and labels; false for shapes other than rectangles or unknown pages.
bool ReadTemplate(const pugi::xml_node& node,
                  const std::map<std::string, std::pair<double, double>>& papers,
                  LabelSheet& sheet) {
    // A size that matches a known paper id takes that paper's measures; otherwise the template
    // must state its own width and height.
    const std::string size = node.attribute("size").as_string();
    if (const auto paper = papers.find(size); paper != papers.end()) {
        sheet.pageWidth = Twips(paper->second.first);
        sheet.pageHeight = Twips(paper->second.second);
    } else {
        sheet.pageWidth = Twips(Attribute(node, "width"));
        sheet.pageHeight = Twips(Attribute(node, "height"));
    }
    const pugi::xml_node label = node.child("Label-rectangle");
    if (!label || sheet.pageWidth <= 0 || sheet.pageHeight <= 0) {
        return false;
    }
    const double width = Attribute(label, "width");
    const double height = Attribute(label, "height");
    sheet.margin = Twips(Attribute(label.child("Markup-margin"), "size"));
    for (const pugi::xml_node layout : label.children("Layout")) {
        const int nx = layout.attribute("nx").as_int();
        const int ny = layout.attribute("ny").as_int();
        const double x0 = Attribute(layout, "x0");
        const double y0 = Attribute(layout, "y0");
        const double dx = Attribute(layout, "dx");
        const double dy = Attribute(layout, "dy");
        // The limit of 100 each way bounds the list whatever counts the file states. A missing nx
        // or ny reads as 0 and adds no labels.
        for (int row = 0; row < ny && row < 100; ++row) {
            for (int column = 0; column < nx && column < 100; ++column) {
                // Positions are computed from the origin as doubles and rounded once per edge, so
                // rounding errors don't add up across the sheet.
                const double left = x0 + column * dx;
                const double top = y0 + row * dy;
                sheet.labels.push_back(
                    {Twips(left), Twips(top), Twips(left + width), Twips(top + height)});
            }
        }
    }
    // Several layouts on one sheet are read in rows from the top, then left to right.
    std::stable_sort(sheet.labels.begin(), sheet.labels.end(),
                     [](const TwipRect& a, const TwipRect& b) {
                         return a.top != b.top ? a.top < b.top : a.left < b.left;
                     });
    sheet.description =
        node.attribute("_description").as_string(node.attribute("description").as_string());
    // On false the sheet may already be partly filled; Load then discards it.
    return width > 0 && height > 0 && !sheet.labels.empty();
}

}  // namespace

// Gives for example "Avery 7160 (Address labels, 21 per sheet)", or "Custom (21 per sheet)" for a
// sheet with neither name nor description.
std::string LabelSheet::Shown() const {
    std::string shown = name.empty() ? std::string("Custom") : name;
    shown += " (";
    if (!description.empty()) {
        shown += description + ", ";
    }
    return shown + std::to_string(labels.size()) + " per sheet)";
}

// The unit must follow the number directly: "1in" gives 1440, but "1 in" is refused. A bare number
// counts as points, so "36" gives 720. Leading spaces are skipped because from_chars doesn't
// accept them.
std::optional<double> LengthTwips(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, so the finite check is needed.
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (unit.empty() || unit == "pt") {
        return value * kTwipsPerPoint;
    }
    if (unit == "in") {
        return value * kTwipsPerInch;
    }
    if (unit == "mm") {
        return value * kTwipsPerMm;
    }
    if (unit == "cm") {
        return value * kTwipsPerMm * 10;
    }
    if (unit == "pc") {
        return value * kTwipsPerPoint * 12;
    }
    return std::nullopt;
}

// Returns the message for the first rule broken, or nothing when the geometry is usable. Sizes are
// in millimetres.
std::optional<std::string> CheckLabelGeometry(const LabelGeometry& g) {
    // Written as a negated "all greater than 0" so that a NaN, for which every comparison is
    // false, is refused too.
    if (!(g.pageWidth > 0 && g.pageHeight > 0 && g.labelWidth > 0 && g.labelHeight > 0)) {
        return "The page and the labels need a width and a height.";
    }
    if (g.columns < 1 || g.rows < 1 || g.columns > 50 || g.rows > 100) {
        return "A sheet has from 1 to 50 columns and from 1 to 100 rows of labels.";
    }
    if (!(g.left >= 0 && g.top >= 0)) {
        return "The first label's margins cannot be negative.";
    }
    constexpr double kSlack = 0.05;  // rounding in a product's stated sizes
    // The pitch matters only where there is a second column or row, so a single one may leave it
    // at 0.
    if ((g.columns > 1 && g.pitchX + kSlack < g.labelWidth) ||
        (g.rows > 1 && g.pitchY + kSlack < g.labelHeight)) {
        return "The labels would overlap: the distance from one label to the next must be at "
               "least the label's size.";
    }
    // The last label ends after one pitch less than the number of columns: left 7, three columns,
    // pitch 66 and width 63.5 give 7 + 132 + 63.5 = 202.5, which fits on a 210 mm page.
    const double right = g.left + (g.columns - 1) * g.pitchX + g.labelWidth;
    const double bottom = g.top + (g.rows - 1) * g.pitchY + g.labelHeight;
    if (right > g.pageWidth + kSlack || bottom > g.pageHeight + kSlack) {
        return "The labels do not fit on the page.";
    }
    return std::nullopt;
}

// Lays the labels out row by row, the order in which CPrintLabel fills them. The name stays empty,
// so Shown calls the sheet "Custom".
LabelSheet SheetOf(const LabelGeometry& g) {
    LabelSheet sheet;
    sheet.pageWidth = Twips(g.pageWidth * kTwipsPerMm);
    sheet.pageHeight = Twips(g.pageHeight * kTwipsPerMm);
    sheet.margin = Twips(1.5 * kTwipsPerMm);
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column) {
            const double left = g.left + column * g.pitchX;
            const double top = g.top + row * g.pitchY;
            sheet.labels.push_back({Twips(left * kTwipsPerMm), Twips(top * kTwipsPerMm),
                                    Twips((left + g.labelWidth) * kTwipsPerMm),
                                    Twips((top + g.labelHeight) * kTwipsPerMm)});
        }
    }
    return sheet;
}

// Splits the paper, less half an inch on each side, into equal cells. Counts below 1 are raised to
// 1, which also prevents a division by zero. Integer division leaves any remainder unused at the
// right and bottom: 10000 twips in 3 columns give 3333 each and 1 left over.
LabelSheet GridSheet(const TwipRect& paper, int columns, int rows) {
    LabelSheet sheet;
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    const TwipRect area = paper.Deflated(kTwipsPerInch / 2);
    const int width = area.Width() / columns;
    const int height = area.Height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = area.left + column * width;
            const int top = area.top + row * height;
            sheet.labels.push_back({left, top, left + width, top + height});
        }
    }
    // CPrintLabel::TextBox raises this to its own least margin, except on labels too small for it.
    sheet.margin = 5;
    return sheet;
}

CLabelCatalog CLabelCatalog::Load(const std::string& folder) {
    CLabelCatalog catalog;
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return catalog;
    }
    // Read before the templates, which refer to papers by id. Without this file, templates that
    // state their own measures still load.
    std::map<std::string, std::pair<double, double>> papers;
    pugi::xml_document paperSizes;
    if (paperSizes.load_file((fs::path(folder) / "paper-sizes.xml").c_str())) {
        for (const pugi::xml_node paper :
             paperSizes.child("Glabels-paper-sizes").children("Paper-size")) {
            papers[paper.attribute("id").as_string()] = {Attribute(paper, "width"),
                                                         Attribute(paper, "height")};
        }
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The suffix has 14 characters, so something must stand before it.
        if (name.size() > 14 && name.ends_with("-templates.xml")) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting makes the result repeatable, because emplace keeps
    // the first sheet when two names fold alike.
    std::sort(files.begin(), files.end());
    std::map<std::string, LabelSheet> byName;  // folded name -> sheet
    struct Equivalent {
        std::string brand, part, of;
    };
    std::vector<Equivalent> equivalents;
    for (const fs::path& file : files) {
        pugi::xml_document document;
        if (!document.load_file(file.c_str())) {
            continue;
        }
        for (const pugi::xml_node node : document.child("Glabels-templates").children("Template")) {
            const std::string brand = node.attribute("brand").as_string();
            const std::string part = node.attribute("part").as_string();
            if (brand.empty() || part.empty()) {
                continue;
            }
            // The nullptr default tells an absent attribute from an empty one. Equivalents wait
            // until all files are read, since the original may come later.
            if (const char* of = node.attribute("equiv").as_string(nullptr)) {
                equivalents.push_back({brand, part, of});
                continue;
            }
            LabelSheet sheet;
            sheet.name = brand + " " + part;
            if (ReadTemplate(node, papers, sheet)) {
                byName.emplace(Folded(sheet.name), std::move(sheet));
            }
        }
    }
    // "Avery L7160 is the same as Avery 7160": a copy under its own name.
    for (const Equivalent& e : equivalents) {
        // The original is looked up under the same brand, and an equivalent without one is
        // dropped. As copies join the map, an equivalent may also refer to one handled earlier.
        const auto original = byName.find(Folded(e.brand + " " + e.of));
        if (original != byName.end()) {
            LabelSheet sheet = original->second;
            sheet.name = e.brand + " " + e.part;
            byName.emplace(Folded(sheet.name), std::move(sheet));
        }
    }
    for (auto& [folded, sheet] : byName) {
        catalog.m_products.push_back(std::move(sheet));
    }
    // The map is ordered by folded name, so the list is sorted again by the name as written.
    std::sort(catalog.m_products.begin(), catalog.m_products.end(),
              [](const LabelSheet& a, const LabelSheet& b) { return a.name < b.name; });
    return catalog;
}

// The pointer refers into the catalog's own list, so it is valid only while the catalog lives and
// its list is unchanged. An unknown name gives nullptr.
const LabelSheet* CLabelCatalog::Find(std::string_view name) const {
    const std::string wanted = Folded(name);
    for (const LabelSheet& sheet : m_products) {
        if (Folded(sheet.name) == wanted) {
            return &sheet;
        }
    }
    return nullptr;
}

// Accepts "product:" with a name, or "custom:" with ten numbers in the order FormatLabelChoice
// writes them, such as "custom:210,297,63.5,38.1,7,15,66,38.1,3,7". Other text gives an empty
// choice.
LabelChoice ParseLabelChoice(std::string_view stored) {
    LabelChoice choice;
    if (stored.starts_with("product:")) {
        choice.product = std::string(stored.substr(8));
    } else if (stored.starts_with("custom:")) {
        std::istringstream in{std::string(stored.substr(7))};
        LabelGeometry g;
        char comma = 0;
        in >> g.pageWidth >> comma >> g.pageHeight >> comma >> g.labelWidth >> comma >>
            g.labelHeight >> comma >> g.left >> comma >> g.top >> comma >> g.pitchX >> comma >>
            g.pitchY >> comma >> g.columns >> comma >> g.rows;
        // The stream tests true only if all ten numbers were read, and a stored geometry must pass
        // the same check as a new one.
        if (in && !CheckLabelGeometry(g)) {
            choice.custom = g;
        }
    }
    return choice;
}

// A product takes precedence if both are set. With neither, the result is empty, which
// ParseLabelChoice reads back as no choice.
std::string FormatLabelChoice(const LabelChoice& choice) {
    if (!choice.product.empty()) {
        return "product:" + choice.product;
    }
    if (choice.custom) {
        const LabelGeometry& g = *choice.custom;
        std::ostringstream out;
        out << "custom:" << g.pageWidth << ',' << g.pageHeight << ',' << g.labelWidth << ','
            << g.labelHeight << ',' << g.left << ',' << g.top << ',' << g.pitchX << ',' << g.pitchY
            << ',' << g.columns << ',' << g.rows;
        return out.str();
    }
    return {};
}

}  // namespace orbly::print
