#include "HelvikBase/DecoderT3.h"

#include <mutex>

#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/Net.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kDecoderT3Source[] = "HelvikBase/Source/DecoderT3";
constexpr std::int32_t kDecoderT3PostLine = 68;
constexpr std::int32_t kDecoderT3AnalogLine = 282;

} // namespace

DecoderT3::DecoderT3()
    : SyncSupervisedModule(kDecoderT3Source, kDecoderT3PostLine, m_heartbeat),
      m_heartbeat(),
      m_digital(),
      m_analog(),
      m_encoder(),
      m_keyboard(),
      m_status(),
      m_digitalOut(),
      m_analogOut(),
      m_outputWatch(&ModuleClock::ticks)
{
}

void DecoderT3::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_DecoderT3_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_digital.start(net, module);
    m_analog.start(net, module);
    m_encoder.start(net, module);
    m_keyboard.start(net, module);
    m_status.start(net, module);
}

void DecoderT3::checkOutputs()
{
    std::lock_guard<ZelMutex> guard(lock());
    if (takeRunOut(m_outputWatch)) {
        m_digitalOut.clear();
        m_analogOut.clear();
        publishOutputs();
    }
}

void DecoderT3::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case 0:
        if (takeFirstNmt()) {
            registerFunction(4);
        }
        break;
    case 1:
        if (getState() != kStopped) {
            m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
            m_analog.sendOnTrigger(InputTransmission::kSyncTrigger);
            m_encoder.sendOnTrigger(InputTransmission::kSyncTrigger);
            m_keyboard.sendOnTrigger(InputTransmission::kSyncTrigger);
            sendBetweenSyncPauses([this] { m_status.sendOnTrigger(InputTransmission::kSyncTrigger); });
        }
        syncHandled();
        break;
    case 4:
        m_outputWatch.startWithTimeout(kOutputWatchdogMs, true);
        if (mail.data[0] == 0) {
            m_digitalOut.receive(mail);
            publishOutputs();
        } else if (mail.data[0] == 1) {
            m_analogOut.receive(mail);
            publishOutputs();
        }
        break;
    case 10:
        handleInit(mail);
        break;
    default:
        break;
    }
}

void DecoderT3::handleInit(const CanMail& init)
{
    switch (init.data[0]) {
    case 0:
        m_analog.configure(init);
        break;
    case 1:
        m_digital.configure(init);
        m_encoder.configure(init);
        break;
    case 2:
        m_digital.configure(init);
        break;
    case 3:
        m_keyboard.configure(init);
        break;
    case 6:
    case 7:
        m_digital.configure(init);
        m_analog.configure(init);
        m_encoder.configure(init);
        m_status.configure(init);
        if (init.data[0] == 6) {
            m_heartbeat.applyPeriod(init.data[6]);
        }
        m_keyboard.configure(init);
        setSupervisionTime(init.data[7]);
        break;
    case 8:
        if (getState() != kStopped) {
            if ((init.data[1] & 0x01) != 0) {
                m_digital.sendOnTrigger(InputTransmission::kRequestTrigger);
                m_keyboard.sendOnTrigger(InputTransmission::kRequestTrigger);
            }
            if ((init.data[1] & 0x02) != 0) {
                m_analog.sendOnTrigger(InputTransmission::kRequestTrigger);
            }
            if ((init.data[1] & 0x08) != 0) {
                m_status.sendOnTrigger(InputTransmission::kRequestTrigger);
            }
        }
        break;
    default:
        break;
    }
}

void DecoderT3::publishOutputs()
{
    Net* own = net();
    if (own == nullptr) {
        return;
    }
    Outputs& outputs = own->getOutputs();
    const std::int32_t module = getModuleNumber();
    for (int output = 0; output < DecT3DigitalOut::kOutputs; ++output) {
        outputs.setDigitalOutputAt(module, dect3::kFirstDigitalOutChannel + output, m_digitalOut.digital(output));
    }
    for (int output = 0; output < dect3::kLedFeeds; ++output) {
        outputs.setDigitalOutputAt(module, dect3::kFirstLedSwitchChannel + output, m_analogOut.digital(output));
        outputs.setAnalogOutputAt(module, dect3::kFirstLedDutyChannel + output, m_analogOut.analog(output));
    }
}

void DecoderT3::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(bit, value);
}

void DecoderT3::setKey(std::int32_t bit, bool value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_keyboard.setKey(bit, value);
}

void DecoderT3::setAnalogInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (index < 0 || index >= 4 * DecT3AnalogIn::kChannels) {
        DebugInfo::reportAssertValue(kDecoderT3Source, kDecoderT3AnalogLine, index);
        return;
    }
    m_analog[index / DecT3AnalogIn::kChannels].setValue(index % DecT3AnalogIn::kChannels, value);
}

void DecoderT3::setEncoderByPin(std::int32_t pin, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (pin == 20 || pin == 21) {
        m_encoder.setValue(0, value);
    } else if (pin == 1 || pin == 2) {
        m_encoder.setValue(1, value);
    } else if (pin == 6 || pin == 7) {
        m_encoder.setValue(2, value);
    }
}

void DecoderT3::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}
