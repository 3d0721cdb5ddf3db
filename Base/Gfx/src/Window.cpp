// gfxInit and the window thread: an SDL window whose client image is the
// screen surface, copied to the window's own surface when it changed (at
// most every 16 ms; SDL's framebuffer path, without a renderer or OpenGL),
// or the same thread without a window when running
// headless. Injected input joins the window's own input on this thread.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "DrawState.h"
#include "Fonts.h"
#include "Gfx/Gfx.h"
#include "Gfx/GfxInput.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/MouseActionListenerList.h"
#include "Gfx/WindowPlace.h"
#include "KeyTable.h"
#include "PngWriter.h"
#include "WindowInput.h"
#include "X11Window.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace gfx {
namespace {

constexpr auto kPresentInterval = std::chrono::milliseconds(16);

enum class StartResult { Pending, Running, Failed };

struct WindowThread {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
    StartResult start = StartResult::Pending;
    bool stop = false;
    bool running = false;
    bool headless = false;
    std::string title;
    int left = SDL_WINDOWPOS_UNDEFINED;
    int top = SDL_WINDOWPOS_UNDEFINED;
    std::string fontDirectory;
    std::deque<std::pair<unsigned long long, WindowInput>> queue;  // ticket, input
    unsigned long long queued = 0;    // inputs queued so far
    unsigned long long handled = 0;   // inputs handled so far
    bool failureReported = false;
    std::uint32_t wakeEvent = 0;      // SDL user event that wakes the loop

    ~WindowThread()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        changed.notify_all();
        wake(0);
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Wakes the SDL loop for the inputs queued up to the ticket.
    void wake(unsigned long long ticket)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (running && !headless && wakeEvent != 0) {
            SDL_Event event{};
            event.type = wakeEvent;
            event.user.code = static_cast<Sint32>(ticket);
            SDL_PushEvent(&event);
        }
    }
};

WindowThread& windowThread()
{
    static WindowThread s_thread;
    return s_thread;
}

bool headlessRequested()
{
    for (int i = 1; i < CommandLineArgumentAccessor::getCount(); ++i) {
        if (CommandLineArgumentAccessor::getArgument(i) == "-headless") {
            return true;
        }
    }
    return false;
}

// Whether windows of the SDL video driver show on a screen: its offscreen
// and dummy drivers draw into memory only.
bool showsOnAScreen(const char* driver)
{
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// SDL asks for the session bus as it starts. Where neither the environment
// nor the user's runtime folder names one, libdbus would launch one: it
// forks this process to run dbus-launch and waits for the child's answer.
// The child has only the forking thread and may need a lock that another
// thread held at the fork (the sanitizers' allocator takes one at the
// child's first allocation); it then never ends, and the window thread
// waits for it for ever. The program needs no session bus: there it asks
// for none. The environment is written as the library loads, before main
// and so before the program has a second thread: the C library does not
// guard it against a reader on another thread.
__attribute__((constructor)) void withoutSessionBusLaunch()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
        (runtime != nullptr && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)) {
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The screen with the popup over it: the image the window shows.
void composeImage(Surface& image)
{
    {
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        const Surface& screen = state().surfaces[0];
        image.resize(screen.width(), screen.height(), 0);
        image.copyFrom(screen, 0, 0, screen.width(), screen.height());
        state().screenChanged = false;
    }
    drawPopup(image);
}

bool screenOrPopupChanged()
{
    bool changed = takePopupChanged();
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    return state().screenChanged || changed;
}

// Handles the inputs queued by the injection calls, up to the ticket.
void drainInjected(WindowThread& w, unsigned long long upTo)
{
    for (;;) {
        WindowInput input;
        {
            std::lock_guard<std::mutex> lock(w.mutex);
            if (w.queue.empty() || w.queue.front().first > upTo) {
                return;
            }
            input = w.queue.front().second;
            w.queue.pop_front();
        }
        handleWindowInput(input);
        {
            std::lock_guard<std::mutex> lock(w.mutex);
            ++w.handled;
        }
        w.changed.notify_all();
    }
}

// The layer's start on the window thread, after the window (if any) exists.
void startLayer(WindowThread& w)
{
    gfxSetColorScheme(0);
    createFonts(w.fontDirectory);
    gfxLoadBitmaps();
    {
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        DrawState& s = state();
        s.surfaces[0] = Surface(s.width, s.height, rgb(255, 255, 255));
        s.target = 0;
        s.ready = true;
    }
    gfxPaintBackground(1);
    gfxResetDrawState();
}

void signalStart(WindowThread& w, StartResult result)
{
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.start = result;
        w.running = result == StartResult::Running;
    }
    w.changed.notify_all();
}

void endLayer(WindowThread& w)
{
    state().ready = false;
    std::lock_guard<std::mutex> lock(w.mutex);
    w.running = false;
    w.queue.clear();
    w.handled = w.queued;
    w.changed.notify_all();
}

bool stopRequested(WindowThread& w)
{
    std::lock_guard<std::mutex> lock(w.mutex);
    return w.stop;
}

void runHeadless(WindowThread& w)
{
    Surface presented;
    auto lastPresent = std::chrono::steady_clock::now() - kPresentInterval;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(w.mutex);
            w.changed.wait_for(lock, kPresentInterval, [&] { return w.stop || !w.queue.empty(); });
            if (w.stop) {
                break;
            }
        }
        drainInjected(w, ~0ULL);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastPresent >= kPresentInterval && screenOrPopupChanged()) {
            composeImage(presented);
            lastPresent = now;
        }
    }
}

struct SdlWindow {
    SDL_Window* window = nullptr;

    ~SdlWindow()
    {
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    // The window's surface is asked for at each present: SDL makes a new one
    // when the window's size changed. Where the image does not reach, the
    // window is black.
    void present(Surface& image)
    {
        composeImage(image);
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (target == nullptr) {
            return;
        }
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels(), image.width(), image.height(), 32,
                                                                 image.width() * 4, SDL_PIXELFORMAT_RGB888);
        if (source == nullptr) {
            return;
        }
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        if (target->w > image.width() || target->h > image.height()) {
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        }
        SDL_Rect area{0, 0, image.width(), image.height()};
        SDL_BlitSurface(source, &area, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(window);
    }
};

bool makeSdlWindow(WindowThread& w, SdlWindow& sdl)
{
    const DrawState& s = state();
    // The window's surface without an accelerated renderer behind it: on a
    // machine without a graphics card that would be a software OpenGL
    // rasteriser with its own threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int left = SDL_WINDOWPOS_UNDEFINED;
    int top = SDL_WINDOWPOS_UNDEFINED;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        left = w.left;
        top = w.top;
    }
    // A place asked for keeps the whole window on the screen (the simulator
    // places two windows side by side, the second beyond a smaller screen).
    SDL_Rect area{};
    if (left != SDL_WINDOWPOS_UNDEFINED && top != SDL_WINDOWPOS_UNDEFINED &&
        SDL_GetDisplayUsableBounds(0, &area) == 0) {
        left = fitWindowEdge(left, s.width, area.x, area.w);
        top = fitWindowEdge(top, s.height, area.y, area.h);
    }
    sdl.window = SDL_CreateWindow(w.title.c_str(), left, top, s.width, s.height,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (sdl.window == nullptr) {
        return false;
    }
    // The window's class on X11, set on the window itself: SDL would take
    // it from the environment, which this program's other threads read.
    setWindowClass(sdl.window, "GuiAppWnd");
    return SDL_GetWindowSurface(sdl.window) != nullptr;
}

// One SDL event into the window's input; false when the window closes.
// Injected inputs are handled where their wake event stands in SDL's
// queue, so they keep their order with the window's own events.
bool translate(WindowThread& w, const SDL_Event& event)
{
    if (event.type == w.wakeEvent) {
        drainInjected(w, static_cast<unsigned long long>(static_cast<std::uint32_t>(event.user.code)));
        return true;
    }
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return false;
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            std::lock_guard<std::recursive_mutex> lock(drawMutex());
            state().screenChanged = true;
            gfxRequestRepaint();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            {
                std::lock_guard<std::recursive_mutex> lock(drawMutex());
                DrawState& s = state();
                s.surfaces[0].resize(std::max(event.window.data1, s.width), std::max(event.window.data2, s.height),
                                     rgb(255, 255, 255));
                s.screenChanged = true;
            }
            gfxRequestRepaint();
        }
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int code = virtualKeyOf(event.key.keysym.sym);
        if (code != 0) {
            handleWindowInput(codeInput(event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, code));
        }
        return true;
    }
    case SDL_TEXTINPUT:
        for (int code : cp1252OfUtf8(event.text.text)) {
            handleWindowInput(codeInput(InputKind::Character, code));
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                           : event.button.button == SDL_BUTTON_RIGHT  ? 3
                                                                      : 0;
        if (button != 0) {
            handleWindowInput(buttonInput(event.button.x, event.button.y, button,
                                          event.type == SDL_MOUSEBUTTONDOWN, event.button.clicks));
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        handleWindowInput(pointerInput(InputKind::Motion, event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEWHEEL:
        handleWindowInput(pointerInput(InputKind::Wheel, event.wheel.mouseX, event.wheel.mouseY,
                                       event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                       : event.wheel.y));
        return true;
    default:
        return true;
    }
}

void runSdl(WindowThread& w, SdlWindow& sdl)
{
    SDL_StartTextInput();
    Surface presented;
    auto lastPresent = std::chrono::steady_clock::now() - kPresentInterval;
    bool open = true;
    while (open && !stopRequested(w)) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(kPresentInterval.count())) != 0) {
            do {
                open = translate(w, event) && open;
            } while (open && SDL_PollEvent(&event) != 0);
        }
        const auto now = std::chrono::steady_clock::now();
        if (open && now - lastPresent >= kPresentInterval && screenOrPopupChanged()) {
            sdl.present(presented);
            lastPresent = now;
        }
    }
    SDL_StopTextInput();
}

void runWindow(WindowThread& w)
{
    resetWindowInput();
    bool headless = headlessRequested();
    const bool driverAskedFor = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (driverAskedFor) {
            signalStart(w, StartResult::Failed);  // the display asked for cannot be opened
            return;
        }
        headless = true;  // no display to open
    }
    if (!headless && !driverAskedFor && !showsOnAScreen(SDL_GetCurrentVideoDriver())) {
        // SDL fell back on a driver without a screen: its window would be
        // polled for events that never come.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        headless = true;
    }
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.headless = headless;
    }
    const char* driver = headless ? nullptr : SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        endOnLostDisplay();
    }
    if (headless) {
        startLayer(w);
        signalStart(w, StartResult::Running);
        runHeadless(w);
        endLayer(w);
        return;
    }
    SdlWindow sdl;
    if (!makeSdlWindow(w, sdl)) {
        signalStart(w, StartResult::Failed);
        return;
    }
    w.wakeEvent = SDL_RegisterEvents(1);
    startLayer(w);
    signalStart(w, StartResult::Running);
    runSdl(w, sdl);
    endLayer(w);
}

// The window thread: SDL is started and ended on it, with everything SDL
// keeps for it.
void windowMain(WindowThread& w)
{
    runWindow(w);
    SDL_Quit();
    SDL_TLSCleanup();
}

// Queues an input for the window thread and waits until it is handled.
void inject(const WindowInput& input)
{
    WindowThread& w = windowThread();
    unsigned long long ticket = 0;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (!w.running) {
            return;
        }
        ticket = ++w.queued;
        w.queue.emplace_back(ticket, input);
    }
    w.changed.notify_all();
    w.wake(ticket);
    std::unique_lock<std::mutex> lock(w.mutex);
    w.changed.wait(lock, [&] { return w.handled >= ticket || !w.running; });
}

}  // namespace
}  // namespace gfx

using namespace gfx;

void gfxInit(IGfxAsserter* asserter, IGfxKeyMap* keyMap, GuiProcessBase* guiProcess, const char* title, int width,
             int height, bool /*partTypeFlag*/, const char* fontDirectory)
{
    DrawState& s = state();
    {
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        s.width = width;
        s.height = height;
        if (s.ready) {
            return;
        }
        s.asserter = asserter;
        s.keyMap = keyMap;
        s.guiProcess = guiProcess;
    }
    // The statics the window thread uses exist before its holder, so that
    // they outlive it at program exit.
    fontAscent(0);
    MouseActionListenerList::instance();
    popupOpen();
    WindowThread& w = windowThread();
    if (w.thread.joinable()) {
        w.thread.join();  // the thread of a window that was closed
    }
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.title = title != nullptr ? title : "";
        w.fontDirectory = fontDirectory != nullptr ? fontDirectory : "";
        w.start = StartResult::Pending;
        w.stop = false;
    }
    bool started = true;
    try {
        w.thread = std::thread([&w] { windowMain(w); });
    } catch (const std::system_error&) {
        started = false;
    }
    if (started) {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.changed.wait(lock, [&] { return w.start != StartResult::Pending; });
        started = w.start == StartResult::Running;
    }
    if (!started) {
        if (!w.failureReported && asserter != nullptr) {
            w.failureReported = true;
            asserter->reportFormatted(__FILE__, __LINE__, "window could not be made: %s", SDL_GetError());
        }
        if (w.thread.joinable()) {
            w.thread.join();
        }
    }
    gfxSetColorScheme(0);
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    s.surfaces[1] = Surface(width, height, 0);
    s.surfaces[2] = Surface(width, height, 0);
    s.target = 0;
}

bool gfxIsReady()
{
    return state().ready.load();
}

bool gfxIsHeadless()
{
    WindowThread& w = windowThread();
    std::lock_guard<std::mutex> lock(w.mutex);
    return w.running && w.headless;
}

void gfxSetMouseMoveReporting(bool on)
{
    setMouseMoveReporting(on);
}

void gfxInjectKey(int virtualKeyCode, bool up)
{
    inject(codeInput(up ? InputKind::KeyUp : InputKind::KeyDown, virtualKeyCode));
}

void gfxInjectCharacter(int code)
{
    inject(codeInput(InputKind::Character, code));
}

void gfxInjectButton(int x, int y, int button, bool down, int clicks)
{
    inject(buttonInput(x, y, button, down, clicks));
}

void gfxInjectMotion(int x, int y)
{
    inject(pointerInput(InputKind::Motion, x, y));
}

void gfxInjectWheel(int x, int y, int delta)
{
    inject(pointerInput(InputKind::Wheel, x, y, delta));
}

void gfxInjectPopupCommand(int command)
{
    inject(codeInput(InputKind::PopupCommand, command));
}

bool gfxIsPopupOpen()
{
    return popupOpen();
}

bool gfxDumpSurfacePng(int surface, const std::string& path)
{
    if (surface < 0 || surface > 2) {
        return false;
    }
    Surface copy;
    {
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        copy = state().surfaces[surface];
    }
    return writePng(copy, path);
}

bool gfxDumpWindowPng(const std::string& path)
{
    Surface image;
    {
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        const Surface& screen = state().surfaces[0];
        image = screen;
    }
    drawPopup(image);
    return writePng(image, path);
}

void gfxSetWindowPlace(int left, int top)
{
    WindowThread& w = windowThread();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.left = left;
    w.top = top;
}
