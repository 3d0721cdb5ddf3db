// The channels of a simulated MMI I/O module (module type 32), set up by
// the init record App writes into the 100-byte buffer (bytes not
// downloaded read as 0), by the layouts of Base/iomodules/MmiIoLayout.h:
// the channel modes (digital channels 0-23 the DIO, then EDIO channels),
// the transmission modes and periods.
//
//   MmiIoDigitalIn  the digital input frame: 34 input bits
//   MmiIoAnalogIn   the analog input frame of its group (group 2: 2 values
//                   and the counter)
//   MmiIoOut1       24 digital outputs from output frame 1 (those in mode 2
//                   used)
//   MmiIoOut2       4 PWM outputs from output frame 2
//   MmiIoStatus     the status frame (data[0] 0)
#ifndef HELVIKBASE_MMIIOCHANNELS_H
#define HELVIKBASE_MMIIOCHANNELS_H

#include <cstdint>

#include "Base/iomodules/MmiIoLayout.h"
#include "HelvikBase/DigitalInputFrame.h"
#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoModuleOutputs.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelGeneral/can/CanMail.h"

class MmiIoDigitalIn : public DigitalInputFrame<mmiio::kDigitalInputs> {
public:
    MmiIoDigitalIn();
    void configure(const std::uint8_t* record);
};

class MmiIoAnalogIn {
public:
    MmiIoAnalogIn() : m_transmission(mmiio::kAnalogInFunction, mmiio::kAnalogInLength) {}
    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setValue(std::int32_t index, std::int32_t value);
    // The counter of group 2 (ignored by groups 0 and 1).
    void setCounter(std::int32_t value);

private:
    int channels() const { return m_group == mmiio::kCounterGroup ? mmiio::kCounterGroupInputs : mmiio::kGroupInputs; }

    std::int32_t m_values[mmiio::kGroupInputs] = {};
    std::int32_t m_counter = 0;
    std::int32_t m_group = 0;
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class MmiIoOut1 {
public:
    static constexpr int kOutputs = mmiio::kDigitalOutputs;

    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
    void clear();
    bool isUsed(int index) const { return m_used[index]; }
    bool digital(int index) const { return m_values[index]; }

private:
    bool m_values[kOutputs] = {};
    bool m_used[kOutputs] = {};
};

class MmiIoOut2 : public SdoModuleOutputs {
public:
    static constexpr int kOutputs = mmiio::kPwmChannelCount;

    MmiIoOut2() : SdoModuleOutputs(kOutputs) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
};

class MmiIoStatus : public StatusFrame {
public:
    static constexpr std::uint16_t kLength = mmiio::kStatusLength;

    MmiIoStatus();
};

#endif
