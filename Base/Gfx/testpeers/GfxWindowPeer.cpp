// gfx_window_peer: the window under a real X server, for the test that
// drives it from outside with xdotool and takes screenshots with import.
//
// It starts the drawing layer with the title "IO Simulator" and stands for
// the GUI process: a paint request redraws a test page (frames, texts,
// bitmaps, palette colours) into the back buffer and copies it to the
// screen; a display command of the window popup is carried out on the same
// thread. What reaches it is printed, one line each:
//
//     ready                      the first page is on the screen
//     mouse <x> <y> <action>     a pointer action
//     key <code> <down|up>       a key
//     char <code>                a character
//     command <id>               a popup command
//     painted <n>                the n-th page is on the screen
//
// Commands on standard input: "dump <path>" writes the screen surface as a
// PNG and answers "dumped"; "quit" ends the program.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "Gfx/Gfx.h"
#include "Gfx/GfxInput.h"
#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/MouseActionListenerList.h"
#include "GfxTest/WindowPeer.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace {

using gfxtest::PrintingKeyMap;
using gfxtest::say;
using gfxtest::serveWindowCommands;

class PrintingAsserter : public IGfxAsserter {
public:
    void report(const char* file, long line) override { say("assert %s %ld", file, line); }
    void report(const char* file, long line, long value) override { say("assert %s %ld %ld", file, line, value); }
    void reportFormatted(const char* file, long line, const char*, ...) override { say("assert %s %ld", file, line); }
};

const unsigned char kChecker[] = {16, 0, 8, 0, 0, 0, 2, 0, 1, 0, 1, 0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
                                  0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};

// Paints on its own thread, as the GUI process does.
class Painter : public GuiProcessBase, public IMouseActionListener {
public:
    Painter() : m_thread([this] { loop(); }) {}
    ~Painter() override
    {
        post(-2);
        m_thread.join();
    }
    void captureMenus() override { say("capture"); }
    void requestPaint() override { post(0); }
    void customMail(int command) override
    {
        say("command %d", command);
        post(command);
    }
    void onMouseAction(int x, int y, int action) override { say("mouse %d %d %d", x, y, action); }

private:
    void post(int request)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        m_changed.notify_one();
    }
    void loop()
    {
        for (;;) {
            int request = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_requests.empty(); });
                request = m_requests.front();
                m_requests.pop_front();
            }
            if (request == -2) {
                return;
            }
            if (request > 0) {
                gfxRunDisplayCommand(request);
            } else {
                paint();
            }
        }
    }
    void paint()
    {
        gfxSelectTarget(1);
        gfxPaintBackground(1);
        for (int i = 0; i < 8; ++i) {
            setFillColor(i + 4);
            fillRectangle(20 + i * 70, 300, 60, 40);
        }
        gfxSelectPen(0, true);
        gfxFrameRect(20, 20, 600, 250);
        gfxSetTextColors(2, 1);
        const char* texts[] = {"IO Simulator", "Kalder raise-boring rig", "0123456789 \xC5\xC4\xD6"};
        for (int font = 0; font < 3; ++font) {
            selectFont(font + 3);
            drawText(texts[font], static_cast<int>(std::string(texts[font]).size()), 40, 40 + font * 60, false);
        }
        gfxSetTextColors(6, 15);
        gfxDrawBitmap(7001, 40, 380);
        gfxDrawBitmapTransparent(7001, 80, 380);
        setFillColor(8);
        gfxFillEllipse(400, 360, 80, 60);
        gfxCopyToScreen(0, 0, 640, 480);
        gfxSelectTarget(0);
        ++m_painted;
        if (m_painted == 1) {
            say("ready");
        }
        say("painted %d", m_painted);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<int> m_requests;
    int m_painted = 0;
    std::thread m_thread;
};

}  // namespace

int main(int argc, char** argv)
{
    CommandLineArgumentAccessor::store(argc, argv);
    registerBitmap(kChecker, 7001, "BMP_TEST_CHECKER", sizeof kChecker, 16, 8);
    static PrintingAsserter asserter;
    static PrintingKeyMap keyMap;
    static Painter painter;
    MouseActionListenerList::instance().add(&painter);
    gfxInit(&asserter, &keyMap, &painter, "IO Simulator", 640, 480, false, "");
    if (!gfxIsReady()) {
        say("failed");
        return 1;
    }
    gfxSetMouseMoveReporting(true);
    say(gfxIsHeadless() ? "headless" : "window");
    painter.requestPaint();
    serveWindowCommands();
    MouseActionListenerList::instance().remove(&painter);
    return 0;
}
