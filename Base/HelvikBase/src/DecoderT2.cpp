/*
 * Simulates a module that takes init mails and output frames from the net and input values from
 * tool items. The functions with a Net argument are the way in for the tool: they check the
 * connector code or I/O type of an item, look up the unit on the net and call the matching setter.
 * The counter, encoder and serial setters take the module's lock themselves. Serial data runs both
 * ways, with bytes from an item sent through a port, and bytes received by a port stored in the
 * item found for its connector.
 */
#include "HelvikBase/DecoderT2.h"

#include <mutex>

#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SComItemTable.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedSComItem.h"
#include "HelvikBase/ToolInputs.h"
#include "SimulatedDecoderDefs.h"
#include "ZelBasic/DebugInfo.h"

// Instantiates the members of the base template here, where SimulatedDecoderDefs.h is included.
template class SimulatedDecoder<DecT2Decoder>;

namespace {

const char kDecoderT2Source[] = "HelvikBase/Source/DecoderT2";
constexpr std::int32_t kT2PostCheck = 77;
constexpr std::int32_t kT2AnalogCheck = 314;
// The counter, encoder and pin checks report these fixed numbers and not __LINE__, so moving code
// does not change what a failed check reports.
constexpr std::int32_t kDecoderT2CounterCheck = 328;
constexpr std::int32_t kDecoderT2EncoderCheck = 345;
constexpr std::int32_t kToolPinCheck = 407;

} // namespace

DecoderT2::DecoderT2() : SimulatedDecoder(kDecoderT2Source, kT2PostCheck, kT2AnalogCheck), m_serial(), m_out() {}

void DecoderT2::start(std::uint16_t net, std::int32_t unitIndex)
{
    SimulatedDecoder::start(net, unitIndex);
    // Each port is started with its own connector code, and handleOther asks the port for that
    // code to find the serial item.
    m_serial[0].start(net, getModuleNumber(), 0, kFirstSerialConnector);
    m_serial[1].start(net, getModuleNumber(), 1, kSecondSerialConnector);
}

void DecoderT2::configure(const CanMail& init)
{
    switch (init.data[0]) {
    case dect2::kKeyboardMessage:
        // One mail serves two groups: the digital inputs and the keyboard both read it.
        m_digital.configure(init);
        m_keyboard.configure(init);
        break;
    case dect2::kOutputModesMessage:
        m_out.configure(init);
        break;
    case dect2::kFirstPortMessage:
    case dect2::kFirstPortMessage + 1:
        // The message number selects the port: kFirstPortMessage + 1 gives m_serial[1]. The case
        // labels keep the index at 0 or 1.
        m_serial[init.data[0] - dect2::kFirstPortMessage].configurePort(init);
        break;
    default:
        break;
    }
}

bool DecoderT2::takeOutputs(const CanMail& frame)
{
    // Each frame counts as taken, whatever m_out makes of it.
    m_out.receive(frame);
    return true;
}

void DecoderT2::clearOutputs() { m_out.clear(); }

void DecoderT2::handleOther(const CanMail& frame)
{
    if (frame.functionCode != dect2::kSerialOutFunction) {
        return;
    }
    // The low four bits choose the port: 0 and 2 mean the first, 1 and 3 the second. A first byte
    // of 0x12 gives 2 and so the first port; with 4 or more the frame is dropped.
    const int selector = frame.data[0] & 0x0F;
    DecT2SCom* port = nullptr;
    if (selector == 0 || selector == 2) {
        port = &m_serial[0];
    } else if (selector == 1 || selector == 3) {
        port = &m_serial[1];
    }
    // Nothing is handed on until the port's receive returns true.
    if (port == nullptr || !port->receive(frame)) {
        return;
    }
    std::uint8_t bytes[DecT2SCom::kMaxBytes];
    const std::uint8_t count = port->received(bytes, sizeof bytes);
    SComItemTable* serialItems = netSComItems();
    SimulatedSComItem* item = nullptr;
    // The bytes are dropped if there are none, if no serial table exists, or if the table has no
    // item for this module and connector.
    if (count > 0 && serialItems != nullptr &&
        serialItems->findByModule(getModuleNumber(), port->getConnector(), item)) {
        item->setData(bytes, count);
    }
}

void DecoderT2::publishOutputs(Outputs& outputs)
{
    const std::int32_t module = getModuleNumber();
    for (int output = 0; output < DecT2Out::kOutputs; ++output) {
        outputs.setDigitalOutputAt(module, dect2::digitalOutputChannel(output), m_out.digital(output));
    }
    // Analog values are published only after the outputs have been configured; the digital ones
    // above go out in any case.
    if (!m_out.isConfigured()) {
        return;
    }
    for (int output = 0; output < DecT2Out::kAnalogOutputs; ++output) {
        outputs.setAnalogOutputAt(module, dect2::kAnalogOutChannels[output], m_out.analogValue(output));
    }
}

void DecoderT2::setCounter(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    DecT2Counter* counters = m_pinValues.counters;
    // Indices 0 to 2 and 3 to 5 fill the first two counters, 10 and 11 the third. Index 4 becomes
    // value 1 of counters[1], index 11 value 1 of counters[2]; 6 to 9 are reported.
    if (index >= 0 && index < 3) {
        counters[0].setValue(index, value);
    } else if (index >= 3 && index < 6) {
        counters[1].setValue(index - 3, value);
    } else if (index == 10 || index == 11) {
        counters[2].setValue(index - 10, value);
    } else {
        DebugInfo::reportAssertValue(kDecoderT2Source, kDecoderT2CounterCheck, index);
    }
}

void DecoderT2::setEncoder(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    // Two neighbouring indices share one encoder value: 0 and 1 set value 0, 4 and 5 set value 2.
    // Indices 10 and 11 both set the single value used in encoders[0].
    if (index >= 0 && index <= 5) {
        m_pinValues.encoders[1].setValue(index / 2, value);
    } else if (index == 10 || index == 11) {
        m_pinValues.encoders[0].setValue(0, value);
    } else {
        DebugInfo::reportAssertValue(kDecoderT2Source, kDecoderT2EncoderCheck, index);
    }
}

void DecoderT2::setSerialInput(std::int32_t port, const std::uint8_t* data, std::uint8_t length)
{
    std::lock_guard<ZelMutex> guard(lock());
    // Ports count from 1 here but from 0 in m_serial. Another number is ignored without a report.
    if (port == 1 || port == 2) {
        m_serial[port - 1].sendBytes(data, length);
    }
}

bool DecoderT2::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    const std::int32_t ioType = item.getIoType();
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t channel = item.getChannelIndex();
    if (toolinputs::inRange(code, dect2::kFirstAnalogChannel,
                            dect2::kFirstAnalogChannel + dect2::kAnalogGroups * dect2::kGroupInputs - 1)) {
        moduleOnNet<DecoderT2>(net, item.getUnitNo()).setAnalogInput(channel, item.getValue());
    } else if (toolinputs::inRange(code, dect2::kFirstDigitalInChannel, dect2::kCounters[2].firstChannel)) {
        // Encoders and counters share these channels, so the I/O type decides. Another type is
        // reported, yet the item still counts as taken because true is returned below.
        if (ioType == VoDecT2Encoder) {
            moduleOnNet<DecoderT2>(net, item.getUnitNo()).setEncoder(channel, item.getValue());
        } else if (ioType == VoDecT2CounterIn) {
            moduleOnNet<DecoderT2>(net, item.getUnitNo()).setCounter(channel, item.getValue());
        } else {
            DebugInfo::reportAssertValue(toolinputs::kSource, kToolPinCheck, ioType);
        }
    } else {
        return false;
    }
    return true;
}

bool DecoderT2::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    const std::int32_t code = item.getConnectorCode();
    // The first kPins inputs and the rest are tested as two ranges, so a code lying between them
    // is not accepted.
    if (!toolinputs::inRange(code, dect2::digitalInputChannel(0), dect2::digitalInputChannel(dect2::kPins - 1)) &&
        !toolinputs::inRange(code, dect2::digitalInputChannel(dect2::kPins),
                             dect2::digitalInputChannel(dect2::kDigitalInputs - 1))) {
        return false;
    }
    moduleOnNet<DecoderT2>(net, item.getUnitNo()).setDigitalInput(item.getChannelIndex(), value ? 1 : 0);
    return true;
}

void DecoderT2::takeSerialSend(Net& net, SimulatedSComItem& item)
{
    if (item.getIoType() != VoDecT2SComType) {
        return;
    }
    std::uint8_t bytes[8];
    const std::uint8_t count = item.getData(bytes, sizeof bytes);
    const std::int32_t code = item.getConnectorCode();
    // Port 0 stands for a connector that is neither of the two, and its bytes are dropped below.
    const std::int32_t port = code == kFirstSerialConnector ? 1 : (code == kSecondSerialConnector ? 2 : 0);
    DecoderT2* decoder = nullptr;
    if (port != 0 && findOnNet(net, item.getUnitNo(), decoder)) {
        decoder->setSerialInput(port, bytes, count);
    }
}

// get's failed check for a unit the net lacks, a line of this type's own.
void DecoderT2::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
