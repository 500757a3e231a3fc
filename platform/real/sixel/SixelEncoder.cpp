#include "platform/real/sixel/SixelEncoder.h"

#include <sixel.h>

#include <stdexcept>

namespace kalmor {
namespace {

int appendToString(char* data, int size, void* text) {
    static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
    return size;
}

// libsixel's objects, released however the encoding ends.
struct SixelObjects {
    sixel_output_t* output = nullptr;
    sixel_dither_t* dither = nullptr;
    ~SixelObjects() {
        if (dither) sixel_dither_unref(dither);
        if (output) sixel_output_unref(output);
    }
};

}  // namespace

std::string sixelImage(const std::vector<unsigned char>& pixels, int width, int height) {
    std::string image;
    SixelObjects sixel;
    if (SIXEL_FAILED(sixel_output_new(&sixel.output, appendToString, &image, nullptr)) ||
        SIXEL_FAILED(sixel_dither_new(&sixel.dither, 2, nullptr)))
        throw std::runtime_error("libsixel cannot start");
    unsigned char palette[] = {0, 0, 0, 255, 255, 255};
    sixel_dither_set_palette(sixel.dither, palette);
    sixel_dither_set_pixelformat(sixel.dither, SIXEL_PIXELFORMAT_PAL8);
    std::vector<unsigned char> indexed(pixels);
    if (SIXEL_FAILED(sixel_encode(indexed.data(), width, height, 1, sixel.dither, sixel.output)))
        throw std::runtime_error("libsixel cannot encode the picture");
    return image;
}

}  // namespace kalmor
