// IoDccm: the simulated DCCM unit (module type 0), which App reaches over
// the serial line of the program's port 1 (19200 baud, 8 data bits, 1 stop
// bit), not over CAN: the task "Serial_IoDccm_process" (priority 39) reads
// the line byte by byte (500 ms pauses while nothing comes) into a 64-byte
// buffer and takes each frame 01 ... 17 (10 escaping the byte after it):
//
//   type 1    init: inputs switched on, watchdog time, link state 5
//   type 5    outputs 0 and 1 from data[0] bits 0 and 1
//   type 128  poll: with link state 5 the digital inputs, the analog inputs
//             and the status; with 4 the status only; else nothing
//
// A frame without a leading 01 is dropped (a failed check), a payload
// above 9 bytes silently; a buffer that fills without a frame end is
// emptied and reading starts over. The program has one DCCM unit; it is in
// no name map and gets no NMT or SYNC frames. The setters run on the
// database change dispatcher's thread and take the lock "IoDccm".
#ifndef HELVIKBASE_IODCCM_H
#define HELVIKBASE_IODCCM_H

#include <cstdint>

#include "Base/iomodules/DccmLayout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/IoDccmChannels.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "Hw/TaskSettings.h"
#include "Hw/ZelMutex.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/task/Task.h"

class IDDSCom;
class Net;
class SimulatedAinItem;
class SimulatedDiginItem;

class IoDccm : public Task {
public:
    static constexpr std::int32_t kTypeCode = dccm::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kIoDccm;
    static constexpr int kBufferSize = 64;
    static constexpr std::int32_t kPortCheck = 1;
    static constexpr std::uint32_t kIdleMs = 500;

    IoDccm();

    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoIoDccmDigitalInPNP, "VoIoDccmDigitalInPNP", ChannelTypeName::kDigitalInput, "IoDccmDigitalInPNP"},
        {VoIoDccmDigitalInNPN, "VoIoDccmDigitalInNPN", ChannelTypeName::kDigitalInput, "IoDccmDigitalInNPN"},
        {VoIoDccmAnalogIn, "VoIoDccmAnalogIn", ChannelTypeName::kAnalogInput, "IoDccmAnalogIn"},
        {VoIoDccmDigitalOut, "VoIoDccmDigitalOut", ChannelTypeName::kDigitalOutput, "IoDccmDigitalOut"},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);
    void run() override;
    // The output channel's held task.
    std::int32_t getOutputTaskIndex() const { return m_digitalOut.getTaskIndex(); }
    bool isStarted() const { return m_port != nullptr; }

    void setDigitalInput(std::int32_t bit, std::int32_t value);
    void setAnalogInput(std::int32_t index, std::int32_t value);

private:
    void take(std::uint8_t byte);
    void handle(const std::uint8_t* message, std::int32_t length);

    ZelMutex m_lock;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    IoDccmDigitalIn m_digitalIn;
    IoDccmAnalogIn m_analogIn;
    IoDccmStatus m_status;
    IoDccmDigitalOut m_digitalOut;
    IDDSCom* m_port;
    std::uint8_t m_buffer[kBufferSize];
    int m_length;
};

// What the simulator asks of the type (SimulatedModuleHooks.h).
template <>
struct SimulatedModuleHooksOf<IoDccm> {
    static constexpr SimulatedModuleHooks<IoDccm> kHooks = {
        simhooks::InputsByConnector::none(),
        simhooks::AnalogInput(&IoDccm::takeAnalogInput),
        simhooks::DigitalInput(&IoDccm::takeDigitalInput),
        simhooks::SerialSend::none(),
        simhooks::SerialChannels::none(),
        simhooks::StatusByte<IoDccm>::none(),
        simhooks::DiagnosticBits::none(),
        simhooks::ChannelIndex::none(),
        simhooks::ConsoleCommands::none(),
        simhooks::OpPanel::none(),
        simhooks::FunctionBlocks::none(),
        simhooks::OwnNet::none(),
        simhooks::VersionConfig::none(),
    };
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 4 of the net's order; the net's NMT and SYNC frames do not reach them.
template <>
struct NetModuleTypeOf<IO_MODULE_IODCCM> {
    typedef NetModuleType<IoDccm, &NetUnits::unitsDccm, 4, NetFrames::kNone> Type;
};

#endif
