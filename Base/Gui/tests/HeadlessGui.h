// A test of controls drawn into the headless drawing layer's back buffer,
// cleared before each case, with a pixel and palette reader.
#ifndef GUI_TESTS_HEADLESSGUI_H
#define GUI_TESTS_HEADLESSGUI_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "Gfx/Gfx.h"
#include "GfxTest/HeadlessLayer.h"

class HeadlessGui : public ::testing::Test {
protected:
    static constexpr std::uint32_t kClear = 0x123456;

    void SetUp() override
    {
        gfxtest::startHeadlessLayer("gui_tests");
        ASSERT_TRUE(gfxIsReady());
        gfxSetColorScheme(0);
        gfxSelectTarget(1);
        gfxResetDrawState();
        clear();
    }
    static void clear()
    {
        auto* pixels = const_cast<std::uint32_t*>(gfxGetDrawContext());
        std::fill(pixels, pixels + gfxtest::kHeadlessWidth * gfxtest::kHeadlessHeight, kClear);
    }
    static std::uint32_t pixel(int x, int y) { return gfxGetDrawContext()[y * gfxtest::kHeadlessWidth + x]; }
    static std::uint32_t color(int index)
    {
        int r = 0, g = 0, b = 0;
        gfxGetPaletteRgb(index, &r, &g, &b);
        return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    }
};

#endif
