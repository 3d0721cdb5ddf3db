// The window through SDL's dummy video driver: events pushed into SDL's
// queue take the window's own way to the key map, the pointer listeners
// and the popup of display commands.
#include <SDL.h>
#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "Gfx/GfxInput.h"
#include "Gfx/MouseActionListenerList.h"
#include "GfxFakes.h"
#include "WindowTestStart.h"
#include "ZelBasicTest/TempFolder.h"

namespace {

// Starts the drawing layer on SDL's dummy driver and compares what the recording fakes took with
// the events pushed. A test pushes events, calls settle() so that the window thread has worked
// through them, and only then reads the listener, the key map or the GUI process. Comparing
// earlier would race with that thread. The fakes hand over their record through taken() and start
// afresh, so one test can check several rounds in turn.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown does not end the window, so a second test in the same process finds the layer
        // ready and skips; each test needs a process of its own to really run.
        if (gfxIsReady()) {
            GTEST_SKIP() << "one window per test program";
        }
        // gfxInit receives the addresses of the fixture's fakes, and the window goes on reporting
        // to them after the start.
        startWindow("dummy", asserter, keyMap, process);
        ASSERT_TRUE(gfxIsReady());
        ASSERT_FALSE(gfxIsHeadless());
        MouseActionListenerList::instance().add(&listener);
    }
    // The list holds the listener's address, so it has to be taken out before the fixture is
    // destroyed.
    void TearDown() override { MouseActionListenerList::instance().remove(&listener); }

    // Waits until the window thread has handled everything pushed so far:
    // an injected character 13 is never passed on and stands behind them.
    static void settle() { gfxInjectCharacter(13); }

    // SDL copies the event into its queue, so callers may change and push the same variable again.
    // The result is 1 when queued, 0 when filtered out and negative on an error. A failed
    // assertion leaves only this helper, not the test that called it.
    static void push(SDL_Event event)
    {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void button(int x, int y, int sdlButton, bool down, int clicks)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = static_cast<Uint8>(sdlButton);
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        // The click count tells a double click: a left press with 2 arrives as action 3 instead of
        // 0, while its release stays action 1.
        e.button.clicks = static_cast<Uint8>(clicks);
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void motion(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void key(SDL_Keycode sym, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        push(e);
    }
    static void text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The text is cut to SDL's fixed array and always ends in a null.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        push(e);
    }

    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    RecordingListener listener;
};

TEST_F(SdlWindowTest, ClicksAndDoubleClicks)
{
    button(100, 120, SDL_BUTTON_LEFT, true, 1);
    button(100, 120, SDL_BUTTON_LEFT, false, 1);
    settle();
    EXPECT_EQ(listener.taken(), (std::vector<Action>{{100, 120, 0}, {100, 120, 1}}));

    button(30, 40, SDL_BUTTON_LEFT, true, 1);
    button(30, 40, SDL_BUTTON_LEFT, false, 1);
    button(30, 40, SDL_BUTTON_LEFT, true, 2);
    button(30, 40, SDL_BUTTON_LEFT, false, 2);
    button(30, 40, SDL_BUTTON_MIDDLE, true, 1);
    button(30, 40, SDL_BUTTON_MIDDLE, false, 1);
    settle();
    EXPECT_EQ(listener.taken(), (std::vector<Action>{{30, 40, 0}, {30, 40, 1}, {30, 40, 3}, {30, 40, 1},
                                                     {30, 40, 6}, {30, 40, 7}}));
}

TEST_F(SdlWindowTest, DragsAreReportedOnlyWithReportingOn)
{
    button(10, 10, SDL_BUTTON_LEFT, true, 1);
    motion(20, 25);
    button(20, 25, SDL_BUTTON_LEFT, false, 1);
    settle();
    // The motion itself is dropped, yet the release carries its own position, 20, 25.
    EXPECT_EQ(listener.taken(), (std::vector<Action>{{10, 10, 0}, {20, 25, 1}}));

    gfxSetMouseMoveReporting(true);
    motion(5, 5);  // no button down
    button(10, 10, SDL_BUTTON_LEFT, true, 1);
    motion(20, 25);
    button(20, 25, SDL_BUTTON_LEFT, false, 1);
    settle();
    // Reporting goes off only after settle(), since the window thread may still have the motion in
    // its queue before that.
    gfxSetMouseMoveReporting(false);
    // The motion to 5, 5 is missing because no button was held; the one during the drag arrives as
    // action 2.
    EXPECT_EQ(listener.taken(), (std::vector<Action>{{10, 10, 0}, {20, 25, 2}, {20, 25, 1}}));
}

TEST_F(SdlWindowTest, WheelStepsAtThePointer)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    e.wheel.mouseX = 200;
    e.wheel.mouseY = 150;
    push(e);
    e.wheel.y = 1;
    push(e);
    // A step of 0 must give no action: -1 gave 5 and 1 gave 4, and the list below ends there.
    e.wheel.y = 0;
    push(e);
    settle();
    EXPECT_EQ(listener.taken(), (std::vector<Action>{{200, 150, 5}, {200, 150, 4}}));
}

TEST_F(SdlWindowTest, KeysAndCharacters)
{
    key(SDLK_a, true);
    key(SDLK_a, false);
    key(SDLK_F1, true);
    key(SDLK_RETURN, true);
    // Return's text must not come through as a character, so the list has "down 13" and "up 13"
    // but no "char 13".
    text("\r");
    key(SDLK_RETURN, false);
    key(SDLK_ESCAPE, true);
    key(SDLK_DELETE, true);
    key(SDLK_PAGEUP, true);
    key(SDLK_5, true);
    text("a\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD");  // a, e acute, euro, a letter cp1252 lacks
    settle();
    // Letter keys arrive as upper-case codes: SDLK_a is 97 but gives 65. Escape yields a character
    // without any text event, while the key 5 yields none. Text is turned into cp1252: the euro
    // sign, U+20AC, becomes 128, and the last letter is dropped.
    EXPECT_EQ(keyMap.taken(), (std::vector<std::string>{"down 65", "up 65", "down 112", "down 13", "up 13",
                                                        "down 27", "char 27", "down 46", "down 33", "down 53",
                                                        "char 97", "char 233", "char 128"}));
}

TEST_F(SdlWindowTest, RightButtonOpensThePopupWhoseGridCommandToggles)
{
    // The popup is centred on the click; its first item, "Show&Grid",
    // lies just below the click.
    button(320, 100, SDL_BUTTON_RIGHT, true, 1);
    button(320, 100, SDL_BUTTON_RIGHT, false, 1);
    settle();
    EXPECT_TRUE(listener.taken().empty());
    ASSERT_TRUE(gfxIsPopupOpen());

    // The overlay lies over the presented image only.
    const TempFolder dumps;
    ASSERT_TRUE(gfxDumpWindowPng(dumps.file("window.png")));
    ASSERT_TRUE(gfxDumpSurfacePng(0, dumps.file("screen.png")));
    Image window, screen;
    ASSERT_TRUE(readPng(dumps.file("window.png"), window));
    ASSERT_TRUE(readPng(dumps.file("screen.png"), screen));
    // The point 320, 110 lies on the popup's first item, so the window differs from surface 0
    // there; 5, 400 lies clear of the popup and must match.
    EXPECT_NE(window.at(320, 110), screen.at(320, 110));
    EXPECT_EQ(window.at(5, 400), screen.at(5, 400));

    // Two rounds switch the grid on and off again. The first uses the popup already open; choosing
    // an item closes it, so the second opens it anew.
    for (int expectedStep : {10, 0}) {
        if (!gfxIsPopupOpen()) {
            button(320, 100, SDL_BUTTON_RIGHT, true, 1);
        }
        button(320, 110, SDL_BUTTON_LEFT, true, 1);
        button(320, 110, SDL_BUTTON_LEFT, false, 1);
        settle();
        EXPECT_FALSE(gfxIsPopupOpen());
        // The command goes to the GUI process, which carries it out.
        const std::vector<int> commands = process.takenCommands();
        ASSERT_EQ(commands, std::vector<int>{101});
        // In the first round the step is still 0 here, in the second still 10; it changes only
        // when the command is run below, where the test stands in for the GUI process.
        EXPECT_EQ(gfxGetGridStep(), expectedStep == 10 ? 0 : 10);  // the window changed nothing
        gfxRunDisplayCommand(commands[0]);
        EXPECT_EQ(gfxGetGridStep(), expectedStep);
    }
    // The release of the choosing click reached no listener either.
    EXPECT_TRUE(listener.taken().empty());

    // Escape and a click outside close it without a command.
    button(320, 100, SDL_BUTTON_RIGHT, true, 1);
    key(SDLK_ESCAPE, true);
    settle();
    EXPECT_FALSE(gfxIsPopupOpen());
    button(320, 100, SDL_BUTTON_RIGHT, true, 1);
    button(5, 5, SDL_BUTTON_LEFT, true, 1);
    settle();
    EXPECT_FALSE(gfxIsPopupOpen());
    button(320, 100, SDL_BUTTON_RIGHT, true, 1);
    settle();
    EXPECT_TRUE(gfxIsPopupOpen());
    key(SDLK_DOWN, true);
    key(SDLK_DOWN, true);
    key(SDLK_RETURN, true);
    settle();
    // Two steps down and Return choose command 102, whereas the click on the first item gave 101.
    EXPECT_EQ(process.takenCommands(), std::vector<int>{102});
    // While the popup is open it takes Escape, the arrows and Return for itself, so the key map
    // sees none of them.
    EXPECT_TRUE(keyMap.taken().empty());
}

TEST_F(SdlWindowTest, ResizedScreenShowsTheBackgroundAroundTheGuiArea)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 700;
    e.window.data2 = 540;
    // The window grows from 640 x 480 to 700 x 540, which leaves a margin right of and below the
    // GUI area.
    push(e);
    settle();
    gfxSelectTarget(0);
    gfxSetGridStep(10);
    gfxPaintBackground(1);
    const TempFolder dumps;
    ASSERT_TRUE(gfxDumpSurfacePng(0, dumps.file("background.png")));
    Image image;
    ASSERT_TRUE(readPng(dumps.file("background.png"), image));
    ASSERT_EQ(image.width, 700);
    ASSERT_EQ(image.height, 540);

    int r, g, b;
    gfxGetPaletteRgb(2, &r, &g, &b);
    // Packed as 0xRRGGBB to compare with the pixels of the image read back.
    const std::uint32_t colour2 = static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    EXPECT_EQ(image.at(699, 539), 0x808080u);  // gray outside the GUI area
    EXPECT_EQ(image.at(3, 480), colour2);       // the line below the GUI area
    EXPECT_EQ(image.at(639, 480), colour2);
    EXPECT_EQ(image.at(3, 3), 0xC0C0C0u);       // colour 1 inside

    // 65 vertical and 49 horizontal grid lines with their lengths.
    int vertical = 0;
    for (int x = 0; x < 700; ++x) {
        // Row 245 lies between two horizontal lines, so only vertical ones count: x = 0, 10, ...
        // 640 makes 65.
        const std::uint32_t p = image.at(x, 245);
        vertical += p == 0x7F0000u || p == 0x00007Fu || p == 0x007F00u;
    }
    EXPECT_EQ(vertical, 65);
    int horizontal = 0;
    for (int y = 0; y < 540; ++y) {
        // Column 645 lies outside the GUI area, where only the longer lines reach: y = 0, 50, ...
        // 450 makes 10.
        const std::uint32_t p = image.at(645, y);
        horizontal += p == 0x7F0000u || p == 0x00007Fu || p == 0x007F00u;
    }
    EXPECT_EQ(horizontal, 10);  // the ones at multiples of 50 reach past x = 640
    // Lines at multiples of 100 run 20 pixels past the GUI area, to y = 499 or x = 659; the one at
    // x = 50 runs 10 past, to y = 489.
    EXPECT_EQ(image.at(100, 499), 0x7F0000u);
    EXPECT_NE(image.at(100, 500), 0x7F0000u);
    EXPECT_EQ(image.at(50, 489), 0x00007Fu);
    EXPECT_NE(image.at(50, 490), 0x00007Fu);
    EXPECT_EQ(image.at(640, 0), 0x7F0000u);
    EXPECT_EQ(image.at(659, 400), 0x7F0000u);
    EXPECT_NE(image.at(660, 400), 0x7F0000u);
    gfxSetGridStep(0);
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsOnlyTheWindowThread)
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    // Polls for up to 5 seconds, 500 waits of 10 ms, instead of calling settle(), which relies on
    // the window thread that is ending here.
    for (int i = 0; i < 500 && gfxIsReady(); ++i) {
        SDL_Delay(10);
    }
    EXPECT_FALSE(gfxIsReady());
    // Drawing calls must still return after the window has gone, and there is no draw context any
    // more.
    setFillColor(6);
    fillRectangle(0, 0, 10, 10);
    EXPECT_EQ(gfxGetDrawContext(), nullptr);
    gfxInjectKey(65, false);  // returns at once
    EXPECT_TRUE(keyMap.taken().empty());
}

}  // namespace
