#include "Base/iomodules/PowIoLayout.h"

namespace powio {

const std::int32_t kPowerChannels[kPowerOutputs] = {290, 301, 295, 296, 307, 313, 308, 302};
const std::int32_t kPwmChannels[kPwmOutputs] = {287, 289, 284, 292};

namespace {

constexpr int kPowIoPwmModeByte = 18;
constexpr int kPowIoPwmValueBits = 11;
constexpr int kPowIoHBridgeDirectionBit = 44;
constexpr int kPowIoHBridgeMagnitudeBit = 45;
constexpr int kPowIoToggleBit = 55;

std::uint8_t powIoOrBits(std::uint8_t byte, std::int32_t value, std::int32_t mask, int shift)
{
    return static_cast<std::uint8_t>(byte | ((static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(mask))
                                             << shift));
}

int powIoPwmModeShift(int output) { return output % 2 == 0 ? 0 : 3; }

} // namespace

void putModes(const Modes& modes, std::uint8_t* record)
{
    for (int k = 0; k < kPowerOutputs; ++k) {
        record[k / 4] = powIoOrBits(record[k / 4], modes.power[k], 3, 2 * (k % 4));
    }
    for (int k = 0; k < kPwmOutputs; ++k) {
        std::uint8_t& byte = record[kPowIoPwmModeByte + k / 2];
        byte = powIoOrBits(byte, modes.pwm[k], 7, powIoPwmModeShift(k));
    }
    record[18] = powIoOrBits(record[18], modes.hBridge, 3, 6);
    record[19] = powIoOrBits(record[19], modes.digitalInTransmission, 3, 6);
    record[20] = powIoOrBits(record[20], modes.statusTransmission, 3, 0);
}

Modes modesOf(const std::uint8_t* record)
{
    Modes modes;
    for (int k = 0; k < kPowerOutputs; ++k) {
        modes.power[k] = (record[k / 4] >> (2 * (k % 4))) & 3;
    }
    for (int k = 0; k < kPwmOutputs; ++k) {
        modes.pwm[k] = (record[kPowIoPwmModeByte + k / 2] >> powIoPwmModeShift(k)) & 7;
    }
    modes.hBridge = (record[18] >> 6) & 3;
    modes.digitalInTransmission = (record[19] >> 6) & 3;
    modes.statusTransmission = record[20] & 3;
    return modes;
}

void putOut2(const Out2& out, std::uint8_t* data)
{
    std::uint64_t bits = 0;
    for (int k = 0; k < kPwmOutputs; ++k) {
        bits |= (static_cast<std::uint64_t>(out.pwm[k]) & 0x7FFU) << (kPowIoPwmValueBits * k);
    }
    bits |= static_cast<std::uint64_t>(out.hBridgeNotNegative ? 1U : 0U) << kPowIoHBridgeDirectionBit;
    bits |= (static_cast<std::uint64_t>(out.hBridgeMagnitude) & 0x3FFU) << kPowIoHBridgeMagnitudeBit;
    bits |= static_cast<std::uint64_t>(out.toggle ? 1U : 0U) << kPowIoToggleBit;
    for (long i = 0; i < kOut2Length; ++i) {
        data[i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
    }
}

Out2 out2Of(const std::uint8_t* data)
{
    std::uint64_t bits = 0;
    for (long i = 0; i < kOut2Length; ++i) {
        bits |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    }
    Out2 out;
    for (int k = 0; k < kPwmOutputs; ++k) {
        out.pwm[k] = static_cast<std::int32_t>((bits >> (kPowIoPwmValueBits * k)) & 0x7FFU);
    }
    out.hBridgeNotNegative = ((bits >> kPowIoHBridgeDirectionBit) & 1U) != 0;
    out.hBridgeMagnitude = static_cast<std::int32_t>((bits >> kPowIoHBridgeMagnitudeBit) & 0x3FFU);
    out.toggle = ((bits >> kPowIoToggleBit) & 1U) != 0;
    return out;
}

} // namespace powio
