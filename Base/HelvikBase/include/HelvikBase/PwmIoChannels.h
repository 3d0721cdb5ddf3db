// The channels of a simulated PWM I/O module (module type 31), set up by
// the init record App downloads (100-byte buffer, 54 bytes written):
// analog channel modes in the 2-bit fields of bytes 0-1, PWM output modes
// in the 3-bit fields of bytes 2-9 (output i in byte 2 + i / 2), the
// inputs' transmission mode in bits 6-7 of byte 2 and their period in byte
// 43 (x 10 ms), the status mode in bits 6-7 of byte 4 and its period in
// byte 44, the heartbeat period in byte 46.
//
//   PwmIoDigitalIn  fc 3, 3 bytes: inputs 0-15 for outputs in mode 1,
//                   16-23 for analog channels in mode 3
//   PwmIoAnalogIn   fc 7, 7 bytes: group, four 12-bit values
//   PwmIoOut        16 outputs from fc 4: four 11-bit values of the group
//                   in bits 5-6 of data[5]
//   PwmIoStatus     fc 9, 6 bytes (data[0] 0)
#ifndef HELVIKBASE_PWMIOCHANNELS_H
#define HELVIKBASE_PWMIOCHANNELS_H

#include <cstdint>

#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoModuleOutputs.h"
#include "ZelGeneral/can/CanMail.h"

// The modes of a record.
struct PwmIoModes {
    std::int32_t analog[8] = {};
    std::int32_t output[16] = {};
    void take(const std::uint8_t* record);
};

class PwmIoDigitalIn {
public:
    static constexpr int kInputs = 24;

    PwmIoDigitalIn() : m_transmission(3, 3) {}
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setValue(std::int32_t index, std::int32_t value);

private:
    std::int32_t m_values[kInputs] = {};
    bool m_inputOn[kInputs] = {};
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class PwmIoAnalogIn {
public:
    PwmIoAnalogIn() : m_transmission(7, 7) {}
    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    // A channel number 0-7: stored when it lies in the group's range.
    void setValue(std::int32_t channel, std::int32_t value);

private:
    std::int32_t m_values[4] = {};
    std::int32_t m_group = 0;
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class PwmIoOut : public SdoModuleOutputs {
public:
    static constexpr int kOutputs = 16;

    PwmIoOut() : SdoModuleOutputs(kOutputs) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
};

class PwmIoStatus {
public:
    static constexpr std::uint16_t kLength = 6;

    PwmIoStatus() : m_transmission(9, kLength) {}
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setByte(std::int32_t index, std::uint8_t value);

private:
    InputTransmission m_transmission;
};

#endif
