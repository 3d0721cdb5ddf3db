// Test helpers for the simulated nets: the simulated bus in a namespace of
// this test program, unique net names, a raw connection that plays App on a
// net, and recorders of console output.
#ifndef HELVIKBASE_TESTS_BUSTESTSUPPORT_H
#define HELVIKBASE_TESTS_BUSTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>



#include "Hw/DDCanNet.h"
#include "Hw/IXYPrinter.h"
#include "Hw/PrintList.h"
#include "ZelBasic/ZelText.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "HelvikTestSupport.h"

namespace helviktest {

// The bus objects of this program live in a namespace of their own,
// removed when the program ends.
class BusSpace {
public:
    static void ensure()
    {
        static BusSpace space;
    }

private:
    BusSpace() : m_space("kalder-hv-" + std::to_string(OSH_getCurrentThreadId()))
    {
        ::setenv("TREVO_NAMESPACE", m_space.c_str(), 1);
    }
    ~BusSpace()
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(m_space + ".", 0) == 0 || name.rfind("sem." + m_space + ".", 0) == 0) {
                std::filesystem::remove(entry.path(), error);
            }
        }
    }

    std::string m_space;
};

struct BusReady {
    BusReady()
    {
        ensureShell();
        BusSpace::ensure();
    }
};

inline std::string uniqueNetName()
{
    static std::atomic<int> serial{0};
    return "HvNet" + std::to_string(++serial);
}

// A second party on a net: a raw connection whose mailbox holds what the
// others send.
class Peer {
public:
    explicit Peer(const std::string& netName) : m_net(netName.c_str(), 9, "", DDCanConfiguration{{3, 9, 4, 3}}) {}

    void send(std::uint32_t id, std::vector<std::uint8_t> bytes = {})
    {
        DDCanFrame frame{};
        frame.id = id;
        frame.length = static_cast<std::uint16_t>(bytes.size());
        for (std::size_t i = 0; i < bytes.size() && i < sizeof frame.data; ++i) {
            frame.data[i] = bytes[i];
        }
        m_net.send(frame);
    }
    bool next(DDCanFrame& frame, std::uint32_t waitMs = 5000)
    {
        return OSH_receiveMailTimeout(m_net.mailbox(), &frame, waitMs);
    }
    std::int32_t waiting() { return OSH_getMailCount(m_net.mailbox()); }

private:
    DDCanNet m_net;
};

// The positioned texts of the console, from its creation on (it stays in
// the print list to the end of the program).
class PositionedTexts : public IXYPrinter {
public:
    static PositionedTexts& instance()
    {
        static PositionedTexts* texts = [] {
            auto* created = new PositionedTexts();
            PrintList::instance()->addPrinter(created);
            return created;
        }();
        return *texts;
    }
    void printAt(int column, int row, const char* text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(std::to_string(column) + "," + std::to_string(row) + ":" + text);
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

// The console lines, from its creation on (it stays in the print list to
// the end of the program).
class PrintedLines : public ZelText {
public:
    static PrintedLines& instance()
    {
        static PrintedLines* lines = [] {
            auto* created = new PrintedLines();
            PrintList::instance()->addText(created);
            return created;
        }();
        return *lines;
    }
    bool writeLine(const ZelString& line, bool newline) override { return writeLine(line.c_str(), newline); }
    bool writeLine(const char* text, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(text != nullptr ? text : "");
        return true;
    }
    bool writeChar(char) override { return true; }
    bool readLine(ZelString&, bool) override { return false; }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
    bool remove() override { return false; }
    using ZelText::readLine;
    using ZelText::writeLine;

    std::vector<std::string> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int count(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const std::string& each : m_lines) {
            n += each.find(line) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace helviktest

#endif
