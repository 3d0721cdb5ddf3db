// The channels of a simulated MMI I/O module (module type 32), set up by
// the 32-byte init record App writes into the 100-byte buffer (bytes not
// downloaded read as 0):
//
//   byte 0-5     digital channels 0-21, 2 bits each; byte 5 bits 5-7
//                channel 22; byte 6 bits 0-1 channel 23
//   byte 6-9     analog channels 0-11, 2 bits each from byte 6 bit 4
//   byte 9       bits 4-5 analog mode, bits 6-7 status mode
//   byte 10, 11  PWM outputs 0-3, 3 bits each; byte 10 bits 6-7 digital
//                input mode
//   byte 20-22   periods (x 10 ms) of analog inputs, digital inputs, status
//   byte 24      heartbeat period (x 10 ms)
//
//   MmiIoDigitalIn  fc 3, 5 bytes: 34 input bits
//   MmiIoAnalogIn   fc 7, 8 bytes: 12-bit values (group 2: 2 values and
//                   the 16-bit counter in data[3..4]), group in data[7]
//                   bits 4-7
//   MmiIoOut1       24 digital outputs from fc 4 (those in mode 2 used)
//   MmiIoOut2       4 PWM outputs from fc 6: 11-bit values
//   MmiIoStatus     fc 9, 6 bytes (data[0] 0)
#ifndef HELVIKBASE_MMIIOCHANNELS_H
#define HELVIKBASE_MMIIOCHANNELS_H

#include <cstdint>

#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/SdoModuleOutputs.h"
#include "ZelGeneral/can/CanMail.h"

// The modes of a record.
struct MmiIoModes {
    std::int32_t digital[24] = {};
    std::int32_t analog[12] = {};
    std::int32_t pwm[4] = {};
    void take(const std::uint8_t* record);
};

class MmiIoDigitalIn {
public:
    static constexpr int kInputs = 34;

    MmiIoDigitalIn() : m_transmission(3, 5) {}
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

class MmiIoAnalogIn {
public:
    MmiIoAnalogIn() : m_transmission(7, 8) {}
    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setValue(std::int32_t index, std::int32_t value);
    // The counter of group 2 (ignored by groups 0 and 1).
    void setCounter(std::int32_t value);

private:
    int channels() const { return m_group == 2 ? 2 : 5; }

    std::int32_t m_values[5] = {};
    std::int32_t m_counter = 0;
    std::int32_t m_group = 0;
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class MmiIoOut1 {
public:
    static constexpr int kOutputs = 24;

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
    static constexpr int kOutputs = 4;

    MmiIoOut2() : SdoModuleOutputs(kOutputs) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
};

class MmiIoStatus {
public:
    static constexpr std::uint16_t kLength = 6;

    MmiIoStatus() : m_transmission(9, kLength) {}
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setByte(std::int32_t index, std::uint8_t value);

private:
    InputTransmission m_transmission;
};

#endif
