/*
 * Measures and draws text with Pango, and boxes, lines and fills with cairo, all in twips. Each
 * call looks up its font in a cache, loads font and text into the one shared layout, then either
 * reads the layout's extents or shows it on the caller's context. Widths and line heights are
 * remembered per font, so repeated cells cost a lookup. Since the layout is shared state, text and
 * font are set afresh before each use.
 */
#include "print/PangoText.h"

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace orbly::print {
namespace {

// Borders half a point wide: visible, and inside the space between two cells' texts.
constexpr double kLineWidth = kTwipsPerPoint / 2.0;

void UnrefObject(void* object) {
    g_object_unref(object);
}

}  // namespace

struct CPangoText::Impl {
    using FontKey = std::tuple<std::string, int, bool>;
    struct FontData {
        PangoFontDescription* description = nullptr;
        // Widths in twips by text; they hold for this face, size and weight only.
        std::unordered_map<std::string, int> widths;
        // -1 until LineHeight first measures it.
        int lineHeight = -1;
    };

    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;  // reused for every measurement and drawing
    // A std::map never moves its elements, so `last` stays valid while further fonts are added.
    std::map<FontKey, FontData> fonts;
    FontData* last = nullptr;
    FontKey lastKey;

    // Hinting and glyph rounding are turned off before the layout is created, so advances keep
    // their fractions and scale evenly with the page. With either on, a width measured here could
    // differ from the one drawn at another resolution.
    Impl() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        layout = pango_layout_new(context);
    }
    ~Impl() {
        for (auto& [key, data] : fonts) {
            pango_font_description_free(data.description);
        }
        UnrefObject(layout);
        UnrefObject(context);
        UnrefObject(fontMap);
    }

    FontData& Font(const FontSpec& font) {
        // Runs of text mostly share a font, so the last one is tried first, the numbers before the
        // face, without building a key or searching the map.
        if (last != nullptr && std::get<1>(lastKey) == font.points &&
            std::get<2>(lastKey) == font.bold && std::get<0>(lastKey) == font.face) {
            return *last;
        }
        lastKey = FontKey{font.face, font.points, font.bold};
        FontData& data = fonts[lastKey];
        if (data.description == nullptr) {
            data.description = pango_font_description_new();
            pango_font_description_set_family(data.description,
                                              font.face.empty() ? "serif" : font.face.c_str());
            // An absolute size bypasses the font map's resolution: 8 points become 8 * 20 = 160
            // twips, times PANGO_SCALE (1024) for Pango's own units.
            pango_font_description_set_absolute_size(
                data.description, static_cast<double>(font.points) * kTwipsPerPoint * PANGO_SCALE);
            pango_font_description_set_weight(data.description,
                                              font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        }
        last = &data;
        return data;
    }

    void SetText(FontData& data, std::string_view text) {
        pango_layout_set_font_description(layout, data.description);
        // The length is passed because a string_view need not end in a null.
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    }
};

CPangoText::CPangoText() : m(std::make_unique<Impl>()) {}
CPangoText::~CPangoText() = default;

// Returns the cached width or measures the text once. Pango's extents are in 1/1024 twip, so 1025
// units become (1025 + 1023) / 1024 = 2 twips.
int CPangoText::TextWidth(const FontSpec& font, std::string_view text) {
    Impl::FontData& data = m->Font(font);
    std::string key(text);
    if (const auto it = data.widths.find(key); it != data.widths.end()) {
        return it->second;
    }
    m->SetText(data, text);
    PangoRectangle logical;
    pango_layout_get_extents(m->layout, nullptr, &logical);
    // Rounded up: a text is never drawn wider than it was measured.
    const int width = (logical.width + PANGO_SCALE - 1) / PANGO_SCALE;
    data.widths.emplace(std::move(key), width);
    return width;
}

int CPangoText::LineHeight(const FontSpec& font) {
    Impl::FontData& data = m->Font(font);
    if (data.lineHeight < 0) {
        m->SetText(data, "Ag");
        PangoRectangle logical;
        pango_layout_get_extents(m->layout, nullptr, &logical);
        data.lineHeight = (logical.height + PANGO_SCALE - 1) / PANGO_SCALE;
    }
    return data.lineHeight;
}

// The 52 letters are measured as one text, so the result comes from the width cache after the
// first call; the division drops the fraction.
int CPangoText::AverageCharWidth(const FontSpec& font) {
    static const std::string sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return TextWidth(font, sample) / static_cast<int>(sample.size());
}

// Shows the same layout that TextWidth measures. Pango puts the layout's top left at the current
// point, hence the move to (x, y) first.
void CPangoText::Draw(cairo_t* cr, const FontSpec& font, double x, double y, std::string_view text,
                      Colour colour) {
    m->SetText(m->Font(font), text);
    cairo_save(cr);
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, m->layout);
    cairo_restore(cr);
}

void CCairoSurface::DrawText(const FontSpec& font, int x, int y, std::string_view text,
                             Colour colour) {
    m_text.Draw(m_cr, font, x, y, text, colour);
}

// The stroke is centred on the rectangle's edge: of its 10 twips, 5 fall inside and 5 outside.
void CCairoSurface::DrawBox(const TwipRect& rect) {
    cairo_save(m_cr);
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    cairo_set_line_width(m_cr, kLineWidth);
    cairo_rectangle(m_cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void CCairoSurface::DrawLine(int x1, int y1, int x2, int y2) {
    cairo_save(m_cr);
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    cairo_set_line_width(m_cr, kLineWidth);
    cairo_move_to(m_cr, x1, y1);
    cairo_line_to(m_cr, x2, y2);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void CCairoSurface::FillRect(const TwipRect& rect, Colour colour) {
    // Saving and restoring keeps this colour from leaking into what is drawn next on the context.
    cairo_save(m_cr);
    cairo_set_source_rgb(m_cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    cairo_rectangle(m_cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

}  // namespace orbly::print
