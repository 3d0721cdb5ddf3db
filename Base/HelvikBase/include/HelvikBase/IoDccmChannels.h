// The channels of the simulated DCCM unit (module type 0), which App
// reaches over a serial line: each input and status channel owns one
// serial message (a type byte and up to 8 data bytes) that it writes to
// the unit's port framed by the byte stuffer (01 ... 17, 10 escaping 01,
// 10, 17 and 2B); a frame that does not fit 32 bytes is not written.
//
// The packets are laid out as Base/iomodules/DccmLayout.h says:
//
//   IoDccmDigitalIn   the digital packet: 18 inputs (those switched on)
//   IoDccmAnalogIn    the analog packet
//   IoDccmStatus      the status packet: E3 F5 05 <link state> 01 00
//   IoDccmDigitalOut  outputs 0 and 1 to the net's digital items of the
//                     output channels, guarded by a watchdog (watchdog time
//                     from the init packet's init value x 10 ms). Output
//                     messages restart the watchdog only while the time is
//                     above 0, so after an init with 0 a running watchdog
//                     expires and the outputs are written off again within
//                     10 ms of every output message
//
// The link state (one per program): 127 at start, 5 after an init
// message, 4 when the output watchdog expired. The unit calls the
// channels with its lock held; the output channel's own task takes the
// same lock.
#ifndef HELVIKBASE_IODCCMCHANNELS_H
#define HELVIKBASE_IODCCMCHANNELS_H

#include <atomic>
#include <cstdint>

#include "Base/iomodules/DccmLayout.h"
#include "Hw/TaskSettings.h"
#include "Hw/ZelMutex.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/task/Task.h"

class IDDSCom;

namespace IoDccmLink {

constexpr std::int32_t kStart = 127;
constexpr std::int32_t kRunning = 5;
constexpr std::int32_t kExpired = 4;

std::int32_t state();
void setState(std::int32_t state);

} // namespace IoDccmLink

// Frames the message (type and data) and writes it to the port.
void sendDccmMessage(IDDSCom* port, std::uint8_t type, const std::uint8_t* data, int count);

// The N inputs of one input packet: their values (an index out of range is
// a failed check and changes nothing) and whether each is switched on. The
// packet is sent on a SYNC trigger once the init message enabled them.
template <int N>
class IoDccmInputs {
public:
    static constexpr int kInputs = N;

    void enableAll();
    void setValue(std::int32_t index, std::int32_t value);

protected:
    // Whether the packet goes out on the trigger.
    bool sendsOn(std::int32_t trigger) const;
    // The value of the input, 0 while it is switched off.
    std::int32_t valueOf(int input) const { return m_on[input] ? m_values[input] : 0; }

private:
    std::int32_t m_values[N] = {};
    bool m_on[N] = {};
    bool m_enabled = false;
};

class IoDccmDigitalIn : public IoDccmInputs<dccm::kDigitalInputs> {
public:
    void sendOnTrigger(IDDSCom* port, std::int32_t trigger) const;
};

class IoDccmAnalogIn : public IoDccmInputs<dccm::kAnalogInputs> {
public:
    void sendOnTrigger(IDDSCom* port, std::int32_t trigger) const;
};

class IoDccmStatus {
public:
    void sendOnTrigger(IDDSCom* port, std::int32_t trigger) const;
};

class IoDccmDigitalOut : public Task {
public:
    static constexpr TaskPriority kPriority = TaskPriority::kIoDccmDigitalOut;
    static constexpr std::int32_t kCheckEveryMs = 10;

    // The lock is the unit's.
    explicit IoDccmDigitalOut(ZelMutex& lock);

    // Keeps the net and starts the channel's held task.
    void start(std::uint16_t net);
    // The init message's data (after the type byte).
    void configure(const std::uint8_t* data);
    // The output message's data.
    void setOutputs(const std::uint8_t* data);
    void run() override;

private:
    void write();

    ZelMutex& m_lock;
    std::uint16_t m_net;
    bool m_outputs[2];
    std::int32_t m_watchdogMs;
    ZelStopWatch m_watchdog;
};

#endif
