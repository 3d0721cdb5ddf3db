// The members of SimulatedDecoder (HelvikBase/SimulatedDecoder.h), for the
// decoders' own sources, which instantiate it over their descriptions.
#ifndef HELVIKBASE_SIMULATEDDECODERDEFS_H
#define HELVIKBASE_SIMULATEDDECODERDEFS_H

#include <mutex>

#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/SimulatedDecoder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"

template <class Decoder>
SimulatedDecoder<Decoder>::SimulatedDecoder(const char* source, std::int32_t postLine, std::int32_t analogLine)
    : SyncSupervisedModule(source, postLine, m_heartbeat),
      m_heartbeat(),
      m_digital(),
      m_analog(),
      m_pinValues(),
      m_keyboard(),
      m_status(),
      m_analogLine(analogLine),
      m_outputWatch(&ModuleClock::ticks)
{
    setSilentWhenStopped(!Decoder::kHasSilentFlag);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask(Decoder::kTaskName, net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_digital.start(net, module);
    m_analog.start(net, module);
    m_pinValues.start(net, module);
    m_keyboard.start(net, module);
    m_status.start(net, module);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::publishToNet()
{
    if (Outputs* outputs = netOutputs()) {
        publishOutputs(*outputs);
    }
}

template <class Decoder>
void SimulatedDecoder<Decoder>::checkOutputs()
{
    std::lock_guard<ZelMutex> guard(lock());
    if (takeRunOut(m_outputWatch)) {
        clearOutputs();
        publishToNet();
    }
}

template <class Decoder>
void SimulatedDecoder<Decoder>::handle(const CanMail& mail)
{
    constexpr std::int32_t kSync = InputTransmission::kSyncTrigger;
    switch (mail.functionCode) {
    case canopen::kNmtFunction:
        if (takeFirstNmt()) {
            for (std::uint16_t function : Decoder::kRegisteredFunctions) {
                registerFunction(function);
            }
        }
        break;
    case canopen::kSyncFunction:
        if (!silent()) {
            m_digital.sendOnTrigger(kSync);
            m_analog.sendOnTrigger(kSync);
            m_pinValues.sendOnTrigger(kSync);
            m_keyboard.sendOnTrigger(kSync);
            sendBetweenSyncPauses([this] { m_status.sendOnTrigger(kSync); });
        }
        syncHandled();
        break;
    case Decoder::kOutputFunction:
        m_outputWatch.startWithTimeout(kOutputWatchdogMs, true);
        if (takeOutputs(mail)) {
            publishToNet();
        }
        break;
    case Decoder::kMessageFunction:
        handleInit(mail);
        break;
    default:
        handleOther(mail);
        break;
    }
}

template <class Decoder>
void SimulatedDecoder<Decoder>::handleInit(const CanMail& init)
{
    switch (init.data[0]) {
    case Decoder::kAnalogEnablesMessage:
        m_analog.configure(init);
        break;
    case Decoder::kPinModesMessage:
        m_digital.configure(init);
        m_pinValues.configure(init);
        break;
    case Decoder::kPeriodsMessage:
    case Decoder::kModesMessage:
        configureTiming(init);
        break;
    case kRequestMessage:
        request(init.data[1]);
        break;
    default:
        configure(init);
        break;
    }
}

template <class Decoder>
void SimulatedDecoder<Decoder>::configureTiming(const CanMail& init)
{
    m_digital.configure(init);
    m_analog.configure(init);
    m_pinValues.configure(init);
    m_status.configure(init);
    if (init.data[0] == Decoder::kPeriodsMessage) {
        m_heartbeat.applyPeriod(init.data[6]);
    }
    m_keyboard.configure(init);
    if (Decoder::kHasSilentFlag) {
        takeSilentFlag(init.data[2]);
    }
    setSupervisionTime(init.data[7]);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::request(std::uint8_t bits)
{
    if (silent()) {
        return;
    }
    constexpr std::int32_t kRequest = InputTransmission::kRequestTrigger;
    if ((bits & 0x01) != 0) {
        m_digital.sendOnTrigger(kRequest);
        m_keyboard.sendOnTrigger(kRequest);
    }
    if ((bits & 0x02) != 0) {
        m_analog.sendOnTrigger(kRequest);
    }
    if ((bits & Decoder::kPinValuesRequest) != 0) {
        m_pinValues.sendOnTrigger(kRequest);
    }
    if ((bits & Decoder::kStatusRequest) != 0) {
        m_status.sendOnTrigger(kRequest);
    }
}

template <class Decoder>
void SimulatedDecoder<Decoder>::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(bit, value);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::setKey(std::int32_t bit, bool value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_keyboard.setKey(bit, value);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::setAnalogInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (index < 0 || index >= Decoder::kAnalogGroups * AnalogIn::kChannels) {
        DebugInfo::reportAssertValue(this->source(), m_analogLine, index);
        return;
    }
    m_analog[index / AnalogIn::kChannels].setValue(index % AnalogIn::kChannels, value);
}

template <class Decoder>
void SimulatedDecoder<Decoder>::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}

#endif
