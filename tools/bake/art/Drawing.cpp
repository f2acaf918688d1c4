/*
 * Renders a sprite's SVG text with librsvg onto a Cairo image surface, then converts the result to
 * a Bitmap with straight alpha. Parsing and drawing errors both leave through Fail as a BakeError
 * that names the sheet and the sprite.
 */
#include "bake/art/Drawing.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes ownership of the error, which may be null. Its message is copied into the exception before
// the error is freed.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw BakeError(drawing.source, drawing.name + ": " + (error ? error->message : "cannot be drawn"));
}

/// Cairo's pixels are ARGB words with the colour multiplied by alpha.
Bitmap::Pixel Straighten(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128.
    const auto channel = [&](int shift) { return uint8_t(((word >> shift & 0xFF) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const auto* row = cairo_image_surface_get_data(surface);
    Bitmap bitmap(width, height);
    // Rows are stepped by the stride in bytes, since Cairo may pad them beyond four bytes a pixel.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Straighten(reinterpret_cast<const uint32_t*>(row)[x]);
    }
    return bitmap;
}

}  // namespace

Bitmap Drawing::Render() const {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) Fail(*this, error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelWidth(), PixelHeight()));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(PixelWidth()), double(PixelHeight())};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(*this, error);

    Bitmap bitmap = ToBitmap(surface.get());
    // Straighten leaves fully clear pixels black, so their colour has to be filled in after the
    // conversion.
    bitmap.BleedColour();
    return bitmap;
}

}  // namespace bake
