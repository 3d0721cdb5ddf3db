#include "HelvikBase/DecoderT2.h"

#include <mutex>

#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/Net.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kDecoderT2Source[] = "HelvikBase/Source/DecoderT2";
constexpr std::int32_t kDecoderT2PostLine = 77;
constexpr std::int32_t kDecoderT2AnalogLine = 314;
constexpr std::int32_t kDecoderT2CounterLine = 328;
constexpr std::int32_t kDecoderT2EncoderLine = 345;

} // namespace

DecoderT2::DecoderT2()
    : SyncSupervisedModule(kDecoderT2Source, kDecoderT2PostLine, m_heartbeat),
      m_heartbeat(),
      m_digital(),
      m_analog(),
      m_counters{DecT2Counter(4), DecT2Counter(5), DecT2Counter(6)},
      m_encoders{DecT2Encoder(7), DecT2Encoder(8)},
      m_keyboard(),
      m_status(),
      m_serial(),
      m_out(),
      m_silentWhenStopped(false),
      m_outputWatch(&ModuleClock::ticks)
{
}

void DecoderT2::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_DecoderT2_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_digital.start(net, module);
    m_analog.start(net, module);
    for (DecT2Counter& counter : m_counters) {
        counter.start(net, module);
    }
    for (DecT2Encoder& encoder : m_encoders) {
        encoder.start(net, module);
    }
    m_keyboard.start(net, module);
    m_status.start(net, module);
    m_serial[0].start(net, module, 0, kFirstSerialConnector);
    m_serial[1].start(net, module, 1, kSecondSerialConnector);
}

void DecoderT2::checkOutputs()
{
    std::lock_guard<ZelMutex> guard(lock());
    if (takeRunOut(m_outputWatch)) {
        m_out.clear();
        publishOutputs();
    }
}

bool DecoderT2::silent() const
{
    return m_silentWhenStopped && getState() == kStopped;
}

void DecoderT2::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case 0:
        if (takeFirstNmt()) {
            registerFunction(dect2::kOutputFunction);
            registerFunction(6);
            registerFunction(dect2::kSerialOutFunction);
        }
        break;
    case 1:
        if (!silent()) {
            m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
            m_analog.sendOnTrigger(InputTransmission::kSyncTrigger);
            for (DecT2Counter& counter : m_counters) {
                counter.sendOnTrigger(InputTransmission::kSyncTrigger);
            }
            for (DecT2Encoder& encoder : m_encoders) {
                encoder.sendOnTrigger(InputTransmission::kSyncTrigger);
            }
            m_keyboard.sendOnTrigger(InputTransmission::kSyncTrigger);
            sendBetweenSyncPauses([this] { m_status.sendOnTrigger(InputTransmission::kSyncTrigger); });
        }
        syncHandled();
        break;
    case dect2::kOutputFunction:
        m_outputWatch.startWithTimeout(kOutputWatchdogMs, true);
        m_out.receive(mail);
        publishOutputs();
        break;
    case dect2::kSerialOutFunction:
        receiveSerial(mail);
        break;
    case dect2::kMessageFunction:
        handleInit(mail);
        break;
    default:
        break;
    }
}

void DecoderT2::handleInit(const CanMail& init)
{
    switch (init.data[0]) {
    case 0:
        m_analog.configure(init);
        break;
    case 1:
        m_digital.configure(init);
        for (DecT2Encoder& encoder : m_encoders) {
            encoder.configure(init);
        }
        for (DecT2Counter& counter : m_counters) {
            counter.configure(init);
        }
        break;
    case 2:
        m_digital.configure(init);
        m_keyboard.configure(init);
        break;
    case 3:
        m_out.configure(init);
        break;
    case 4:
        m_serial[0].configurePort(init);
        break;
    case 5:
        m_serial[1].configurePort(init);
        break;
    case 6:
    case 7:
        m_digital.configure(init);
        m_analog.configure(init);
        for (DecT2Counter& counter : m_counters) {
            counter.configure(init);
        }
        for (DecT2Encoder& encoder : m_encoders) {
            encoder.configure(init);
        }
        m_status.configure(init);
        if (init.data[0] == dect2::kPeriodsMessage) {
            m_heartbeat.applyPeriod(init.data[6]);
        }
        m_keyboard.configure(init);
        m_silentWhenStopped = (init.data[2] & 0x80) != 0;
        setSupervisionTime(init.data[7]);
        break;
    case 8:
        if (!silent()) {
            request(init.data[1]);
        }
        break;
    default:
        break;
    }
}

void DecoderT2::request(std::uint8_t bits)
{
    const std::int32_t trigger = InputTransmission::kRequestTrigger;
    if ((bits & 0x01) != 0) {
        m_digital.sendOnTrigger(trigger);
        m_keyboard.sendOnTrigger(trigger);
    }
    if ((bits & 0x02) != 0) {
        m_analog.sendOnTrigger(trigger);
    }
    if ((bits & 0x08) != 0) {
        for (DecT2Counter& counter : m_counters) {
            counter.sendOnTrigger(trigger);
        }
        for (DecT2Encoder& encoder : m_encoders) {
            encoder.sendOnTrigger(trigger);
        }
    }
    if ((bits & 0x10) != 0) {
        m_status.sendOnTrigger(trigger);
    }
}

void DecoderT2::receiveSerial(const CanMail& frame)
{
    const int selector = frame.data[0] & 0x0F;
    DecT2SCom* port = nullptr;
    if (selector == 0 || selector == 2) {
        port = &m_serial[0];
    } else if (selector == 1 || selector == 3) {
        port = &m_serial[1];
    }
    if (port == nullptr || !port->receive(frame)) {
        return;
    }
    std::uint8_t bytes[DecT2SCom::kMaxBytes];
    const std::uint8_t count = port->received(bytes, sizeof bytes);
    Net* own = net();
    SimulatedSComItem* item = nullptr;
    if (count > 0 && own != nullptr && own->getSComItems().findByModule(getModuleNumber(), port->getConnector(), item)) {
        item->setData(bytes, count);
    }
}

void DecoderT2::publishOutputs()
{
    Net* own = net();
    if (own == nullptr) {
        return;
    }
    Outputs& outputs = own->getOutputs();
    const std::int32_t module = getModuleNumber();
    for (int output = 0; output < DecT2Out::kOutputs; ++output) {
        outputs.setDigitalOutputAt(module, dect2::digitalOutputChannel(output), m_out.digital(output));
    }
    if (!m_out.isConfigured()) {
        return;
    }
    for (int output = 0; output < DecT2Out::kAnalogOutputs; ++output) {
        outputs.setAnalogOutputAt(module, dect2::kAnalogOutChannels[output], m_out.analogValue(output));
    }
}

void DecoderT2::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(bit, value);
}

void DecoderT2::setKey(std::int32_t bit, bool value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_keyboard.setKey(bit, value);
}

void DecoderT2::setAnalogInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (index >= 0 && index < 5) {
        m_analog[0].setValue(index, value);
    } else if (index >= 5 && index < 10) {
        m_analog[1].setValue(index - 5, value);
    } else {
        DebugInfo::reportAssertValue(kDecoderT2Source, kDecoderT2AnalogLine, index);
    }
}

void DecoderT2::setCounter(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (index >= 0 && index < 3) {
        m_counters[0].setValue(index, value);
    } else if (index >= 3 && index < 6) {
        m_counters[1].setValue(index - 3, value);
    } else if (index == 10 || index == 11) {
        m_counters[2].setValue(index - 10, value);
    } else {
        DebugInfo::reportAssertValue(kDecoderT2Source, kDecoderT2CounterLine, index);
    }
}

void DecoderT2::setEncoder(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (index >= 0 && index <= 5) {
        m_encoders[1].setValue(index / 2, value);
    } else if (index == 10 || index == 11) {
        m_encoders[0].setValue(0, value);
    } else {
        DebugInfo::reportAssertValue(kDecoderT2Source, kDecoderT2EncoderLine, index);
    }
}

void DecoderT2::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}

void DecoderT2::setSerialInput(std::int32_t port, const std::uint8_t* data, std::uint8_t length)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (port == 1 || port == 2) {
        m_serial[port - 1].sendBytes(data, length);
    }
}
