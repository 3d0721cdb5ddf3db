#include "HelvikBase/IoDccmChannels.h"

#include <mutex>

#include "Base/iomodules/DccmLayout.h"
#include "Base/iomodules/FrameBits.h"
#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/Outputs.h"
#include "Hw/IDDSCom.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelByteStuffer.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

const char kIoDccmChannelsSource[] = "HelvikBase/Source/IoDccmChannels";
constexpr std::int32_t kDccmFrameRoom = 32;
constexpr std::int32_t kDccmSyncTrigger = 2;
constexpr std::int32_t kDccmStartWatchdogMs = 1000;
constexpr StackSize kDccmOutStack{0x4000};
// The DCCM items are registered without a module.
constexpr std::int32_t kDccmItemsModule = -1;

std::atomic<std::int32_t> g_dccmLinkState{IoDccmLink::kStart};

} // namespace

namespace IoDccmLink {

std::int32_t state()
{
    return g_dccmLinkState.load();
}

void setState(std::int32_t state)
{
    g_dccmLinkState.store(state);
}

} // namespace IoDccmLink

void sendDccmMessage(IDDSCom* port, std::uint8_t type, const std::uint8_t* data, int count)
{
    unsigned char message[9] = {type};
    for (int at = 0; at < count && at < 8; ++at) {
        message[1 + at] = data[at];
    }
    unsigned char frame[kDccmFrameRoom];
    const std::int32_t length = ZelByteStuffer::encode(message, 1 + count, frame, sizeof frame);
    if (port != nullptr && length > 0) {
        port->write(frame, length);
    }
}

template <int N>
void IoDccmInputs<N>::enableAll()
{
    for (bool& on : m_on) {
        on = true;
    }
    m_enabled = true;
}

template <int N>
void IoDccmInputs<N>::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= N) {
        DebugInfo::reportAssertValue(kIoDccmChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

template <int N>
bool IoDccmInputs<N>::sendsOn(std::int32_t trigger) const
{
    return m_enabled && trigger == kDccmSyncTrigger;
}

template class IoDccmInputs<dccm::kDigitalInputs>;
template class IoDccmInputs<dccm::kAnalogInputs>;

void IoDccmDigitalIn::sendOnTrigger(IDDSCom* port, std::int32_t trigger) const
{
    if (!sendsOn(trigger)) {
        return;
    }
    std::uint8_t data[dccm::kDigitalLength] = {};
    for (int input = 0; input < kInputs; ++input) {
        if (valueOf(input) != 0) {
            setFrameBit(data, input);
        }
    }
    sendDccmMessage(port, dccm::kDigitalPacket, data, dccm::kDigitalLength);
}

void IoDccmAnalogIn::sendOnTrigger(IDDSCom* port, std::int32_t trigger) const
{
    if (!sendsOn(trigger)) {
        return;
    }
    std::int32_t values[kInputs] = {};
    for (int input = 0; input < kInputs; ++input) {
        values[input] = valueOf(input);
    }
    std::uint8_t data[dccm::kAnalogLength] = {};
    putSplitTenBitValues(values, data);
    sendDccmMessage(port, dccm::kAnalogPacket, data, dccm::kAnalogLength);
}

void IoDccmStatus::sendOnTrigger(IDDSCom* port, std::int32_t trigger) const
{
    if (trigger != kDccmSyncTrigger) {
        return;
    }
    const std::uint8_t data[6] = {227, 245, 5, static_cast<std::uint8_t>(IoDccmLink::state()), 1, 0};
    sendDccmMessage(port, dccm::kStatusPacket, data, dccm::kStatusLength);
}

IoDccmDigitalOut::IoDccmDigitalOut(ZelMutex& lock)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_lock(lock),
      m_net(0),
      m_outputs{false, false},
      m_watchdogMs(kDccmStartWatchdogMs),
      m_watchdog(&ModuleClock::ticks)
{
}

void IoDccmDigitalOut::start(std::uint16_t net)
{
    m_net = net;
    registerTask(OSH_createTask("Serial_IoDccm_DigitalOut", &Task::taskEntry, kPriority, kDccmOutStack, this));
}

void IoDccmDigitalOut::configure(const std::uint8_t* data)
{
    m_watchdogMs = data[dccm::kInitValueByte] * 10;
}

void IoDccmDigitalOut::setOutputs(const std::uint8_t* data)
{
    if (m_watchdogMs > 0) {
        m_watchdog.startWithTimeout(m_watchdogMs, true);
    }
    m_outputs[0] = (data[0] & 1) != 0;
    m_outputs[1] = (data[0] & 2) != 0;
    write();
}

void IoDccmDigitalOut::run()
{
    for (;;) {
        OSH_sleep(kCheckEveryMs);
        std::lock_guard<ZelMutex> guard(m_lock);
        if (m_watchdog.isRunning() && m_watchdog.isExpired()) {
            m_outputs[0] = m_outputs[1] = false;
            write();
            IoDccmLink::setState(IoDccmLink::kExpired);
        }
    }
}

void IoDccmDigitalOut::write()
{
    Outputs* outputs = Nets::instance()->outputsOf(m_net);
    if (outputs == nullptr) {
        return;
    }
    for (int output = 0; output < 2; ++output) {
        outputs->setDigitalOutputAt(kDccmItemsModule, dccm::kOutputChannels[output], m_outputs[output]);
    }
}
