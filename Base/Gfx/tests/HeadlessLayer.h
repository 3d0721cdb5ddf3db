// A fixture that starts the drawing layer headless once per test program
// and draws on the back buffer, with a reader of its pixels.
#ifndef GFX_TESTS_HEADLESSLAYER_H
#define GFX_TESTS_HEADLESSLAYER_H

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

// The back buffer's size.
constexpr int kHeadlessWidth = 640;
constexpr int kHeadlessHeight = 480;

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
        gfxInit(&services->asserter, &services->keyMap, &services->process, "Test", kHeadlessWidth, kHeadlessHeight, false, "");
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

    // Fills the back buffer with a colour no palette entry has. Rows are
    // filled and compared whole (memcpy, memcmp): a test that draws a
    // thousand characters reads and clears the buffer as often, and pixel by
    // pixel that took most of its time in the sanitizer builds.
    void clear(std::uint32_t color)
    {
        const std::uint32_t* pixels = gfxGetDrawContext();
        ASSERT_NE(pixels, nullptr);
        const std::vector<std::uint32_t> row(kWidth, color);
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(const_cast<std::uint32_t*>(pixels) + y * kWidth, row.data(), sizeof(std::uint32_t) * kWidth);
        }
    }

    std::uint32_t pixel(int x, int y) const { return gfxGetDrawContext()[y * kWidth + x]; }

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
        const std::vector<std::uint32_t> row(kWidth, background);
        for (int y = 0; y < kHeight; ++y) {
            const std::uint32_t* line = pixels + y * kWidth;
            if (std::memcmp(line, row.data(), sizeof(std::uint32_t) * kWidth) == 0) {
                continue;
            }
            for (int x = 0; x < kWidth; ++x) {
                if (line[x] != background) {
                    out.emplace_back(x, y);
                }
            }
        }
        return out;
    }

    static constexpr int kWidth = kHeadlessWidth;
    static constexpr int kHeight = kHeadlessHeight;
};

#endif
