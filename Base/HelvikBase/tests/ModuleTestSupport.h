// Test helpers of the simulated modules: the central net (net 0) opened on
// the simulated bus of this test program, a raw peer that plays App, the
// module clock on a manual tick count, and frame helpers.
#ifndef HELVIKBASE_TESTS_MODULETESTSUPPORT_H
#define HELVIKBASE_TESTS_MODULETESTSUPPORT_H

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace helviktest {

inline std::atomic<std::uint32_t>& moduleTicks()
{
    static std::atomic<std::uint32_t> ticks{5000};
    return ticks;
}

inline std::uint32_t readModuleTicks()
{
    return moduleTicks().load();
}

inline void advanceModuleClock(std::uint32_t milliseconds)
{
    moduleTicks() += milliseconds;
}

// A frame as "id: b0 b1 ..." in hex, for readable comparisons.
inline std::string frameText(const DDCanFrame& frame)
{
    std::ostringstream out;
    out << std::hex << std::uppercase << frame.id << ":";
    for (int i = 0; i < frame.length && i < 8; ++i) {
        out << " " << (frame.data[i] < 16 ? "0" : "") << static_cast<int>(frame.data[i]);
    }
    return out.str();
}

// A raw node of the net that counts the NMT frames its net hands it: the
// net takes SYNC frames from the first NMT on, before it calls onNmt.
class NmtProbe : public CustomIO {
public:
    explicit NmtProbe(std::uint16_t net) : CustomIO(net, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Probe", "P")
    {
    }
    void onNmt(const CanMail&) override { ++nmts; }
    std::atomic<int> nmts{0};
};

// A new net of the number with unit 0 of one module family (the net makes
// its modules from a copy of the list).
inline Net* netWithUnitZero(const ZelList<HwUnitNo>* NetUnits::*family, std::uint16_t number = 0,
                            zel::events::IEventDispatcher* dispatcher = nullptr)
{
    ZelList<HwUnitNo> unitZero;
    unitZero.addTail(0);
    NetUnits units;
    units.*family = &unitZero;
    return new Net(dispatcher, number, units);
}

// Places simulated items, made before the database started, on the net:
// each in its table of inputs or outputs, in the order given.
inline void placeItem(Net& net, SimulatedAinItem* item) { net.getInputs().addAnalogInput(item); }
inline void placeItem(Net& net, SimulatedDiginItem* item) { net.getInputs().addDigitalInput(item); }
inline void placeItem(Net& net, SimulatedAoutItem* item) { net.getOutputs().addAnalogOutput(item); }
inline void placeItem(Net& net, SimulatedDigOutItem* item) { net.getOutputs().addDigitalOutput(item); }
template <class... Items>
void placeItems(Net& net, Items*... items)
{
    (placeItem(net, items), ...);
}

// A new object of one test that lives to the end of the process: what the
// tasks of a kept bus reach after the test (the bus itself, an event
// dispatcher of its net).
template <class T>
T& keptForTheProcess()
{
    static std::vector<T*>* const kept = new std::vector<T*>();
    kept->push_back(new T());
    return *kept->back();
}

// Net 0 on the bus with the modules the test gives it; the peer plays App.
class ModuleBus : public OwnNet {
public:
    static constexpr std::uint16_t kNet = 0;

    // A bus for one test that lives to the end of the process: the tasks of
    // its net and modules cannot be stopped and run on after the test, on
    // the bus's table, units and module information.
    static ModuleBus& keptForTheProcess() { return helviktest::keptForTheProcess<ModuleBus>(); }
    ModuleBus(const ModuleBus&) = delete;
    ModuleBus& operator=(const ModuleBus&) = delete;

    // Enters the net in slot 0; its task and the modules' tasks are resumed
    // by run.
    Net& install(Net* net)
    {
        Nets::instance()->setNet(kNet, net);
        m_net = net;
        m_probe = new NmtProbe(kNet);
        return *net;
    }
    // Enters net 0 with unit 0 of the module family.
    Net& installUnitZero(const ZelList<HwUnitNo>* NetUnits::*family,
                         zel::events::IEventDispatcher* dispatcher = nullptr)
    {
        return install(netWithUnitZero(family, kNet, dispatcher));
    }
    // Sends the first NMT frame and waits until the net takes SYNC.
    void firstNmt()
    {
        send(0x00, {1, 0});
        ASSERT_TRUE(eventually([&] { return m_probe->nmts == 1; }));
    }
    void run(std::initializer_list<Task*> modules)
    {
        for (Task* module : modules) {
            OSH_resumeTask(module->getTaskIndex());
        }
        OSH_resumeTask(m_net->getTaskIndex());
    }

    // The next frame as text, "" when none comes within the wait.
    std::string next(std::uint32_t waitMs = 3000)
    {
        DDCanFrame frame{};
        return app.next(frame, waitMs) ? frameText(frame) : std::string();
    }
    // Every frame until none comes for the quiet time (the first may take
    // longer on a loaded machine).
    std::vector<std::string> drain(std::uint32_t quietMs = 300, std::uint32_t firstMs = 800)
    {
        std::vector<std::string> frames;
        for (std::string frame = next(firstMs); !frame.empty(); frame = next(quietMs)) {
            frames.push_back(frame);
        }
        return frames;
    }
    // The count frames a step brings, each within next's wait, and every
    // further one until none comes for the quiet time.
    std::vector<std::string> frames(std::size_t count, std::uint32_t quietMs = 300)
    {
        std::vector<std::string> taken;
        for (;;) {
            const std::string frame = taken.size() < count ? next() : next(quietMs);
            if (frame.empty()) {
                return taken;
            }
            taken.push_back(frame);
        }
    }
    void send(std::uint32_t id, std::vector<std::uint8_t> bytes = {}) { app.send(id, std::move(bytes)); }
    // Sends the frame until a frame answers it: a module takes messages
    // once its task runs, which a loaded machine may hold up.
    bool answers(std::uint32_t id, const std::vector<std::uint8_t>& bytes)
    {
        return eventually([&] {
            send(id, bytes);
            return !next(50).empty();
        });
    }

    // The next frame of the identifier (others are passed over); false
    // when none comes within the wait.
    bool nextOf(std::uint32_t id, DDCanFrame& frame, std::uint32_t waitMs = 3000)
    {
        while (app.next(frame, waitMs)) {
            if (frame.id == id) {
                return true;
            }
        }
        return false;
    }

    // App's block download of an init record into object (index, 0) of the
    // node's SDO server, without CRC; true when the server took it all.
    bool blockDownload(std::uint32_t node, std::uint16_t index, const std::vector<std::uint8_t>& record)
    {
        const std::uint32_t request = 0x600 + node;
        const std::uint32_t answer = 0x580 + node;
        const std::uint32_t size = static_cast<std::uint32_t>(record.size());
        send(request, {0xC2, static_cast<std::uint8_t>(index & 0xFF), static_cast<std::uint8_t>(index >> 8), 0,
                       static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>((size >> 8) & 0xFF), 0, 0});
        DDCanFrame frame{};
        if (!nextOf(answer, frame) || (frame.data[0] & 0xE0) != 0xA0) {
            return false;
        }
        const std::size_t segments = (record.size() + 6) / 7;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            std::vector<std::uint8_t> bytes(8, 0);
            bytes[0] = static_cast<std::uint8_t>((segment + 1) | (segment + 1 == segments ? 0x80 : 0));
            for (std::size_t at = 0; at < 7 && segment * 7 + at < record.size(); ++at) {
                bytes[1 + at] = record[segment * 7 + at];
            }
            send(request, bytes);
        }
        if (!nextOf(answer, frame) || frame.data[0] != 0xA2) {
            return false;
        }
        const std::size_t last = record.size() - (segments - 1) * 7;
        send(request, {static_cast<std::uint8_t>(0xC1 | ((7 - last) << 2)), 0, 0, 0, 0, 0, 0, 0});
        return nextOf(answer, frame) && frame.data[0] == 0xA1;
    }

    friend ModuleBus& helviktest::keptForTheProcess<ModuleBus>();
    ModuleBus()
    {
        ModuleClock::setTickSource(&readModuleTicks);
        openNet(kNet);
    }

    Net* m_net = nullptr;
    NmtProbe* m_probe = nullptr;
};

} // namespace helviktest

#endif
