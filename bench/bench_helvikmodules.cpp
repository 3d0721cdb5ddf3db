// One simulator cycle of the rig's simulated modules: a peer connection
// plays App on the central net and a boom net, sends one SYNC on each and
// waits until every input frame that SYNC brings has arrived. The modules
// are configured beforehand to send their input frames on SYNC; the
// operator units send theirs from the first NMT frame on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BenchDataBase.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "Hw/DDCanNet.h"
#include "Hw/os_shell.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

// Builds two simulated CAN nets in this process and times how long their modules take to answer a
// SYNC. Rig's constructor starts a net and its module tasks for each BenchNet, attaches a peer to
// the same net name, configures the modules through that peer and runs one calibration cycle.
// BM_SyncCycle then repeats Rig::cycle and compares its frame count with the calibrated one. The
// net lists and the peers are parallel vectors, so one index selects a net in both.
const DDCanConfiguration kBenchNetParameters{{1, 9, 4, 3}};

// The rig's module lists: the central net and boom net 1.
struct BenchNet {
    // Passed to canInit, Net and the node lookup. send() takes the position in m_nets instead,
    // which here has the same values.
    std::uint16_t number;
    const char* name;
    std::vector<HwUnitNo> ioT2s;
    std::vector<HwUnitNo> decoderT2s;
    std::vector<HwUnitNo> decoderT3s;
    std::vector<HwUnitNo> resolvers;
    std::vector<HwUnitNo> mus;    // operator units of type 13
    std::vector<HwUnitNo> muT2s;  // operator units of type 22
};

// An empty vector gives an empty list, not null, so NetUnits gets a list for each module kind.
ZelList<HwUnitNo>* listOf(const std::vector<HwUnitNo>& units)
{
    auto* list = new ZelList<HwUnitNo>();
    for (HwUnitNo unit : units) {
        list->addTail(unit);
    }
    return list;
}

class Rig {
public:
    Rig()
    {
        ::setenv("TREVO_NAMESPACE", ("kalder-bench-" + std::to_string(::getpid())).c_str(), 1);
        OSH_setQuiet(true);
        OSH_init("BenchHelvikModules", false);
        m_info = new HelvikModuleInfo(m_unit, "");
        createMuItems();
        new BenchDataBase();
        // Operator unit 0 of each type is an MU3, unit 1 a SafeMu.
        MuTypeTable::instance().set(0, VoMu3Type, 0, false);
        MuTypeTable::instance().set(1, VoSafeMuType, 0, false);
        m_table = new CanNetTable();
        for (BenchNet& net : m_nets) {
            canInit(net.name, net.number, "", kBenchNetParameters);
            OSH_resumeTask(m_table->find(net.number)->getTaskIndex());
            // Pushed in the order of m_nets, because send() picks the peer by that index. Frames
            // from the modules on this net arrive in the peer's mailbox.
            m_peers.push_back(new DDCanNet(net.name, 9, "", DDCanConfiguration{{3, 9, 4, 3}}));
            NetUnits units;
            units.unitsIoT2 = listOf(net.ioT2s);
            units.unitsDecT2 = listOf(net.decoderT2s);
            units.unitsDecT3 = listOf(net.decoderT3s);
            units.unitsResolver = listOf(net.resolvers);
            units.unitsMu = listOf(net.mus);
            units.unitsMuT2 = listOf(net.muT2s);
            Net* created = new Net(nullptr, net.number, units);
            Nets::instance()->setNet(net.number, created);
            OSH_resumeTask(created->getTaskIndex());
            for (HwUnitNo unit : net.ioT2s) {
                OSH_resumeTask(created->get<IoT2>(unit).getTaskIndex());
            }
            for (HwUnitNo unit : net.decoderT2s) {
                OSH_resumeTask(created->get<DecoderT2>(unit).getTaskIndex());
            }
            for (HwUnitNo unit : net.decoderT3s) {
                OSH_resumeTask(created->get<DecoderT3>(unit).getTaskIndex());
            }
            for (HwUnitNo unit : net.resolvers) {
                OSH_resumeTask(created->get<Resolver>(unit).getTaskIndex());
            }
            resumeOperatorUnits(*created, OperatorUnit::kTypeCode, net.mus);
            resumeOperatorUnits(*created, OperatorUnit::kT2TypeCode, net.muT2s);
        }
        // Gives the resumed tasks time to run before the configuration frames are sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        configure();
        for (std::size_t at = 0; at < m_nets.size(); ++at) {
            // In CANopen, id 0 is the NMT command: 1 starts nodes and node 0 addresses all of
            // them.
            send(at, 0x000, {1, 0});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Frames left from start-up would otherwise be counted in the calibration below and raise
        // the expected number.
        drain();
        // m_expected is still 0 here, so this call runs for the full 500 ms and counts what
        // arrives. Later cycles may stop as soon as they reach that count.
        m_expected = cycle(std::chrono::milliseconds(500));
    }

    // Frames of one cycle (heartbeats left out); the wait ends at the
    // expected count or after the limit.
    int cycle(std::chrono::milliseconds limit)
    {
        for (std::size_t at = 0; at < m_nets.size(); ++at) {
            send(at, 0x080, {});
        }
        const auto end = std::chrono::steady_clock::now() + limit;
        int frames = 0;
        DDCanFrame frame{};
        // The count is checked only after a pass over both peers, so a pass that empties full
        // mailboxes can return more than m_expected.
        while ((m_expected == 0 || frames < m_expected) && std::chrono::steady_clock::now() < end) {
            for (DDCanNet* peer : m_peers) {
                while (OSH_receiveMailTimeout(peer->mailbox(), &frame, 0)) {
                    // CANopen heartbeats use 0x700 + node: 0x701 adds 0, while 0x181 adds 1.
                    frames += frame.id >= 0x700 ? 0 : 1;
                }
            }
            // Avoids spinning on the empty mailboxes, at the price of noticing the last frame up
            // to about 200 microseconds late.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return frames;
    }
    int expected() const { return m_expected; }

private:
    static void resumeOperatorUnits(const Net& net, std::int32_t typeCode, const std::vector<HwUnitNo>& units)
    {
        // Unit numbers repeat across types (the central net has a unit 0 of both), so the lookup
        // needs the type code as well. A unit that is not found is skipped.
        for (HwUnitNo unit : units) {
            OperatorUnit* module = nullptr;
            if (net.findMu(typeCode, unit, module)) {
                OSH_resumeTask(module->getTaskIndex());
            }
        }
    }
    void send(std::size_t net, std::uint32_t id, std::vector<std::uint8_t> bytes)
    {
        DDCanFrame frame{};
        frame.id = id;
        frame.length = static_cast<std::uint16_t>(bytes.size());
        // The bytes must fit the frame's data; the longest messages sent here have 8. Bytes past
        // the length stay zero.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            frame.data[i] = bytes[i];
        }
        m_peers[net]->send(frame);
    }
    void drain()
    {
        DDCanFrame frame{};
        for (DDCanNet* peer : m_peers) {
            // Unlike the zero timeout in cycle(), this one waits for stragglers and leaves a peer
            // only once a whole timeout passes without a frame.
            while (OSH_receiveMailTimeout(peer->mailbox(), &frame, 50)) {
            }
        }
    }
    // Every input group on SYNC.
    void configure()
    {
        // Each message goes to 0x500 + node, so node 5 would listen on 0x505. The node comes from
        // the module type (12, 11 or 21), the unit and the net number, since units 0 to 3 of type
        // 12 exist on both nets. Resolvers and operator units get no message here.
        for (std::size_t at = 0; at < m_nets.size(); ++at) {
            const BenchNet& net = m_nets[at];
            for (HwUnitNo unit : net.ioT2s) {
                const std::uint32_t node =
                    static_cast<std::uint32_t>(getModuleNodeNumber(getModuleInfo()->getModuleNumberOf(12, unit), net.number));
                send(at, 0x500 + node, {0, 0xFF, 0x0F, 0x33, 0, 0, 0, 0});
                send(at, 0x500 + node, {1, 0xDD, 0xDD, 0, 0, 0});
                send(at, 0x500 + node, {3, 0, 0, 0, 0, 100, 0x2A, 0});
            }
            for (HwUnitNo unit : net.decoderT2s) {
                const std::uint32_t node =
                    static_cast<std::uint32_t>(getModuleNodeNumber(getModuleInfo()->getModuleNumberOf(11, unit), net.number));
                send(at, 0x500 + node, {0, 0xFF, 0x03});
                send(at, 0x500 + node, {1, 0x11, 0x11, 0x22, 0x22, 0x44, 0x44});
                send(at, 0x500 + node, {2, 2, 0});
                send(at, 0x500 + node, {7, 0xAA, 0x02});
            }
            for (HwUnitNo unit : net.decoderT3s) {
                const std::uint32_t node =
                    static_cast<std::uint32_t>(getModuleNodeNumber(getModuleInfo()->getModuleNumberOf(21, unit), net.number));
                send(at, 0x500 + node, {0, 0xFF, 0xFF, 0xFF});
                send(at, 0x500 + node, {1, 0x55, 0x55, 0x55, 0x55, 0x55, 0x0A});
                send(at, 0x500 + node, {3, 1});
                send(at, 0x500 + node, {7, 0xAA});
            }
        }
    }

    UnitNumber m_unit{0};
    HelvikModuleInfo* m_info = nullptr;
    CanNetTable* m_table = nullptr;
    // Twelve modules on the central net, five on the boom net. Changing a list changes the
    // calibrated frame count, and with it the work measured per cycle.
    std::vector<BenchNet> m_nets{{0, "MAIN/0", {0, 1, 2, 3}, {0, 1, 2, 3}, {0}, {}, {0}, {0, 1}},
                                 {1, "BOOM/0", {0, 1, 2, 3}, {}, {}, {0}, {}, {}}};
    std::vector<DDCanNet*> m_peers;
    // 0 means not calibrated yet and makes cycle() wait out its limit.
    int m_expected = 0;
};

Rig& rig()
{
    // Built on the first call and kept by pointer, so no destructor runs at exit while the module
    // tasks are still active.
    static Rig* const instance = new Rig();
    return *instance;
}

void BM_SyncCycle(benchmark::State& state)
{
    // Fetched before the loop, which keeps the start-up sleeps and the calibration out of the
    // timing.
    Rig& simulated = rig();
    int missing = 0;
    for (auto _ : state) {
        const int frames = simulated.cycle(std::chrono::milliseconds(200));
        // A running total: 2 frames short in one cycle adds 2. Frames that arrive after the limit
        // can be counted by the next cycle, which then lowers the total.
        missing += simulated.expected() - frames;
        // Let the modules finish their pauses before the next SYNC.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        state.ResumeTiming();
    }
    state.counters["frames"] = simulated.expected();
    state.counters["missing"] = missing;
}

// Real time, because the benchmark thread mostly sleeps while the module tasks work. The 50
// iterations also spend about 2 s in untimed pauses (50 × 40 ms).
BENCHMARK(BM_SyncCycle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace
