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
#include "HelvikBase/AnalogInputFrame.h"
#include "HelvikBase/DigitalInputFrame.h"
#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoModuleOutputs.h"
#include "HelvikBase/SdoOutputBlock.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelGeneral/can/CanMail.h"

class MmiIoDigitalIn : public DigitalInputFrame<mmiio::kDigitalInputs> {
public:
    MmiIoDigitalIn();
    void configure(const std::uint8_t* record);
};

class MmiIoAnalogIn : public AnalogInputFrame<mmiio::AnalogIn, mmiio::putAnalogIn> {
public:
    MmiIoAnalogIn() : AnalogInputFrame(mmiio::kAnalogInFunction, mmiio::kAnalogInLength) {}
    void configure(const std::uint8_t* record);
    // An index outside the group's channels is a failed check with the
    // index.
    void setValue(std::int32_t index, std::int32_t value);
    // The counter of group 2 (ignored by groups 0 and 1).
    void setCounter(std::int32_t value);

private:
    int channels() const { return group() == mmiio::kCounterGroup ? mmiio::kCounterGroupInputs : mmiio::kGroupInputs; }
};

class MmiIoOut1 : public SdoOutputBlock {
public:
    static constexpr int kOutputs = mmiio::kDigitalOutputs;

    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame) override;
    void clear() override;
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
    void receive(const CanMail& frame) override;
};

class MmiIoStatus : public StatusFrame {
public:
    static constexpr std::uint16_t kLength = mmiio::kStatusLength;

    MmiIoStatus();
};

#endif
