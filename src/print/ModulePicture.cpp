/*
 * Paints a square grid of modules on a white cairo image and returns it as PNG bytes. The dark
 * modules are gathered into one path and filled together, then cairo encodes the surface and hands
 * the bytes to a callback that collects them in a string. The two deleters tie the cairo objects
 * to their scopes.
 */
#include "print/ModulePicture.h"

#include <cairo.h>

#include <memory>

namespace orbly::print {
namespace {

struct DestroySurface {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct DestroyContext {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Cairo delivers the PNG in several pieces, in order, so each is appended to the string passed as
// `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string ModulesPng(const std::vector<std::uint8_t>& dark, int width, int modulePixels,
                       int margin) {
    // The margin counts on both sides: 21 modules with margin 4 at 8 pixels give (21 + 8) * 8 =
    // 232 pixels.
    const int side = (width + 2 * margin) * modulePixels;
    const std::unique_ptr<cairo_surface_t, DestroySurface> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side));
    {
        // The inner scope ends the context before the surface is encoded.
        const std::unique_ptr<cairo_t, DestroyContext> cr(cairo_create(surface.get()));
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        for (int y = 0; y < width; ++y) {
            for (int x = 0; x < width; ++x) {
                if (dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)] != 0) {
                    cairo_rectangle(cr.get(), (x + margin) * modulePixels,
                                    (y + margin) * modulePixels, modulePixels, modulePixels);
                }
            }
        }
        cairo_fill(cr.get());
    }
    std::string png;
    cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png);
    return png;
}

}  // namespace orbly::print
