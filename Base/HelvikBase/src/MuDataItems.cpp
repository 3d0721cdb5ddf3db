#include "HelvikBase/MuDataItems.h"

#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

constexpr std::uint16_t kMuJoystickFunction = 3;
constexpr std::uint16_t kMuKeysFunction = 5;
constexpr std::uint16_t kMuLedsFunction = 6;
constexpr std::uint16_t kMuStatusFunction = 9;
constexpr std::int32_t kMuSelectorFirstKey = 45;
constexpr std::int32_t kMuSelectorPositions = 4;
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
    setUpFrame(net, module, kMuJoystickFunction, m_variant == MuVariant::Mu ? 6 : 8);
    m_axes = muItemId("MU_JOYSTICK");
    m_statusData = muItemId("MU_STATUS_DATA");
    if (m_variant == MuVariant::Mu3) {
        m_buttons = muItemId("MU_JOYSTICK_BUTTONS");
    }
}

void MuJoystick::send()
{
    const std::int32_t axes = 8 * m_unit;
    const std::uint8_t statusData = muWordByte(m_statusData, m_unit);
    switch (m_variant) {
    case MuVariant::Mu3: {
        for (int axis = 0; axis < 6; ++axis) {
            m_frame.data[axis] = muLongByte(m_axes, axes + axis);
        }
        m_frame.data[6] = statusData;
        std::uint8_t buttons = 0;
        for (int button = 0; button < 8; ++button) {
            if (muBool(m_buttons, 32 * m_unit + button)) {
                buttons = static_cast<std::uint8_t>(buttons | (1u << button));
            }
        }
        m_frame.data[7] = buttons;
        break;
    }
    case MuVariant::Mu:
        for (int axis = 0; axis < 4; ++axis) {
            m_frame.data[1 + axis] = muLongByte(m_axes, axes + axis);
        }
        m_frame.data[5] = statusData;
        break;
    case MuVariant::SafeMu:
    case MuVariant::SdeMu:
        for (int axis = 0; axis < 6; ++axis) {
            m_frame.data[1 + axis] = muLongByte(m_axes, axes + axis);
        }
        m_frame.data[7] = statusData;
        break;
    }
    MuDataItem::send();
}

MuJogDial::MuJogDial() : MuDataItem(MuVariant::SafeMu), m_axes(kMuNoId), m_dial(kMuNoId), m_counter(kMuNoId) {}

void MuJogDial::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, kMuJoystickFunction, 6);
    m_axes = muItemId("MU_JOYSTICK");
    m_dial = muItemId("MU_JOG_DIAL");
    m_counter = muItemId("MU_MESSAGE_COUNTER");
}

void MuJogDial::send()
{
    bool ok = false;
    const std::int32_t dial = DataBaseAccess().getLong(muElement(m_dial, m_unit), ok);
    m_frame.data[0] = 1;
    m_frame.data[1] = muLongByte(m_axes, 8 * m_unit + 6);
    m_frame.data[2] = muLongByte(m_axes, 8 * m_unit + 7);
    m_frame.data[3] = static_cast<std::uint8_t>(dial & 0xFF);
    m_frame.data[4] = static_cast<std::uint8_t>((dial >> 8) & 0xFF);
    m_frame.data[5] = muLongByte(m_counter, m_unit);
    MuDataItem::send();
}

MuKeys::MuKeys(MuVariant variant) : MuDataItem(variant), m_keys(kMuNoId), m_selector(kMuNoId) {}

void MuKeys::setUp(std::uint16_t net, std::int32_t module)
{
    setUpFrame(net, module, kMuKeysFunction, m_variant == MuVariant::Mu ? 4 : m_variant == MuVariant::Mu3 ? 6 : 8);
    m_keys = muItemId("MU_KEYS");
    if (isGuiVariant(m_variant)) {
        m_selector = muItemId("MU_4WAY_SELECTOR");
    }
}

void MuKeys::send()
{
    std::int32_t keys = 52;
    std::int32_t first = 52 * m_unit;
    if (m_variant == MuVariant::Mu) {
        keys = 24;
    } else if (m_variant == MuVariant::Mu3) {
        keys = 35;
        first = 35 * m_unit;
    }
    for (std::uint8_t& byte : m_frame.data) {
        byte = 0;
    }
    bool ok = false;
    const bool selects = isGuiVariant(m_variant);
    const std::int32_t selector = selects ? DataBaseAccess().getLong(muElement(m_selector, m_unit), ok) : -1;
    for (std::int32_t key = 0; key < keys; ++key) {
        bool pressed = false;
        if (selects && key >= kMuSelectorFirstKey && key < kMuSelectorFirstKey + kMuSelectorPositions) {
            pressed = key - kMuSelectorFirstKey == selector;
        } else {
            pressed = muBool(m_keys, first + key);
        }
        if (pressed) {
            m_frame.data[1 + key / 8] = static_cast<std::uint8_t>(m_frame.data[1 + key / 8] | (1u << (key % 8)));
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
    const std::uint16_t length = m_variant == MuVariant::SafeMu ? 7 : m_variant == MuVariant::SdeMu ? 6 : 4;
    setUpFrame(net, module, kMuStatusFunction, length);
    static const char* const kMuStatusNames[kFields] = {
        "MU_STATUS_BITS",    "MU_SUPPLY_VOLTAGE", "MU_CODE_VERSION_HIGH", "MU_CODE_VERSION_LOW",
        "MU_LAYOUT_ID_HIGH", "MU_LAYOUT_ID_LOW",  "MU_FAULT_CODE"};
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
    setUpFrame(net, module, kMuLedsFunction, 8);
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
    std::int32_t leds = 5;
    std::int32_t first = 25 * m_unit;
    if (m_variant == MuVariant::Mu3) {
        leds = 39;
        first = 39 * m_unit;
    } else if (m_variant == MuVariant::Mu) {
        leds = 22;
    }
    DataBaseAccess db;
    for (std::int32_t led = 0; led < leds; ++led) {
        db.setBool(muElement(m_leds, first + led), (frame.data[1 + led / 8] & (1u << (led % 8))) != 0);
    }
    if (m_variant == MuVariant::Mu3) {
        db.setWord(muElement(m_flags, 0), frame.data[6]);
        db.setWord(muElement(m_shutdownTime, 0), frame.data[7]);
    }
}
