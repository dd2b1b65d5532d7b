/*
 * Turns JPEG bytes into packed RGB pixels and back through libjpeg. Decoding reads the header,
 * checks the size, then fills one buffer row by row; a libjpeg error on the way jumps back into
 * DecodeJpeg, which frees the decompressor and returns nothing. The file loader folds an
 * unreadable file into that same empty result, so callers have one failure to handle.
 */
#include "widgets/JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

#include "platform/File.h"

namespace orbly::widgets {
namespace {

// libjpeg reports errors through this manager: instead of ending the program it jumps back.
struct ErrorManager {
    // Must stay the first member: OnError receives a pointer to this part and casts it to the
    // whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg requires that error_exit does not return, since its state is unusable after the error.
// The jump lands at the setjmp in DecodeJpeg, whose frame is still active during each libjpeg call
// there.
void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->escape, 1);
}

void Quiet(j_common_ptr, int) {}

// Images larger than this are refused rather than decoded into a huge buffer.
constexpr long kMostPixels = 64L * 1024 * 1024;

}  // namespace

std::optional<CDecodedImage> DecodeJpeg(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = Quiet;
    // Only heap memory changes between setjmp and a jump back, so nothing is left indeterminate.
    const auto image = std::make_unique<CDecodedImage>();
    // Set before the first libjpeg call that can fail. The zeroed info keeps the destroy call
    // valid even if creation itself fails.
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to come between reading the header, which picks a default, and starting decompression,
    // which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // Checked before the buffer is allocated. 8192 x 8192 is exactly kMostPixels and passes; one
    // more row is refused.
    if (info.output_width == 0 || info.output_height == 0 ||
        static_cast<long>(info.output_width) * info.output_height > kMostPixels ||
        info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    image->width = static_cast<int>(info.output_width);
    image->height = static_cast<int>(info.output_height);
    image->rgb.resize(static_cast<std::size_t>(image->width) * image->height * 3);
    while (info.output_scanline < info.output_height) {
        // Rows lie without padding: at width 100, scanline 2 starts at byte 600.
        JSAMPROW row = image->rgb.data() +
                       static_cast<std::size_t>(info.output_scanline) * image->width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // A file cut short delivers grey rows with a warning; count it as damaged.
    const bool truncated = errors.base.num_warnings > 0;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (truncated) {
        return std::nullopt;
    }
    return std::move(*image);
}

std::optional<CDecodedImage> LoadJpegFile(const std::string& path) {
    try {
        return DecodeJpeg(platform::ReadWholeFile(path));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

std::string EncodeJpeg(const CDecodedImage& image, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // libjpeg allocates this buffer with malloc and leaves it to the caller, hence the copy and
    // the free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.rgb.data() +
                                         static_cast<std::size_t>(info.next_scanline) * image.width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace orbly::widgets
