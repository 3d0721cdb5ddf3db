#include "HelvikBase/MuDataItems.h"

#include "Base/iomodules/MuLayout.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

constexpr std::int32_t kMuNoId = DataBaseIdent::kNoId;

std::uint8_t muLongByte(std::int32_t id, std::int32_t element)
{
    bool ok = false;
    return static_cast<std::uint8_t>(DataBaseAccess().getLong(muElement(id, element), ok) & 0xFF);
}

std::uint8_t muWordByte(std::int32_t id, std::int32_t element)
{
    bool ok = false;
    return static_cast<std::uint8_t>(DataBaseAccess().getWord(muElement(id, element), ok) & 0xFF);
}

bool muBool(std::int32_t id, std::int32_t element)
{
    bool ok = false;
    return DataBaseAccess().getBool(muElement(id, element), ok);
}

bool isGuiVariant(MuVariant variant)
{
    return variant == MuVariant::SafeMu || variant == MuVariant::SdeMu;
}

// The MU type App knows the variant by.
MuType muTypeOf(MuVariant variant)
{
    switch (variant) {
    case MuVariant::Mu:
        return VoMuType;
    case MuVariant::Mu3:
        return VoMu3Type;
    case MuVariant::SafeMu:
        return VoSafeMuType;
    case MuVariant::SdeMu:
        break;
    }
    return VoSdeMuType;
}

const mu::LeverFrame& leverFrameOf(MuVariant variant)
{
    return variant == MuVariant::Mu ? mu::kMuLevers : variant == MuVariant::Mu3 ? mu::kMu3Levers : mu::kSdeMuLevers;
}

} // namespace

std::int32_t muItemId(const char* name)
{
    std::int32_t id = kMuNoId;
    if (!DataBaseTable::instance()->findId(ZelString(name), id)) {
        id = kMuNoId;
    }
    return id;
}

DataBaseIdent muElement(std::int32_t id, std::int32_t element)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

MuDataItem::MuDataItem(MuVariant variant) : m_variant(variant), m_unit(0), m_frame() {}

void MuDataItem::setUpFrame(std::uint16_t net, std::int32_t module, std::uint16_t functionCode, std::uint16_t length)
{
    m_unit = getModuleInfo()->getModuleIndexOf(module);
    m_frame = CanMail();
    m_frame.net = net;
    m_frame.functionCode = functionCode;
    m_frame.module = module;
    m_frame.length = length;
}

void MuDataItem::send()
{
    canSend(m_frame, false);
}

MuJoystick::MuJoystick(MuVariant variant)
    : MuDataItem(variant), m_axes(kMuNoId), m_statusData(kMuNoId), m_buttons(kMuNoId)
{
}

void MuJoystick::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, mu::kLeverFunction, static_cast<std::uint16_t>(leverFrameOf(m_variant).length()));
    m_axes = muItemId("MU_JOYSTICK");
    m_statusData = muItemId("MU_STATUS_DATA");
    if (m_variant == MuVariant::Mu3) {
        m_buttons = muItemId("MU_JOYSTICK_BUTTONS");
    }
}

void MuJoystick::send()
{
    const mu::LeverFrame& frame = leverFrameOf(m_variant);
    if (frame.subTyped) {
        m_frame.data[0] = mu::kLeverSubType;
    }
    for (int axis = 0; axis < frame.levers; ++axis) {
        m_frame.data[frame.firstLever() + axis] = muLongByte(m_axes, 8 * m_unit + axis);
    }
    m_frame.data[frame.statusByte()] = muWordByte(m_statusData, m_unit);
    if (frame.buttons) {
        std::uint8_t buttons = 0;
        for (int button = 0; button < mu::kJoystickButtons; ++button) {
            if (muBool(m_buttons, 32 * m_unit + button)) {
                buttons = static_cast<std::uint8_t>(buttons | (1u << button));
            }
        }
        m_frame.data[frame.buttonByte()] = buttons;
    }
    MuDataItem::send();
}

MuJogDial::MuJogDial() : MuDataItem(MuVariant::SafeMu), m_axes(kMuNoId), m_dial(kMuNoId), m_counter(kMuNoId) {}

void MuJogDial::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, mu::kLeverFunction, mu::kJogDialLength);
    m_axes = muItemId("MU_JOYSTICK");
    m_dial = muItemId("MU_JOG_DIAL");
    m_counter = muItemId("MU_MESSAGE_COUNTER");
}

void MuJogDial::send()
{
    bool ok = false;
    const std::int32_t dial = DataBaseAccess().getLong(muElement(m_dial, m_unit), ok);
    m_frame.data[0] = mu::kJogDialSubType;
    for (int lever = 0; lever < mu::kJogDialLevers; ++lever) {
        m_frame.data[1 + lever] = muLongByte(m_axes, 8 * m_unit + mu::kJogDialFirstLever + lever);
    }
    m_frame.data[mu::kJogDialByte] = static_cast<std::uint8_t>(dial & 0xFF);
    m_frame.data[mu::kJogDialByte + 1] = static_cast<std::uint8_t>((dial >> 8) & 0xFF);
    m_frame.data[mu::kMessageCounterByte] = muLongByte(m_counter, m_unit);
    MuDataItem::send();
}

MuKeys::MuKeys(MuVariant variant) : MuDataItem(variant), m_keys(kMuNoId), m_selector(kMuNoId) {}

void MuKeys::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, mu::kKeysFunction, static_cast<std::uint16_t>(mu::keyFrame(muTypeOf(m_variant)).length));
    m_keys = muItemId("MU_KEYS");
    if (isGuiVariant(m_variant)) {
        m_selector = muItemId("MU_4WAY_SELECTOR");
    }
}

void MuKeys::send()
{
    const std::int32_t keys =
        m_variant == MuVariant::Mu ? mu::kMuKeyBits : mu::keyFrame(muTypeOf(m_variant)).keys;
    const std::int32_t first = (m_variant == MuVariant::Mu3 ? 35 : 52) * m_unit;
    for (std::uint8_t& byte : m_frame.data) {
        byte = 0;
    }
    bool ok = false;
    const bool selects = isGuiVariant(m_variant);
    const std::int32_t selector = selects ? DataBaseAccess().getLong(muElement(m_selector, m_unit), ok) : -1;
    for (std::int32_t key = 0; key < keys; ++key) {
        bool pressed = false;
        if (selects && key >= mu::kSelectorFirstKey && key < mu::kSelectorFirstKey + mu::kSelectorPositions) {
            pressed = key - mu::kSelectorFirstKey == selector;
        } else {
            pressed = muBool(m_keys, first + key);
        }
        if (pressed) {
            std::uint8_t& byte = m_frame.data[mu::kFirstKeyByte + key / 8];
            byte = static_cast<std::uint8_t>(byte | (1u << (key % 8)));
        }
    }
    MuDataItem::send();
}

MuStatus::MuStatus(MuVariant variant) : MuDataItem(variant), m_fields()
{
    for (std::int32_t& field : m_fields) {
        field = kMuNoId;
    }
}

void MuStatus::setUp(std::uint16_t net, std::int32_t module)
{
    const long length = m_variant == MuVariant::SafeMu  ? mu::kSafeMuStatusLength
                        : m_variant == MuVariant::SdeMu ? mu::kStatusWithLayoutLength
                                                        : mu::kStatusLength;
    setUpFrame(net, module, mu::kStatusFunction, static_cast<std::uint16_t>(length));
    // The layout id is little-endian, as the status word before it.
    static const char* const kMuStatusNames[kFields] = {
        "MU_STATUS_BITS",   "MU_SUPPLY_VOLTAGE", "MU_CODE_VERSION_HIGH", "MU_CODE_VERSION_LOW",
        "MU_LAYOUT_ID_LOW", "MU_LAYOUT_ID_HIGH", "MU_FAULT_CODE"};
    for (std::uint16_t field = 0; field < length; ++field) {
        m_fields[field] = muItemId(kMuStatusNames[field]);
    }
}

void MuStatus::send()
{
    for (std::uint16_t field = 0; field < m_frame.length; ++field) {
        m_frame.data[field] = muWordByte(m_fields[field], m_unit);
    }
    MuDataItem::send();
}

MuLeds::MuLeds(MuVariant variant) : MuDataItem(variant), m_leds(kMuNoId), m_flags(kMuNoId), m_shutdownTime(kMuNoId) {}

void MuLeds::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, mu::kLedFunction, CanMail::kMaxData);
    m_leds = muItemId("MU_LEDS");
    if (m_variant == MuVariant::Mu3) {
        m_flags = muItemId("MU_FLAGS");
        m_shutdownTime = muItemId("MU_SHUTDOWN_TIME");
    }
}

void MuLeds::take(const CanMail& frame)
{
    if (frame.data[0] != 0) {
        return;
    }
    std::int32_t leds = mu::kSdeMuLeds;
    std::int32_t first = 25 * m_unit;
    if (m_variant == MuVariant::Mu3) {
        leds = mu::kMu3Leds;
        first = 39 * m_unit;
    } else if (m_variant == MuVariant::Mu) {
        leds = mu::kMuLeds;
    }
    DataBaseAccess db;
    for (std::int32_t led = 0; led < leds; ++led) {
        const std::uint8_t byte = frame.data[mu::kFirstLedByte + led / 8];
        db.setBool(muElement(m_leds, first + led), (byte & (1u << (led % 8))) != 0);
    }
    if (m_variant == MuVariant::Mu3) {
        db.setWord(muElement(m_flags, 0), frame.data[mu::kMu3FlagsByte]);
        db.setWord(muElement(m_shutdownTime, 0), frame.data[mu::kMu3ShutdownTimeByte]);
    }
}
