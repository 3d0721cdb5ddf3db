/*
 * Decodes a PNG file through libpng's simplified API into packed 0x00RRGGBB pixels, so tests can
 * compare dumps with palette colours.
 */
#include <png.h>

#include "GfxFakes.h"

bool readPng(const std::string& path, Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        return false;
    }
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Three bytes per pixel: 0x12, 0x34, 0x56 become 0x123456.
        image.pixels[i] = (static_cast<std::uint32_t>(rgb[i * 3]) << 16) |
                          (static_cast<std::uint32_t>(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
    }
    return true;
}
