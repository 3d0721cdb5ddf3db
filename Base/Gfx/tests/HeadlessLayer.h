// A fixture that starts the drawing layer headless once per test program
// and draws on the back buffer, with a reader of its pixels.
#ifndef GFX_TESTS_HEADLESSLAYER_H
#define GFX_TESTS_HEADLESSLAYER_H

#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

struct HeadlessServices {
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
};

inline HeadlessServices& headlessServices()
{
    static HeadlessServices* s_services = [] {
        static char program[] = "gfx_tests";
        static char headless[] = "-headless";
        static char* argv[] = {program, headless, nullptr};
        CommandLineArgumentAccessor::store(2, argv);
        auto* services = new HeadlessServices;
        gfxInit(&services->asserter, &services->keyMap, &services->process, "Test", 640, 480, false, "");
        return services;
    }();
    return *s_services;
}

class HeadlessLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        headlessServices();
        ASSERT_TRUE(gfxIsReady());
        gfxSetBrightness(1.0f);
        gfxSetColorScheme(0);
        gfxSelectTarget(1);
        gfxResetDrawState();
        clear(0x123456);
        headlessServices().asserter.taken();
    }

    // Fills the back buffer with a colour no palette entry has.
    void clear(std::uint32_t color)
    {
        const std::uint32_t* pixels = gfxGetDrawContext();
        ASSERT_NE(pixels, nullptr);
        std::fill(const_cast<std::uint32_t*>(pixels), const_cast<std::uint32_t*>(pixels) + 640 * 480, color);
    }

    std::uint32_t pixel(int x, int y) const { return gfxGetDrawContext()[y * 640 + x]; }

    static std::uint32_t paletteColor(int index)
    {
        int r = 0, g = 0, b = 0;
        gfxGetPaletteRgb(index, &r, &g, &b);
        return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    }

    // The pixels of the back buffer that differ from the clear colour.
    std::vector<std::pair<int, int>> changed(std::uint32_t background = 0x123456) const
    {
        std::vector<std::pair<int, int>> out;
        const std::uint32_t* pixels = gfxGetDrawContext();
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (pixels[y * 640 + x] != background) {
                    out.emplace_back(x, y);
                }
            }
        }
        return out;
    }
};

#endif
