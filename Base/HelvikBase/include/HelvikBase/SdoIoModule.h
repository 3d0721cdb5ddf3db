// SdoIoModule: what the simulated MMI, PWM and power I/O modules add to the
// run of an SDO-configured module (SdoConfiguredModule.h): the digital
// input frame and the status frame, started with the module, the status
// frame sent on request and, on a SYNC, after the module's input frames
// with a pause of 10 ms before and after it, and the setting of inputs and
// status bytes under the module lock.
#ifndef HELVIKBASE_SDOIOMODULE_H
#define HELVIKBASE_SDOIOMODULE_H

#include <cstdint>
#include <initializer_list>
#include <mutex>

#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoConfiguredModule.h"
#include "HelvikBase/SimulatedModuleHooks.h"

template <class DigitalIn, class Status>
class SdoIoModule : public SdoConfiguredModule {
public:
    void setDigitalInput(std::int32_t bit, std::int32_t value)
    {
        std::lock_guard<ZelMutex> guard(lock());
        m_digital.setValue(bit, value);
    }

    void setStatusByte(std::int32_t position, std::uint8_t value)
    {
        std::lock_guard<ZelMutex> guard(lock());
        m_status.setByte(position, value);
    }

protected:
    SdoIoModule(const char* source, std::int32_t postLine, std::initializer_list<std::uint8_t> moduleStatus,
                std::uint16_t initObject, std::int32_t initSize)
        : SdoConfiguredModule(source, postLine, moduleStatus, initObject, initSize)
    {
    }

    // Starts the module and its digital input and status frames.
    void startIo(const char* pattern, std::uint16_t net, std::int32_t typeCode, std::int32_t unitIndex,
                 TaskPriority priority)
    {
        startModule(pattern, net, typeCode, unitIndex, priority);
        m_digital.start(net, getModuleNumber());
        m_status.start(net, getModuleNumber());
    }

    // The status frame of a SYNC, between its pauses.
    void sendStatusOnSync()
    {
        sendBetweenSyncPauses([this] { m_status.sendOnTrigger(InputTransmission::kSyncTrigger); });
    }

    void sendStatus(std::int32_t trigger) override { m_status.sendOnTrigger(trigger); }

    DigitalIn m_digital;
    Status m_status;
};

// The hooks of an SDO-configured I/O module type (SimulatedModuleHooks.h),
// the same for each: its digital inputs told by IoType, its status bytes,
// diagnostic bits, console commands and software version, and its analog
// inputs where it has them (AnalogInput::none() else); no serial channels,
// channel indexes, operator panel, function blocks or net of its own.
template <class Module>
constexpr SimulatedModuleHooks<Module> sdoIoModuleHooks(simhooks::AnalogInput analogInput, int versionConfigId)
{
    return {
        simhooks::InputsByConnector::none(),
        analogInput,
        simhooks::DigitalInput(&Module::takeDigitalInput),
        simhooks::SerialSend::none(),
        simhooks::SerialChannels::none(),
        simhooks::StatusByte<Module>(&Module::setStatusByte),
        simhooks::DiagnosticBits(&Module::findDiagnosticBit),
        simhooks::ChannelIndex::none(),
        simhooks::ConsoleCommands(&Module::kConsoleCommands),
        simhooks::OpPanel::none(),
        simhooks::FunctionBlocks::none(),
        simhooks::OwnNet::none(),
        simhooks::VersionConfig(versionConfigId),
    };
}

#endif
