// Test helpers of the CAN service: the simulated bus in a namespace of this
// test program, unique net names, a module information with CAN nodes, a
// raw connection to a net (a second party on the bus), a logger that keeps
// what a net hands it, the start of a net's task and a mail with its bytes.
#ifndef ZELGENERAL_TESTS_CAN_CANTESTSUPPORT_H
#define ZELGENERAL_TESTS_CAN_CANTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/TestSpaces.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/can/ICanLogger.h"
#include "ZelGeneralTest/FrameBytes.h"
#include "process/ProcessTestSupport.h"

namespace cantest {

// A mail of the net with the function code, broadcast flag and module, and
// with the bytes.
inline CanMail mailOf(std::uint16_t net, std::uint16_t code, bool broadcast, std::int32_t module,
                      const std::vector<std::uint8_t>& bytes = {})
{
    return frametest::withBytes(CanMail(CanMailHeader(net, code, broadcast, module)), bytes);
}

// The bus objects of this program live in a namespace of their own, removed
// when the program ends. A child that ends without static destructors (a
// death test) is given its namespace by the parent in kChildSpaceVariable,
// and the parent removes it.
class BusSpace {
public:
    static constexpr const char* kChildSpaceVariable = "KALDER_TEST_CHILD_BUS_SPACE";

    static void ensure()
    {
        static BusSpace space;
    }

private:
    BusSpace() : m_space(chooseSpace())
    {
        hwtest::noteTestSpace(m_space);
        ::setenv("TREVO_NAMESPACE", m_space.c_str(), 1);
    }
    ~BusSpace() { hwtest::removeSpaceObjects(m_space); }

    static std::string chooseSpace()
    {
        const char* given = std::getenv(kChildSpaceVariable);
        if (given != nullptr && *given != '\0') {
            return given;
        }
        return "kalder-zg-" + std::to_string(OSH_getCurrentThreadId());
    }

    std::string m_space;
};

// Held by the parent of a death test: the child's bus namespace, chosen
// here and removed when the child has ended. The child runs the test again
// from its start and keeps the namespace it inherited.
class ChildBusSpace {
public:
    ChildBusSpace() : m_space(inheritedOrNew())
    {
        ::setenv(BusSpace::kChildSpaceVariable, m_space.c_str(), 1);
    }
    ~ChildBusSpace()
    {
        ::unsetenv(BusSpace::kChildSpaceVariable);
        hwtest::removeSpaceObjects(m_space);
    }
    ChildBusSpace(const ChildBusSpace&) = delete;
    ChildBusSpace& operator=(const ChildBusSpace&) = delete;

private:
    static std::string inheritedOrNew()
    {
        const char* given = std::getenv(BusSpace::kChildSpaceVariable);
        if (given != nullptr && *given != '\0') {
            return given;
        }
        return "kalder-zg-child-" + std::to_string(OSH_getCurrentThreadId());
    }

    std::string m_space;
};

// The OS shell and the bus namespace made ready: as a fixture's first member,
// before the members after it are made; as a test's first local, before the
// objects after it.
struct Ready {
    Ready()
    {
        proctest::ensureShell();
        BusSpace::ensure();
    }
};

// A net name not used before in this program (at most 19 characters).
inline std::string uniqueNetName()
{
    static std::atomic<int> serial{0};
    return "ZgNet" + std::to_string(++serial);
}

// Module 10 is this program's module (type 1, index 0). Both nets have the
// given name, so that the Cans of net 0 and net 1 see each other's frames.
class CanModuleInfo : public zel::DefaultModuleInfo {
public:
    explicit CanModuleInfo(const std::string& netName, const std::string& ownText = "CanTests")
        : m_netName(netName), m_ownText(ownText)
    {
        ModuleInfoProvider::instance()->setModuleInfo(this);
    }
    ~CanModuleInfo() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    CanModuleInfo(const CanModuleInfo&) = delete;
    CanModuleInfo& operator=(const CanModuleInfo&) = delete;

    // Before the Cans are made: they take their module maps at construction.
    void addNode(std::int32_t net, std::int32_t module, std::int32_t node) { m_nodes[net][module] = node; }

    std::int32_t getModuleType() const override { return 1; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleNumber() const override { return 10; }
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t module) const override
    {
        const auto nodes = m_nodes.find(net);
        if (nodes == m_nodes.end() || nodes->second.count(module) == 0) {
            return 0;
        }
        return nodes->second.at(module);
    }
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override
    {
        const auto nodes = m_nodes.find(net);
        if (nodes == m_nodes.end()) {
            return false;
        }
        map.reserve(static_cast<long>(nodes->second.size()));
        for (const auto& entry : nodes->second) {
            map.insert(entry.first, entry.second);
        }
        return !nodes->second.empty();
    }
    ZelString getMainNetName() const override { return m_netName.c_str(); }
    ZelString getCurrentNetName() const override { return m_netName.c_str(); }
    ZelString getOwnText() const override { return m_ownText.c_str(); }

private:
    std::string m_netName;
    std::string m_ownText;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> m_nodes;
};

// A second party on a net: a raw driver connection whose mailbox holds what
// the others send (net number 9 names its mailbox).
class Peer {
public:
    explicit Peer(const std::string& netName) : m_net(netName.c_str(), 9, "", DDCanConfiguration{{3, 9, 4, 3}}) {}

    void send(std::uint32_t id, std::vector<std::uint8_t> bytes = {})
    {
        m_net.send(frametest::frameOf<DDCanFrame>(id, bytes));
    }
    // The next frame within the wait; false when none came.
    bool next(DDCanFrame& frame, std::uint32_t waitMs = 5000)
    {
        return OSH_receiveMailTimeout(m_net.mailbox(), &frame, waitMs);
    }
    std::int32_t waiting() { return OSH_getMailCount(m_net.mailbox()); }

private:
    DDCanNet m_net;
};

// The records a net hands to its logger, as "<status> <identifier> <time>".
class RecordingLogger : public zel::can::ICanLogger {
public:
    void clear() override {}
    bool writeTo(ZelText&) override { return false; }
    void logFrame(const zel::can::DDCanMailWithTime& frame) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_records.push_back(std::to_string(frame.getStatus()) + " " + std::to_string(frame.id) + " " +
                            std::to_string(frame.getTime()));
    }
    void dump() override {}
    std::vector<std::string> records()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_records;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_records;
};

// Lets the net's task run (the program starts it with all other tasks).
inline void startTask(std::uint16_t net)
{
    OSH_resumeTask(CanNetTable::installed()->find(net)->getTaskIndex());
}

} // namespace cantest

#endif
