#include "HelvikRig/LengthSensorCustomIo.h"

#include <mutex>

#include "HelvikRig/NamedControlVariable.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::uint16_t kLengthPdo1Function = 3;
constexpr double kLengthScale = 1000.0;
constexpr double kLengthOffset = 0.0;
// The value's unit: the drill model moves it by its length per unit, 0.01 m.
const char kLengthUnit[] = "cm";

} // namespace

LengthSensorCustomIo::LengthSensorCustomIo(std::int32_t node, std::uint16_t net, const char* name, const char* tag,
                                           const char* valueVariable)
    : CustomIO(net, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, name, tag),
      m_name(name),
      m_valueName(valueVariable),
      m_nmtNode(getModuleNodeNumber(node, net)),
      m_frameLock("LengthSensor"),
      m_processData(CanMailHeader(net, kLengthPdo1Function, false, node))
{
    m_processData.length = 8;
    registerCanId(canopen::kSdoRequestFunction);
}

LengthSensorCustomIo::~LengthSensorCustomIo() = default;

void LengthSensorCustomIo::bindControlVariables()
{
    if (ControlDouble* value = controlVariableNamed<ControlDouble>(m_valueName)) {
        m_value = value;
        addControlVariable(value, 1, kLengthUnit);
        encodeValue();
    }
    if (ControlBool* disable = controlVariableNamed<ControlBool>(ZelString("DisableSend"))) {
        m_disableSend = disable;
        addControlVariable(disable, 1);
        m_sendDisabled = disable->getValue();
    }
}

double LengthSensorCustomIo::getValue() const
{
    ControlDouble* value = m_value;
    return value != nullptr ? value->getValue() : 0.0;
}

void LengthSensorCustomIo::setValue(double value)
{
    if (ControlDouble* variable = m_value) {
        variable->setDouble(value);
    }
}

std::int32_t LengthSensorCustomIo::countsOf(double value)
{
    const double scaled = (value + kLengthOffset) * kLengthScale + (value > 0.0 ? 0.5 : -0.5);
    if (scaled != scaled) {
        return 0;
    }
    if (scaled >= static_cast<double>(kMaxCount)) {
        return kMaxCount;
    }
    if (scaled <= -static_cast<double>(kMaxCount)) {
        return -kMaxCount;
    }
    return static_cast<std::int32_t>(scaled);
}

void LengthSensorCustomIo::encodeValue()
{
    const std::uint32_t counts = static_cast<std::uint32_t>(countsOf(getValue()));
    std::lock_guard<ZelMutex> lock(m_frameLock);
    m_processData.data[0] = static_cast<std::uint8_t>(counts & 0xFF);
    m_processData.data[1] = static_cast<std::uint8_t>((counts >> 8) & 0xFF);
    m_processData.data[2] = static_cast<std::uint8_t>((counts >> 16) & 0xFF);
}

void LengthSensorCustomIo::update(Observable&)
{
    encodeValue();
    if (ControlBool* disable = m_disableSend) {
        m_sendDisabled = disable->getValue();
    }
}

void LengthSensorCustomIo::handleCanMail(CanMail& mail)
{
    if (mail.module != getNode() || mail.functionCode != canopen::kSdoRequestFunction) {
        return;
    }
    if (mail.data[0] != 0x22 || mail.data[1] != 0x00 || mail.data[2] != 0x18 || mail.data[3] != 0x02) {
        return;
    }
    m_configured = true;
    OSH_sleep(kSdoAnswerDelayMs);
    CanMail answer(CanMailHeader(mail.net, canopen::kSdoAnswerFunction, false, getNode()));
    answer.length = 8;
    const std::uint8_t bytes[8] = {0x60, 0x00, 0x18, 0x02, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        answer.data[i] = bytes[i];
    }
    canSend(answer, false);
}

bool LengthSensorCustomIo::addressed(const CanMail& mail) const
{
    return mail.functionCode == canopen::kNmtFunction && mail.length >= 2 &&
           (mail.data[1] == 0 || mail.data[1] == m_nmtNode);
}

void LengthSensorCustomIo::onNmt(const CanMail& mail)
{
    if (!addressed(mail)) {
        return;
    }
    if (mail.data[0] == canopen::kNmtEnterPreOperational) {
        // Once started the sensor keeps sending; pre-operational only
        // readies a further start.
        m_preOperational = true;
        printText("%s : m_PreOp", m_name.c_str());
    } else if (mail.data[0] == canopen::kNmtStart && m_configured && m_preOperational) {
        printText("%s : m_running", m_name.c_str());
        m_running = true;
    }
}

void LengthSensorCustomIo::onSync()
{
    if (!m_running || m_sendDisabled) {
        return;
    }
    CanMail frame;
    {
        std::lock_guard<ZelMutex> lock(m_frameLock);
        frame = m_processData;
    }
    canSend(frame, false);
}
