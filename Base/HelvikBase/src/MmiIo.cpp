/*
 * Simulates an MmiIo module on a net. The downloaded init record configures the input, output and
 * status parts, simulated input items are routed to the module by type and connector, and received
 * outputs are published to Outputs. Setting analogue values takes the module's lock.
 */
#include "HelvikBase/MmiIo.h"

#include <algorithm>
#include <mutex>

#include "Base/iomodules/MmiIoLayout.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kMmiIoSource[] = "HelvikBase/Source/MmiIo";
constexpr std::int32_t kMmiIoPostCheck = 180;

} // namespace

MmiIo::MmiIo()
    : SdoIoModule(kMmiIoSource, kMmiIoPostCheck, {1, 50, 120, 210, 4, 90}, kInitObject, kInitSize),
      m_out1(),
      m_out2(),
      m_analog()
{
    // The order given here fixes the block numbers in publishOutputs: m_out2 is block 1, m_out1
    // the other one.
    setOutputBlocks(m_out1, &m_out2);
}

void MmiIo::start(std::uint16_t net, std::int32_t unitIndex)
{
    startIo("Net%1ld_MmiIo_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    m_analog.start(net, getModuleNumber());
}

void MmiIo::applyInitData(const std::uint8_t* record, std::int32_t length)
{
    std::uint8_t downloaded[kInitSize] = {};
    // The length is clamped to 0..kInitSize: a negative one copies nothing and a longer record is
    // cut. Bytes the record does not supply stay 0, so the configure calls can read the full
    // kInitSize.
    std::copy(record, record + std::min<std::int32_t>(std::max<std::int32_t>(length, 0), kInitSize), downloaded);
    m_out1.configure(downloaded);
    m_out2.configure(downloaded);
    m_digital.configure(downloaded);
    m_analog.configure(downloaded);
    m_status.configure(downloaded);
    heartbeat().applyPeriod(downloaded[mmiio::kHeartbeatPeriodByte] * mmiio::kPeriodUnitMs);
}

void MmiIo::sendOnSync()
{
    m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
    m_analog.sendOnTrigger(InputTransmission::kSyncTrigger);
    sendStatusOnSync();
}

void MmiIo::publishOutputs(Outputs& outputs, int block)
{
    if (block == 1) {
        m_out2.publish(outputs, getModuleNumber(), mmiio::kPwmChannels);
        return;
    }
    for (int output = 0; output < MmiIoOut1::kOutputs; ++output) {
        // Channels not configured as outputs are skipped, since MmiIoOut1 stores a level for them
        // too.
        if (m_out1.isUsed(output)) {
            outputs.setDigitalOutputAt(getModuleNumber(), mmiio::digitalOutputChannel(output), m_out1.digital(output));
        }
    }
}

void MmiIo::setAnalogInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    // The index runs through the groups in turn, so 2 * kGroupInputs + 1 is input 1 of the counter
    // group. A negative index lands in group 0, whose setValue reports and drops it, as the
    // counter group does with one that is too high.
    if (index < mmiio::kGroupInputs) {
        m_analog[0].setValue(index, value);
    } else if (index < 2 * mmiio::kGroupInputs) {
        m_analog[1].setValue(index - mmiio::kGroupInputs, value);
    } else {
        m_analog[mmiio::kCounterGroup].setValue(index - 2 * mmiio::kGroupInputs, value);
    }
}

void MmiIo::setExtraAnalogValue(std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_analog[mmiio::kCounterGroup].setCounter(value);
}

bool MmiIo::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    const std::int32_t ioType = item.getIoType();
    if (ioType == VoMmiIoCurrentAnalogIn || ioType == VoMmiIoVoltageAnalogIn) {
        const std::int32_t analog = toolinputs::positionIn(mmiio::kAinChannels, item.getConnectorCode());
        // An unknown connector stores nothing, yet the method still returns true: the result says
        // that the item's type belongs to this module, not that a value was taken.
        if (analog >= 0) {
            moduleOnNet<MmiIo>(net, item.getUnitNo()).setAnalogInput(analog, item.getValue());
        }
    } else if (ioType == VoMmiIoCounter || ioType == VoMmiIoEncoder) {
        // Counter and encoder items need no connector lookup, because the module has a single
        // counter value.
        moduleOnNet<MmiIo>(net, item.getUnitNo()).setExtraAnalogValue(item.getValue());
    } else {
        return false;
    }
    return true;
}

bool MmiIo::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    // Only a foreign type gives false; a digital item whose connector matches no input is still
    // claimed.
    if (item.getIoType() != VoMmiIoDigitalIn) {
        return false;
    }
    for (int input = 0; input < mmiio::kDigitalInputs; ++input) {
        if (mmiio::digitalInputChannel(input) == item.getConnectorCode()) {
            moduleOnNet<MmiIo>(net, item.getUnitNo()).setDigitalInput(input, value ? 1 : 0);
        }
    }
    return true;
}

// Leaves both reference arguments as the caller set them.
void MmiIo::findDiagnosticBit(std::int32_t, std::int32_t&, std::uint8_t&) {}

// get's failed check for a unit the net lacks, a line of this type's own.
void MmiIo::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
