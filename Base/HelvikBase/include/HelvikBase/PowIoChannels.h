// The channels of a simulated power I/O module (module type 30), set up by
// the init record App downloads (50-byte buffer), by the layouts of
// Base/iomodules/PowIoLayout.h: the channel modes (channels 0-7 the POUT
// outputs, 8-11 the PWM outputs), the transmission modes and periods.
//
//   PowIoDigitalIn  the digital input frame: inputs in mode 1
//   PowIoOut1       outputs 0-7 from output frame 1 (mode 2 digital, 3 PWM)
//   PowIoOut2       outputs 8-11 from output frame 2 (mode 2 digital, 3-6
//                   PWM) and the signed H-bridge value
//   PowIoStatus     the status frame (data[0] 0)
#ifndef HELVIKBASE_POWIOCHANNELS_H
#define HELVIKBASE_POWIOCHANNELS_H

#include <cstdint>

#include "Base/iomodules/PowIoLayout.h"
#include "HelvikBase/DigitalInputFrame.h"
#include "HelvikBase/SdoOutputBlock.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelGeneral/can/CanMail.h"

class PowIoDigitalIn : public DigitalInputFrame<powio::kDigitalInputs> {
public:
    PowIoDigitalIn();
    void configure(const std::uint8_t* record);
};

// The outputs of one output frame with their modes.
class PowIoOutputs : public SdoOutputBlock {
public:
    bool isDigital(int index) const { return m_modes[index] == 2; }
    bool isAnalog(int index) const { return m_modes[index] >= 3 && m_modes[index] <= m_lastAnalogMode; }
    // The value as the kind asked for; a mode that does not fit is a failed
    // check answering 0.
    bool digital(int index) const;
    std::int32_t analog(int index) const;
    void clear() override;

protected:
    PowIoOutputs(int count, std::int32_t lastAnalogMode) : m_count(count), m_lastAnalogMode(lastAnalogMode) {}

    int m_count;
    std::int32_t m_lastAnalogMode;
    std::int32_t m_values[8] = {};
    std::int32_t m_modes[8] = {};
};

class PowIoOut1 : public PowIoOutputs {
public:
    static constexpr int kOutputs = powio::kPowerOutputs;

    PowIoOut1() : PowIoOutputs(kOutputs, 3) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame) override;
};

class PowIoOut2 : public PowIoOutputs {
public:
    static constexpr int kOutputs = powio::kPwmOutputs;

    PowIoOut2() : PowIoOutputs(kOutputs, 6) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame) override;
    // The H-bridge value as well.
    void clear() override;
    bool hasHBridge() const { return m_hBridgeMode > 0; }
    // 0 with a failed check when there is no H-bridge.
    std::int32_t hBridgeValue() const;

private:
    std::int32_t m_hBridgeMode = 0;
    std::int32_t m_hBridge = 0;
};

class PowIoStatus : public StatusFrame {
public:
    static constexpr std::uint16_t kLength = powio::kStatusLength;

    PowIoStatus();
};

#endif
