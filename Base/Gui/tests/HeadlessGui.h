// The drawing layer started headless once per test program, with recording
// stand-ins for what the GUI process hands to it, and a back-buffer reader.
#ifndef GUI_TESTS_HEADLESSGUI_H
#define GUI_TESTS_HEADLESSGUI_H

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Gfx/Gfx.h"
#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/IGfxKeyMap.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

class QuietAsserter : public IGfxAsserter {
public:
    void report(const char*, long line) override { lines.push_back(line); }
    void report(const char*, long line, long) override { lines.push_back(line); }
    void reportFormatted(const char*, long line, const char*, ...) override { lines.push_back(line); }
    std::vector<long> lines;
};

class NoKeys : public IGfxKeyMap {
public:
    void key(int, bool) override {}
    void character(int) override {}
    void character(int, int) override {}
};

class NoProcess : public GuiProcessBase {
public:
    void captureMenus() override {}
    void requestPaint() override {}
    void customMail(int) override {}
};

inline void startHeadlessLayer()
{
    static bool s_started = [] {
        static char program[] = "gui_tests";
        static char headless[] = "-headless";
        static char* argv[] = {program, headless, nullptr};
        CommandLineArgumentAccessor::store(2, argv);
        static QuietAsserter asserter;
        static NoKeys keys;
        static NoProcess process;
        gfxInit(&asserter, &keys, &process, "Test", 640, 480, false, "");
        return true;
    }();
    (void)s_started;
}

class HeadlessGui : public ::testing::Test {
protected:
    static constexpr std::uint32_t kClear = 0x123456;

    void SetUp() override
    {
        startHeadlessLayer();
        ASSERT_TRUE(gfxIsReady());
        gfxSetColorScheme(0);
        gfxSelectTarget(1);
        gfxResetDrawState();
        clear();
    }
    static void clear()
    {
        auto* pixels = const_cast<std::uint32_t*>(gfxGetDrawContext());
        std::fill(pixels, pixels + 640 * 480, kClear);
    }
    static std::uint32_t pixel(int x, int y) { return gfxGetDrawContext()[y * 640 + x]; }
    static std::uint32_t color(int index)
    {
        int r = 0, g = 0, b = 0;
        gfxGetPaletteRgb(index, &r, &g, &b);
        return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    }
};

#endif
