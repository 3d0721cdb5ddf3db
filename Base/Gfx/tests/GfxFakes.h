// Stand-ins for what the GUI process hands to the drawing layer, recording
// what the layer and its window pass on, and a reader of the PNG dumps.
#ifndef GFX_TESTS_GFXFAKES_H
#define GFX_TESTS_GFXFAKES_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxAsserter.h"
#include "Gfx/IGfxKeyMap.h"
#include "Gfx/IMouseActionListener.h"

// One recorded call. The value is 0 as well when the call carried none.
struct Report {
    std::string file;
    long line;
    long value;
};

// Keeps reports in the order they arrive. The mutex guards both lists, so calls may come from
// several threads.
class RecordingAsserter : public IGfxAsserter {
public:
    void report(const char* file, long line) override { add(file, line, 0); }
    void report(const char* file, long line, long value) override { add(file, line, value); }
    void reportFormatted(const char* file, long line, const char* format, ...) override
    {
        // vsnprintf cuts longer texts to 299 characters and the terminating zero.
        char text[300];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        // add() takes the mutex itself, so it has to run before the lock below; locking a
        // std::mutex twice in one thread is undefined and usually hangs.
        add(file, line, 0);
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(text);
    }
    // Swapping hands over the reports and empties the list in one locked step, so the next call
    // returns only newer ones. The formatted messages stay.
    std::vector<Report> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Report> out;
        out.swap(reports);
        return out;
    }
    std::mutex mutex;
    std::vector<Report> reports;
    std::vector<std::string> messages;

private:
    void add(const char* file, long line, long value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back(Report{file, line, value});
    }
};

// Records keys as "down 65", "up 65" and characters as "char 97".
class RecordingKeyMap : public IGfxKeyMap {
public:
    void key(int code, bool up) override { add((up ? "up " : "down ") + std::to_string(code)); }
    void character(int code) override { add("char " + std::to_string(code)); }
    // The second argument is dropped; the different word shows which overload was called.
    void character(int code, int) override { add("charstate " + std::to_string(code)); }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

private:
    void add(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(text);
    }
    std::mutex mutex;
    std::vector<std::string> events;
};

// Menu captures and custom mail share one list, which keeps their order relative to each other.
// Paint requests are only counted.
class RecordingGuiProcess : public GuiProcessBase {
public:
    // -1 stands for a menu capture among the commands.
    void captureMenus() override { add(-1); }
    void requestPaint() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++paints;
    }
    void customMail(int command) override { add(command); }
    std::vector<int> takenCommands()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int> out;
        out.swap(commands);
        return out;
    }
    // Reading does not reset the count, unlike takenCommands(), so tests compare it before and
    // after.
    int paintCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return paints;
    }

private:
    void add(int command)
    {
        std::lock_guard<std::mutex> lock(mutex);
        commands.push_back(command);
    }
    std::mutex mutex;
    std::vector<int> commands;
    int paints = 0;
};

struct Action {
    int x, y, action;
    // Lets whole lists of actions be compared with an expected vector.
    bool operator==(const Action& o) const { return x == o.x && y == o.y && action == o.action; }
};

class RecordingListener : public IMouseActionListener {
public:
    void onMouseAction(int x, int y, int action) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        actions.push_back(Action{x, y, action});
    }
    std::vector<Action> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Action> out;
        out.swap(actions);
        return out;
    }

private:
    std::mutex mutex;
    std::vector<Action> actions;
};

// A PNG dump read back: pixels 0x00RRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Rows follow each other without padding: in an image 640 wide, (3, 2) is index 1283. The
    // coordinates must lie inside the image, as nothing checks them.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Returns false if the file can't be opened or decoded, and then leaves the image as it was.
bool readPng(const std::string& path, Image& image);

#endif
