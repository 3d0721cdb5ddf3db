// Test support: the drawing layer started headless, with stand-ins that
// take nothing from it (no asserts reported, no keys, no GUI process).
#ifndef GFXTEST_HEADLESSLAYER_H
#define GFXTEST_HEADLESSLAYER_H

#include <string>

#include "Gfx/Gfx.h"
#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/IGfxKeyMap.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace gfxtest {

constexpr int kHeadlessWidth = 640;
constexpr int kHeadlessHeight = 480;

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

// The program's command line as "<program> -headless", which the layer
// reads when it starts.
inline void storeHeadlessCommandLine(const char* program)
{
    static std::string s_program;
    static char s_headless[] = "-headless";
    static char* s_argv[] = {nullptr, s_headless, nullptr};
    s_program = program;
    s_argv[0] = &s_program[0];
    CommandLineArgumentAccessor::store(2, s_argv);
}

// Starts the layer over the stand-ins, kHeadlessWidth x kHeadlessHeight.
inline void initHeadlessLayer(const char* title)
{
    static QuietAsserter s_asserter;
    static NoKeys s_keys;
    static NoProcess s_process;
    gfxInit(&s_asserter, &s_keys, &s_process, title, kHeadlessWidth, kHeadlessHeight, false, "");
}

// The command line and the layer, once per program.
inline void startHeadlessLayer(const char* program)
{
    static bool s_started = [program] {
        storeHeadlessCommandLine(program);
        initHeadlessLayer("Test");
        return true;
    }();
    (void)s_started;
}

} // namespace gfxtest

#endif
