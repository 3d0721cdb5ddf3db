#include "HelvikRig/J1939CanMailSimBuilder.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"

namespace {

const char kJ1939BuilderSource[] = "J1939CanMailSimBuilder";
constexpr std::int32_t kJ1939BuilderNoMessageCheck = 120;
constexpr std::int32_t kJ1939BuilderWideFieldCheck = 150;
constexpr std::int32_t kJ1939BuilderNoControlCheck = 170;

// The largest raw value of a byte-aligned field of the length (at most 4
// bytes are packed).
double j1939FieldMaximum(std::int32_t bytes)
{
    const std::int32_t used = bytes < 1 ? 1 : bytes > 4 ? 4 : bytes;
    return std::ldexp(1.0, 8 * used) - 1.0;
}

} // namespace

J1939CanMailSimBuilder::J1939CanMailSimBuilder(long messageCapacity) : m_tables(), m_messages(messageCapacity)
{
}

void J1939CanMailSimBuilder::deriveRange(const DTCParameterInfo& info, double& value, double& minimum,
                                         double& maximum)
{
    if (maximum == minimum) {
        if (info.bitLength != 0) {
            minimum = 0;
            maximum = std::ldexp(1.0, info.bitLength) - 1;
        } else {
            minimum = info.offset;
            maximum = j1939FieldMaximum(info.byteLength) * info.scale + info.offset;
        }
    }
    if (value > maximum) {
        value = maximum;
    }
    if (value < minimum) {
        value = minimum;
    }
}

void J1939CanMailSimBuilder::addSignal(std::int32_t message, std::uint16_t parameter, const char* name, double value,
                                       double minimum, double maximum)
{
    add(false, 0, message, parameter, name, value, minimum, maximum);
}

void J1939CanMailSimBuilder::addSignalWithId(std::uint32_t canId, std::int32_t message, std::uint16_t parameter,
                                             const char* name, double value, double minimum, double maximum)
{
    add(true, canId, message, parameter, name, value, minimum, maximum);
}

void J1939CanMailSimBuilder::add(bool ownId, std::uint32_t canId, std::int32_t message, std::uint16_t parameter,
                                 const char* name, double value, double minimum, double maximum)
{
    MessageStruct entry;
    if (!m_messages.find(message, entry)) {
        entry.canId = ownId ? canId : makeJ1939CanId(message, kSourceAddress, kDestinationAddress);
    }
    ControlStruct control;
    control.info = m_tables.getParameterInfo(message, parameter);
    deriveRange(control.info, value, minimum, maximum);
    if (control.info.bitLength != 0) {
        control.bits = new ControlLong(name, minimum, value, maximum);
        m_variables.emplace_back(control.bits);
    } else {
        control.value = new ControlDouble(name, minimum, value, maximum);
        m_variables.emplace_back(control.value);
    }
    entry.controls.push_back(control);
    m_messages.insert(message, entry);
}

void J1939CanMailSimBuilder::packSignal(std::uint8_t* data, const ControlStruct& control)
{
    const DTCParameterInfo& info = control.info;
    if (info.startByte < 0 || info.startByte > 7) {
        return;
    }
    if (info.bitLength == 0) {
        if (control.value == nullptr || info.scale == 0.0) {
            return;
        }
        const double raw = std::round((control.value->getValue() - info.offset) / info.scale);
        const double top = j1939FieldMaximum(info.byteLength);
        const std::uint32_t bits =
            raw <= 0 ? 0 : raw >= top ? static_cast<std::uint32_t>(top) : static_cast<std::uint32_t>(raw);
        const std::int32_t length = info.byteLength < 1 ? 1 : info.byteLength;
        for (std::int32_t i = 0; i < length && i < 4 && info.startByte + i < 8; ++i) {
            data[info.startByte + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
        }
        return;
    }
    if (control.bits == nullptr) {
        return;
    }
    const std::uint32_t v = static_cast<std::uint32_t>(control.bits->getValue());
    const std::uint32_t fieldMask = (1u << info.bitLength) - 1u;
    if ((v & 0xFFu & ~fieldMask) != 0) {
        DebugInfo::reportAssert(kJ1939BuilderSource, kJ1939BuilderWideFieldCheck);
        return;
    }
    std::uint8_t& byte = data[info.startByte];
    const std::uint32_t placed = fieldMask << info.bitPosition;
    byte = static_cast<std::uint8_t>((byte & ~placed) | ((v & fieldMask) << info.bitPosition));
}

DDCanMail J1939CanMailSimBuilder::buildFrame(std::int32_t message) const
{
    DDCanMail frame{};
    MessageStruct entry;
    if (!m_messages.find(message, entry)) {
        DebugInfo::reportAssertValue(kJ1939BuilderSource, kJ1939BuilderNoMessageCheck, message);
        return frame;
    }
    frame.id = entry.canId;
    frame.length = 8;
    for (const ControlStruct& control : entry.controls) {
        packSignal(frame.data, control);
    }
    return frame;
}

void J1939CanMailSimBuilder::registerControls(CustomIO& owner) const
{
    for (long i = 0; i < m_messages.getCount(); ++i) {
        for (const ControlStruct& control : m_messages.getValueAt(i).controls) {
            if (control.value != nullptr) {
                owner.addControlVariable(control.value, 1);
            } else if (control.bits != nullptr) {
                owner.addControlVariable(control.bits, 1);
            } else {
                DebugInfo::reportAssert(kJ1939BuilderSource, kJ1939BuilderNoControlCheck);
            }
        }
    }
}
