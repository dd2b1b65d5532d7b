/*
 * Turns command and picture numbers into bitmaps and icons. A command is looked up in one constant
 * table: CommandImage asks CommandThemeIcon for a theme name that loads and uses that icon, else
 * it falls back to CommandBitmap, where Badge draws the row's symbol on a coloured square.
 * PictureBitmap bypasses the table and picks colour and symbol in a switch, and AppIcon renders an
 * embedded SVG with a badge as its fallback. Numbers that neither lookup knows get a square in the
 * option colour, so a bitmap comes back for them too. Nothing is cached here; a repeated call
 * looks up and draws again.
 */
#include "widgets/CommandImages.h"
#include "widgets/GtkIntegration.h"

#include <optional>
#include <string>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <memory>

#include "AppIconSvg.h"

namespace orbly::widgets {
namespace {

// One row of the table below. The optional theme names come last and default to null, so a row
// that has only a drawn symbol can leave them off.
struct Glyph {
    // The key FindGlyph compares. The first match wins, so a second row with the same id would
    // never be reached.
    int id;
    const char* symbol;    // UTF-8, drawn white on the colour
    unsigned long colour;  // 0xRRGGBB
    // The freedesktop icon names, when one says what the command does: "a|b" takes b where the
    // theme lacks a (import and export are in Breeze, arrows in Adwaita).
    const char* themeIcon = nullptr;
};

// Colours by family: book files blue, contacts green, communication orange, groups purple,
// options grey, organisation teal, editing brown, several values olive and red.
constexpr unsigned long kFile = 0x2F6DB5;
constexpr unsigned long kContact = 0x2E8B57;
constexpr unsigned long kTalk = 0xD2691E;
constexpr unsigned long kGroup = 0x7B4FA0;
// Besides the option commands, this colours the fallback squares for numbers without a picture.
constexpr unsigned long kOption = 0x5F6B77;
constexpr unsigned long kOrganize = 0x138A8A;
constexpr unsigned long kEdit = 0x8B5A2B;
constexpr unsigned long kAddValue = 0x6B8E23;
constexpr unsigned long kRemoveValue = 0xB03A2E;

// The symbols are raw UTF-8 bytes and have to be decoded with wxString::FromUTF8 before they are
// measured or drawn: the check mark is three bytes but one character.
constexpr Glyph kGlyphs[] = {
    {33019, "\xE2\x96\xBE", kFile, "window-minimize|go-down"},      // hide: ▾
    {57600, "+", kFile, "document-new"},                            // new book
    {57601, "\xE2\x86\x97", kFile, "document-open"},                // open: ↗
    {57603, "\xE2\x86\x93", kFile, "document-save"},                // save: ↓
    {57609, "P", kFile, "document-print"},                          // print
    {33021, "\xE2\x87\x90", kFile, "document-import|go-previous"},  // import: ⇐
    {33020, "\xE2\x87\x92", kFile, "document-export|go-next"},      // export: ⇒
    {33028, "\xE2\x87\x89", kFile, "document-send"},                // export selected: ⇉
    {33003, "\xE2\x98\x90", kContact, "contact-new"},               // new contact: ☐
    {33004, "+", kContact, "list-add"},                             // add contact
    {33006, "\xC3\x97", kContact, "edit-delete"},                   // delete: ×
    {33023, "\xE2\x9C\x93", kContact, "view-refresh"},              // update: ✓
    {33046, "#", kTalk, "phone"},                                   // quick dialer
    {33007, "+", kGroup, "folder-new"},                             // new group
    {33041, "\xE2\x9C\x8E", kGroup, "document-properties"},         // edit groups: ✎
    {33000, "\xE2\x98\x8E", kTalk, "call-start"},                   // dial: ☎
    {33002, "\xE2\x9C\x89", kTalk, "mail-message-new"},             // mail: ✉
    {33026, "@", kTalk, "internet-web-browser|web-browser"},        // web
    {33040, "\xE2\x9C\x8D", kTalk, "x-office-document"},            // letter: ✍
    {33005, "F", kTalk},                                            // fax
    {33022, "Mr", kOrganize},                                       // prefixes
    {33015, "ab", kOrganize},                                       // names as entered
    {33013, "F", kOrganize},                                        // first names
    {33014, "L", kOrganize},                                        // last names
    {33025, "?", kEdit, "edit-find"},                               // find
    {57643, "\xE2\x86\xB6", kEdit, "edit-undo"},                    // undo: ↶
    {57644, "\xE2\x86\xB7", kEdit, "edit-redo"},                    // redo: ↷
    {57635, "\xE2\x9C\x82", kEdit, "edit-cut"},                     // cut: ✂
    {57634, "\xE2\x9D\x90", kEdit, "edit-copy"},                    // copy: ❐
    {57637, "\xE2\x96\xA4", kEdit, "edit-paste"},                   // paste: ▤
    {33008, "\xE2\x98\x85", kOption, "tools-wizard"},               // wizard: ★
    {33024, "@", kOption, "preferences-other"},                     // mail and browser
    {33051, "W", kOption, "accessories-text-editor"},               // word processor
    {33053, "\xE2\x9A\x99", kOption, "preferences-system"},         // general: ⚙
    {33044, "\xE2\x99\xAA", kOption, "audio-volume-high"},          // sounds: ♪
    {33012, "T", kOption, "document-edit"},                         // letter templates
    {33054, "\xE2\x87\x95", kOption},                               // expand: ⇕
    {33030, "\xE2\x98\x8E", kAddValue},                             // add voice
    {33031, "F", kAddValue},                                        // add fax
    {33032, "\xE2\x9C\x89", kAddValue},                             // add email
    {33033, "@", kAddValue},                                        // add URL
    {33034, "\xE2\x8C\x82", kAddValue},                             // add address: ⌂
    {33035, "\xE2\x98\x8E", kRemoveValue},
    {33036, "F", kRemoveValue},
    {33037, "\xE2\x9C\x89", kRemoveValue},
    {33038, "@", kRemoveValue},
    {33039, "\xE2\x8C\x82", kRemoveValue},
};

// A linear search that returns a pointer into the constant table, so the result stays valid for
// the whole run and must not be freed. Null means the id has no row, and callers test for it.
const Glyph* FindGlyph(int id) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.id == id) {
            return &glyph;
        }
    }
    return nullptr;
}

// The shifts bring each channel to the low byte and the casts drop what lies above it: 0x2F6DB5
// shifted right by 8 is 0x2F6D, of which 0x6D stays as the green.
wxColour Colour(unsigned long rgb) {
    return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb));
}

// A rounded square of the colour with the symbol centred on it, on a transparent background.
wxBitmap Badge(const wxSize& size, const wxColour& colour, const wxString& symbol) {
    wxImage image(size);
    image.InitAlpha();
    // InitAlpha leaves every pixel opaque, so the channel is zeroed to keep the corners outside
    // the rounded square transparent. It holds one byte per pixel, 256 for a 16 by 16 picture.
    std::fill_n(image.GetAlpha(), size.x * size.y, 0);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // 100 would keep the colour as it is; 70 gives an outline darker than the fill.
    gc->SetPen(wxPen(colour.ChangeLightness(70)));
    gc->SetBrush(wxBrush(colour));
    // The half-pixel inset puts the outline's centre line in the middle of the edge pixels, so it
    // stays crisp: at 16 by 16 the rectangle runs from 0.5 to 15.5.
    gc->DrawRoundedRectangle(0.5, 0.5, size.x - 1.0, size.y - 1.0, 3.0);
    // Symbols of several characters get a smaller share of the height so that they fit the width.
    // At a height of 16 one character gets 9.6 and two get 7.2; very small pictures stop at 6.
    const double points = std::max(6.0, size.y * (symbol.length() > 1 ? 0.45 : 0.6));
    wxFont font(wxFontInfo(points).Bold().Family(wxFONTFAMILY_SWISS));
    // Reads the value as pixels at 96 per inch and converts it to points, so 9.6 becomes 7.2. This
    // replaces the size given to the constructor above.
    font.SetFractionalPointSize(points * 72.0 / 96.0);
    gc->SetFont(font, *wxWHITE);
    double width = 0, height = 0;
    // Measures with the font set just before, so SetFont has to come first for the centring to be
    // right.
    gc->GetTextExtent(symbol, &width, &height);
    gc->DrawText(symbol, (size.x - width) / 2.0, (size.y - height) / 2.0);
    // The context writes its drawing into the image when it is destroyed. Converting the image
    // before that could give a bitmap without the badge.
    gc.reset();
    return wxBitmap(image);
}

}  // namespace

wxBitmapBundle CommandImage(int command) {
    if (const std::optional<std::string> name = CommandThemeIcon(command)) {
        // CommandThemeIcon has already loaded this icon once at the same size to test it. The
        // second load is checked as well, and if it fails the drawn picture is used.
        if (auto icon = ThemeIcon(wxString::FromUTF8(*name), 16)) {
            return *icon;
        }
    }
    return CommandBitmap(command);
}

std::optional<std::string> CommandThemeIcon(int command) {
    const Glyph* glyph = FindGlyph(command);
    if (glyph == nullptr || glyph->themeIcon == nullptr) {
        return std::nullopt;
    }
    // Names are tried from left to right: "document-import|go-previous" reaches go-previous only
    // when document-import does not load.
    wxArrayString names = wxSplit(glyph->themeIcon, '|');
    for (const wxString& name : names) {
        // A name counts only if it loads at both 16 and 32 pixels, because ThemeIcon gives nothing
        // when either size fails.
        if (ThemeIcon(name, 16)) {
            return name.utf8_string();
        }
    }
    return std::nullopt;
}

wxBitmap CommandBitmap(int command) {
    const Glyph* glyph = FindGlyph(command);
    if (glyph == nullptr) {
        return Badge(wxSize(16, 16), Colour(kOption), "");
    }
    return Badge(wxSize(16, 16), Colour(glyph->colour), wxString::FromUTF8(glyph->symbol));
}

// Asks the table only. A true answer does not tell whether CommandImage will show the theme's icon
// or the drawn one.
bool HasCommandBitmap(int command) {
    return FindGlyph(command) != nullptr;
}

// The banner's own picture, shown until an advertisement's picture is decoded.
static wxBitmap BannerBitmap(const wxSize& size) {
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(size), wxColour(0x1d, 0x4e, 0x89), wxColour(0x0b, 0x1f, 0x3a),
                          wxSOUTH);
    // A quarter of the height as the point size, but at least 8: a banner 60 high gets 15, one 20
    // high gets 8 instead of 5.
    dc.SetFont(wxFontInfo(std::max(8, size.y / 4)).Bold());
    dc.SetTextForeground(*wxWHITE);
    dc.DrawLabel("Orbly 1.2", wxRect(size), wxALIGN_CENTRE);
    // Releases the bitmap from the DC before it is returned; a bitmap should not be used elsewhere
    // while it is still selected into one.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Numbers that share a case, such as 1229 and 1101, get the same badge and differ only in the size
// the caller passes. The size must be positive, since an image is allocated from it.
wxBitmap PictureBitmap(int picture, const wxSize& size) {
    switch (picture) {
        case 1212:
            return BannerBitmap(size);
        case 1228:
            return Badge(size, Colour(kTalk), "Fax");
        case 1229:
        case 1101:
            return Badge(size, Colour(kTalk), wxString::FromUTF8("\xE2\x98\x8E"));
        case 1230:
        case 1105:
            return Badge(size, Colour(kTalk), wxString::FromUTF8("\xE2\x9C\x8D"));
        case 1231:
        case 1104:
            return Badge(size, Colour(kTalk), "@");
        case 1232:
        case 1102:
            return Badge(size, Colour(kTalk), wxString::FromUTF8("\xE2\x9C\x89"));
        case 1213:  // OK, Yes
            return Badge(size, Colour(kContact), wxString::FromUTF8("\xE2\x9C\x93"));
        case 1226:  // Find Next
            return Badge(size, Colour(kEdit), "?");
        case 1219:  // Add
            return Badge(size, Colour(kContact), "+");
        case 1218:  // Delete
            return Badge(size, Colour(kRemoveValue), "-");
        case 1234:  // move into the group
            return Badge(size, Colour(kGroup), ">");
        case 1235:
            return Badge(size, Colour(kGroup), "<");
        case 1210:
            // Two characters, so Badge uses its smaller font share here, unlike for the single
            // arrows above.
            return Badge(size, Colour(kGroup), ">>");
        case 1211:
            return Badge(size, Colour(kGroup), "<<");
        case 1205:  // the option pages: mail
            return Badge(size, Colour(kOption), wxString::FromUTF8("\xE2\x9C\x89"));
        case 1209:  // browser
            return Badge(size, Colour(kOption), "@");
        case 1247:  // word processor
            return Badge(size, Colour(kOption), wxString::FromUTF8("\xE2\x9C\x8D"));
        case 1248:  // synchronize
            return Badge(size, Colour(kOption), wxString::FromUTF8("\xE2\x87\x85"));
        case 1208:  // view and general
            return Badge(size, Colour(kOption), wxString::FromUTF8("\xE2\x9A\x99"));
        case 1214:  // Cancel, No
            return Badge(size, Colour(kRemoveValue), wxString::FromUTF8("\xC3\x97"));
        default:
            return Badge(size, Colour(kOption), "");
    }
}

wxIconBundle AppIcons() {
    wxIconBundle icons;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        // Each size is rendered from the SVG on its own, so none is a scaled copy of another.
        icons.AddIcon(AppIcon(size));
    }
    return icons;
}

wxIcon AppIcon(int size) {
    wxIcon icon;
    const wxBitmapBundle picture = wxBitmapBundle::FromSVG(kAppIconSvg, wxSize(size, size));
    // The bundle is not OK when the SVG could not be read; the badge then keeps the icon from
    // being empty.
    icon.CopyFromBitmap(picture.IsOk() ? picture.GetBitmap(wxSize(size, size))
                                       : Badge(wxSize(size, size), Colour(kFile), "O"));
    return icon;
}

}  // namespace orbly::widgets
