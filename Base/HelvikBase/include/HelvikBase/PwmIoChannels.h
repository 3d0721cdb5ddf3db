// The channels of a simulated PWM I/O module (module type 31), set up by
// the init record App downloads (100-byte buffer), by the layouts of
// Base/iomodules/PwmIoLayout.h: the analog channel and output modes, the
// transmission modes and periods.
//
//   PwmIoDigitalIn  the digital input frame: inputs 0-15 for outputs in
//                   mode 1, 16-23 for analog channels in mode 3
//   PwmIoAnalogIn   the analog input frame of its group
//   PwmIoOut        16 outputs from the output frames of the four blocks
//   PwmIoStatus     the status frame (data[0] 0)
#ifndef HELVIKBASE_PWMIOCHANNELS_H
#define HELVIKBASE_PWMIOCHANNELS_H

#include <cstdint>

#include "Base/iomodules/PwmIoLayout.h"
#include "HelvikBase/AnalogInputFrame.h"
#include "HelvikBase/DigitalInputFrame.h"
#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoModuleOutputs.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelGeneral/can/CanMail.h"

class PwmIoDigitalIn : public DigitalInputFrame<pwmio::kDigitalInputs> {
public:
    PwmIoDigitalIn();
    void configure(const std::uint8_t* record);
};

class PwmIoAnalogIn : public AnalogInputFrame<pwmio::AnalogIn, pwmio::putAnalogIn> {
public:
    PwmIoAnalogIn() : AnalogInputFrame(pwmio::kAnalogInFunction, pwmio::kAnalogInLength) {}
    void configure(const std::uint8_t* record);
    // A channel number 0-7: stored when it lies in the group's range.
    void setValue(std::int32_t channel, std::int32_t value);
};

class PwmIoOut : public SdoModuleOutputs {
public:
    static constexpr int kOutputs = pwmio::kOutputs;

    PwmIoOut() : SdoModuleOutputs(kOutputs) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame) override;
};

class PwmIoStatus : public StatusFrame {
public:
    static constexpr std::uint16_t kLength = pwmio::kStatusLength;

    PwmIoStatus();
};

#endif
