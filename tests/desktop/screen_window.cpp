// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window on an X screen by its pixels, for desktops whose windows the X server does not
// know: a nested Wayland compositor draws every window into its one output window.
//
//   lgc_screen_window save FILE   keeps the screen as it is now, and where the pointer is
//   lgc_screen_window find FILE   prints "x y width height" of the rectangle where the screen now
//                                 differs from the kept one, or "none"
//
// The compositor draws the pointer itself, into its picture: the 64 x 64 pixels from 16 above
// and left of the pointer, where it was at the save and where it is now, are not compared.
// Neither are changes that are no part of a window: a background redrawn with other dithering
// (a few levels) and the shadow a compositor casts around a window (every channel darkened by
// one factor, not below 0.4).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int kCursorBefore = 16; // pixels above and left of the pointer the mask begins
constexpr int kCursorSize = 64;

struct Picture {
    int width = 0;
    int height = 0;
    int pointerX = 0;
    int pointerY = 0;
    std::vector<std::uint32_t> pixels; // rows of width, 0x00RRGGBB
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "lgc_screen_window: %s\n", message.c_str());
    std::exit(2);
}

Picture Grab() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the display named by DISPLAY");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    Picture picture;
    picture.width = screen->width_in_pixels;
    picture.height = screen->height_in_pixels;
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (pointer == nullptr)
        Fail("cannot ask where the pointer is");
    picture.pointerX = pointer->root_x;
    picture.pointerY = pointer->root_y;
    std::free(pointer);
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                          static_cast<std::uint16_t>(picture.width),
                                          static_cast<std::uint16_t>(picture.height), ~0u),
                            nullptr);
    if (image == nullptr)
        Fail("cannot read the screen");
    const auto size = static_cast<std::size_t>(picture.width) * picture.height;
    if (static_cast<std::size_t>(xcb_get_image_data_length(image)) != size * 4)
        Fail("the screen is not 24 or 32 bits deep");
    picture.pixels.resize(size);
    std::memcpy(picture.pixels.data(), xcb_get_image_data(image), size * 4);
    for (auto& pixel : picture.pixels)
        pixel &= 0x00ffffffu;
    std::free(image);
    xcb_disconnect(connection);
    return picture;
}

void Save(const Picture& picture, const char* path) {
    std::ofstream out(path, std::ios::binary);
    const int header[4] = {picture.width, picture.height, picture.pointerX, picture.pointerY};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(picture.pixels.data()),
              static_cast<std::streamsize>(picture.pixels.size() * 4));
    if (!out)
        Fail(std::string("cannot write ") + path);
}

Picture Load(const char* path) {
    std::ifstream in(path, std::ios::binary);
    int header[4] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    Picture picture{header[0], header[1], header[2], header[3], {}};
    if (!in || picture.width <= 0 || picture.height <= 0 || picture.width > 16384 ||
        picture.height > 16384)
        Fail(std::string("cannot read ") + path);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    in.read(reinterpret_cast<char*>(picture.pixels.data()),
            static_cast<std::streamsize>(picture.pixels.size() * 4));
    if (!in)
        Fail(std::string(path) + " is cut short");
    return picture;
}

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xffu);
}

bool WindowChanged(std::uint32_t before, std::uint32_t now) {
    constexpr int kDither = 8;
    const int shifts[3] = {16, 8, 0};
    int largest = 0;
    bool darker = true;
    double lowFactor = 1, highFactor = 0;
    for (int shift : shifts) {
        const int was = Channel(before, shift), is = Channel(now, shift);
        largest = std::max(largest, std::abs(was - is));
        darker = darker && is <= was + 2;
        if (was >= 24) {
            const double factor = static_cast<double>(is) / was;
            lowFactor = std::min(lowFactor, factor);
            highFactor = std::max(highFactor, factor);
        }
    }
    if (largest <= kDither)
        return false;
    const bool shadow = darker && lowFactor >= 0.4 && highFactor - lowFactor <= 0.1;
    return !shadow;
}

bool UnderCursor(int x, int y, int pointerX, int pointerY) {
    return x >= pointerX - kCursorBefore && x < pointerX - kCursorBefore + kCursorSize &&
           y >= pointerY - kCursorBefore && y < pointerY - kCursorBefore + kCursorSize;
}

void Find(const Picture& before, const Picture& now) {
    if (before.width != now.width || before.height != now.height)
        Fail("the screen changed its size");
    int left = now.width, top = now.height, right = -1, bottom = -1;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            const auto at = static_cast<std::size_t>(y) * now.width + x;
            if (!WindowChanged(before.pixels[at], now.pixels[at]) ||
                UnderCursor(x, y, before.pointerX, before.pointerY) ||
                UnderCursor(x, y, now.pointerX, now.pointerY))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        std::puts("none");
    else
        std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "find") != 0)) {
        std::fputs("usage: lgc_screen_window save|find FILE\n", stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "save") == 0)
        Save(Grab(), argv[2]);
    else
        Find(Load(argv[2]), Grab());
    return 0;
}
