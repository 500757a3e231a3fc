#include "report/GraphPng.h"

#include <png.h>

#include "bench/BenchError.h"
#include <vector>

namespace kalmor::report {
namespace {

// libpng reports its errors by longjmp: this function holds no object with a
// destructor, so that nothing is skipped when it jumps.
void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

bool encodePng(std::string* out, png_bytep* rows, png_uint_32 width, png_uint_32 height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, out, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap, int scale) {
    const int width = graphicsWidth * scale, height = graphicsHeight * scale;
    const std::size_t rowBytes = static_cast<std::size_t>((width + 7) / 8);
    // One bit a pixel, 1 for white: the background is white, the lines black.
    std::vector<png_byte> pixels(rowBytes * static_cast<std::size_t>(height), png_byte{0xFF});
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        png_bytep row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        rows[static_cast<std::size_t>(y)] = row;
        for (int x = 0; x < width; ++x)
            if (bitmap.pixel(x / scale, y / scale))
                row[static_cast<std::size_t>(x / 8)] &= static_cast<png_byte>(~(0x80 >> (x % 8)));
    }
    std::string bytes;
    if (!encodePng(&bytes, rows.data(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height)))
        throw bench::UnusableInput("codage PNG impossible");
    return bytes;
}

}  // namespace kalmor::report
