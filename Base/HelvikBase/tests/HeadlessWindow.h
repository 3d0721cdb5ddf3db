// The drawing layer started headless once per test program, for tests
// that build and draw GUI controls.
#ifndef HELVIKBASE_TESTS_HEADLESSWINDOW_H
#define HELVIKBASE_TESTS_HEADLESSWINDOW_H

#include "Gfx/Gfx.h"
#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/IGfxKeyMap.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace helviktest {

class QuietAsserter : public IGfxAsserter {
public:
    void report(const char*, long) override {}
    void report(const char*, long, long) override {}
    void reportFormatted(const char*, long, const char*, ...) override {}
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
        static char program[] = "helvik_tests";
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

} // namespace helviktest

#endif
