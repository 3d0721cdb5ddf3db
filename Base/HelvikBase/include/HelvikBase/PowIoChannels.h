// The channels of a simulated power I/O module (module type 30), set up by
// the init record App downloads (50 bytes, 30 written): channel modes 0-7
// in the 2-bit fields of bytes 0-1, 8-11 in the 3-bit fields of bytes
// 18-19, the H-bridge mode in bits 6-7 of byte 18; digital inputs period
// byte 21 x 10 ms and mode bits 6-7 of byte 19; status period byte 22 x 10
// ms and mode bits 0-1 of byte 20.
//
//   PowIoDigitalIn  fc 3, 2 bytes: inputs in mode 1
//   PowIoOut1       outputs 0-7 from fc 4: data[i] (mode 2 digital, 3 PWM)
//   PowIoOut2       outputs 8-11 from fc 6: four 11-bit values (mode 2
//                   digital, 3-6 PWM) and the signed H-bridge value
//   PowIoStatus     fc 9, 5 bytes (data[0] 0)
#ifndef HELVIKBASE_POWIOCHANNELS_H
#define HELVIKBASE_POWIOCHANNELS_H

#include <cstdint>

#include "HelvikBase/InputTransmission.h"
#include "ZelGeneral/can/CanMail.h"

// The channel modes of a record.
struct PowIoModes {
    std::int32_t channel[12] = {};
    std::int32_t hBridge = 0;
    void take(const std::uint8_t* record);
};

class PowIoDigitalIn {
public:
    static constexpr int kInputs = 12;

    PowIoDigitalIn() : m_transmission(3, 2) {}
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

// The outputs of one output frame with their modes.
class PowIoOutputs {
public:
    bool isDigital(int index) const { return m_modes[index] == 2; }
    bool isAnalog(int index) const { return m_modes[index] >= 3 && m_modes[index] <= m_lastAnalogMode; }
    // The value as the kind asked for; a mode that does not fit is a failed
    // check answering 0.
    bool digital(int index) const;
    std::int32_t analog(int index) const;
    void clear();

protected:
    PowIoOutputs(int count, std::int32_t lastAnalogMode) : m_count(count), m_lastAnalogMode(lastAnalogMode) {}

    int m_count;
    std::int32_t m_lastAnalogMode;
    std::int32_t m_values[8] = {};
    std::int32_t m_modes[8] = {};
};

class PowIoOut1 : public PowIoOutputs {
public:
    static constexpr int kOutputs = 8;

    PowIoOut1() : PowIoOutputs(kOutputs, 3) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
};

class PowIoOut2 : public PowIoOutputs {
public:
    static constexpr int kOutputs = 4;

    PowIoOut2() : PowIoOutputs(kOutputs, 6) {}
    void configure(const std::uint8_t* record);
    void receive(const CanMail& frame);
    void clearAll();
    bool hasHBridge() const { return m_hBridgeMode > 0; }
    // 0 with a failed check when there is no H-bridge.
    std::int32_t hBridgeValue() const;

private:
    std::int32_t m_hBridgeMode = 0;
    std::int32_t m_hBridge = 0;
};

class PowIoStatus {
public:
    static constexpr std::uint16_t kLength = 5;

    PowIoStatus() : m_transmission(9, kLength) {}
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    void setByte(std::int32_t index, std::uint8_t value);

private:
    InputTransmission m_transmission;
};

#endif
