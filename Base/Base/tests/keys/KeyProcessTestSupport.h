// Test helpers of the decoder key processes: a module information that
// numbers the key modules as the hardware module table does and gives them
// CAN nodes, a key map that records the keys it is handed, the key
// modules' panels, and a manual clock shared by the timer scheduler and the
// stop watches, with the scheduler stepped by the test, and a recorder of
// failed checks.
#ifndef BASE_TESTS_KEYS_KEYPROCESSTESTSUPPORT_H
#define BASE_TESTS_KEYS_KEYPROCESSTESTSUPPORT_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "Base/keyled/IKeyMapBase.h"
#include "Hw/OsShell.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/OpPanelMap.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/CanTestSupport.h"
#include "can/PanelSupport.h"

namespace keytest {

// DecT2 n: module 160 + n, node 0x20 + n; DecT3 n: 190 + n, node 0x30 + n;
// MU: 90, node 0x40; MU T2 n: 91 + n, node 0x41 + n; on both nets. Display
// n + 1 is module 10 + n.
class KeyModuleInfo : public cantest::CanModuleInfo {
public:
    explicit KeyModuleInfo(const std::string& netName) : cantest::CanModuleInfo(netName, "KeyTests")
    {
        for (std::int32_t net = 0; net < 2; ++net) {
            for (std::int32_t n = 0; n < 8; ++n) {
                addNode(net, 160 + n, 0x20 + n);
                addNode(net, 190 + n, 0x30 + n);
            }
            addNode(net, 90, 0x40);
            addNode(net, 91, 0x41);
            addNode(net, 92, 0x42);
        }
    }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        switch (type) {
        case 11:
            return 160 + index;
        case 21:
            return 190 + index;
        case 13:
            return 90 + index;
        case 22:
            return 91 + index;
        default:
            return -1;
        }
    }
    std::int32_t getModuleIndexOf(std::int32_t number) const override
    {
        if (number >= 160 && number < 168) {
            return number - 160;
        }
        if (number >= 190 && number < 198) {
            return number - 190;
        }
        if (number >= 91 && number < 93) {
            return number - 91;
        }
        if (number >= 10 && number < 14) {
            return number - 10;
        }
        return number == 90 ? 0 : -1;
    }
};

typedef std::tuple<std::string, std::int32_t, bool, std::int32_t> KeyReport;

// Records every key as (operation, key number, released, panel). The MU
// shift key is key bit 15 (code -24) unless the test says otherwise.
class RecordingKeyMap : public IKeyMapBase {
public:
    std::atomic<std::int32_t> shiftBit{15};

    bool muKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t) override
    {
        if (number != -24 || shiftBit.load() < 0) {
            return false;
        }
        code = shiftBit.load();
        return true;
    }
    std::int32_t muKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override
    {
        return record("mu", code, state, panel);
    }
    bool findMuKeyCode(std::int32_t, std::int32_t&, std::int32_t) override { return false; }
    std::int32_t keyboardKeyDown(std::int32_t) override { return 0; }
    std::int32_t keyboardKeyEvent(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t virtualKeyEvent(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t appKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override
    {
        return record("app", code, state, panel);
    }
    bool findPanelKeyCode(std::int32_t, std::int32_t&, std::int32_t) override { return false; }
    bool ledKeyNumberOf(std::int32_t, std::int32_t&, std::int32_t) override { return false; }
    std::int32_t keyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override
    {
        return record("key", code, state, panel);
    }
    bool searchPanelKeyCode(std::int32_t, std::int32_t&, std::int32_t) override { return false; }
    bool panelKeyCodeOf(std::int32_t, std::int32_t&, std::int32_t) override { return false; }
    std::int32_t virtualKeyPress(std::int32_t code) override { return code; }
    bool isLongPressKey(std::int32_t, std::int32_t, std::int32_t) override { return false; }
    void longPressStarted(std::int32_t, std::int32_t) override {}
    void longPressEnded(std::int32_t, std::int32_t) override {}

    // Waits (at most 5 s) for count reports and takes them all; the caller
    // compares, so a missing or extra report shows.
    std::vector<KeyReport> take(std::size_t count, std::uint32_t waitMs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return m_reports.size() >= count; });
        std::vector<KeyReport> out;
        out.swap(m_reports);
        return out;
    }

private:
    std::int32_t record(const char* what, std::int32_t code, std::int32_t state, std::int32_t panel)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.emplace_back(what, code, state != 0, panel);
        m_changed.notify_all();
        return 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<KeyReport> m_reports;
};

// Panel 0: DecT2 160 (keys 0..) and 161 (1000..); panel 1: DecT3 190;
// panel 2: the MU 90 (type 2); panel 4: DecT2 160 and DecT3 190 of the own
// boom (6000.. and 7000..). The one map of the test program.
class KeyPanels : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 3);
        reservePanels(1, 1);
        addPanel(0, enabledPanel(OpPanel::kDecT2Panel, {{160, 0, 0}, {161, 1000, 0}}));
        addPanel(1, enabledPanel(OpPanel::kDecT3Panel, {{190, 0, 2}}));
        addPanel(2, enabledPanel(OpPanel::kMuPanel, {{90, 0, 0}}));
        addPanel(4, enabledPanel(OpPanel::kDecT2Panel, {{160, 6000, 0}, {190, 7000, 2}}));
    }
};

inline void ensurePanels()
{
    static KeyPanels* const panels = [] {
        KeyPanels* map = new KeyPanels();
        map->initialise();
        return map;
    }();
    (void)panels;
}

// A scheduler on the manual clock, stepped by the test thread alone; its
// timer mails go through the program's mail server. The processes of every
// test keep their timers on it, so there is one for the test program.
class ManualScheduler {
public:
    static ManualScheduler& instance()
    {
        static ManualScheduler* const scheduler = new ManualScheduler();
        return *scheduler;
    }

    zel::thread::TimerScheduler& scheduler() { return m_scheduler; }
    std::uint32_t now() const { return m_clock.now(); }
    // Applies the requests posted so far and mails the timers due now.
    void settle()
    {
        for (int i = 0; i < 64; ++i) {
            m_scheduler.step(0);
        }
    }
    // Requests applied at the present time, then the time moves on and the
    // timers due by then expire.
    void advance(std::uint32_t milliseconds)
    {
        settle();
        m_clock.advance(milliseconds);
        settle();
    }

private:
    ManualScheduler() : m_scheduler(m_clock, m_sender) {}

    ManualTicks m_clock{1000};
    zel::thread::MailServerTimerMailSender m_sender;
    zel::thread::TimerScheduler m_scheduler;
};

// The test's time in milliseconds, for the stop watches.
inline std::uint32_t keyTicks() { return ManualScheduler::instance().now(); }

// The failed checks of every thread, counted by source.
class KeyChecks : public AssertSenderBase {
public:
    KeyChecks() { DebugInfo::setAssertSender(this); }
    ~KeyChecks() override { DebugInfo::setAssertSender(nullptr); }
    KeyChecks(const KeyChecks&) = delete;
    KeyChecks& operator=(const KeyChecks&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(std::string(file) + "@" + std::to_string(line));
    }
    std::size_t count(const std::string& part) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::size_t n = 0;
        for (const std::string& text : m_texts) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::string joined() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string all;
        for (const std::string& text : m_texts) {
            all += text + " ";
        }
        return all;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

} // namespace keytest

#endif
