#include "HelvikRig/SwingYorkAngleCustomIo.h"

#include <cmath>
#include <mutex>

#include "HelvikRig/SimulatedItems.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kSwingYokeSource[] = "SwingYorkAngleSensorCustomIo";
constexpr std::int32_t kSwingYokeMissingRotationCheck = 61;
constexpr std::uint16_t kSwingYokePdo2Function = 5;

bool swingYokeRequestIs(const CanMail& mail, std::uint16_t length, const std::uint8_t* bytes)
{
    if (mail.length != length) {
        return false;
    }
    for (std::uint16_t i = 0; i < length; ++i) {
        if (mail.data[i] != bytes[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

SwingYorkAngleCustomIo::SwingYorkAngleCustomIo(std::int32_t node, std::uint16_t net, bool canOpen, const char* name,
                                               const char* tag)
    : SimCanOpenModule(node, net, canOpen, "SwingYorkAngle", name, tag),
      m_useAutoUpdateVariable("Use auto update", 1),
      m_encoderBitValue("Encoder bit value", -2147483648.0, 0, 2147483647.0),
      m_disableSending("Disable sending", 0),
      m_node7(nmtNode() & 0x7F),
      m_angleLock("SwingYorkAngle")
{
    addControlVariable(&m_useAutoUpdateVariable, 1);
    addControlVariable(&m_encoderBitValue, 1);
    addControlVariable(&m_disableSending, 1);
    m_rotation = analogOutputOf(simulatorNet(kRotationNet), kRotationSignal);
    if (m_rotation != nullptr) {
        m_rotation->addObserver(this);
    } else {
        DebugInfo::reportAssert(kSwingYokeSource, kSwingYokeMissingRotationCheck);
    }
    start();
}

SwingYorkAngleCustomIo::~SwingYorkAngleCustomIo() = default;

std::int32_t SwingYorkAngleCustomIo::readEncoderValue()
{
    std::lock_guard<ZelMutex> lock(m_angleLock);
    return m_encoderBitValue.getValue();
}

void SwingYorkAngleCustomIo::integrateAngle()
{
    const double cf = m_rotation->getValue();
    std::int32_t count = 0;
    {
        std::lock_guard<ZelMutex> lock(m_angleLock);
        if (cf < 0) {
            m_angle -= std::fabs(cf * 0.1);
        } else if (cf > 0) {
            m_angle += std::fabs(cf * 0.1);
        }
        count = static_cast<std::int32_t>(std::trunc(m_angle));
    }
    // Set outside the lock: its observers (this module among them) may
    // read the count.
    m_encoderBitValue.setLong(count);
    sendCount(count);
}

void SwingYorkAngleCustomIo::sendCount(std::int32_t count)
{
    CanMail frame(CanMailHeader(net(), kSwingYokePdo2Function, false, getNode()));
    frame.length = 4;
    const std::uint32_t bits = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i) {
        frame.data[i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
    }
    canSend(frame, false);
}

void SwingYorkAngleCustomIo::onTimer(std::int32_t timerId)
{
    if (m_useAutoUpdate && m_rotation != nullptr) {
        if (m_rotation->getValue() != 0) {
            if (m_firstMovement) {
                const std::int32_t count = readEncoderValue();
                std::lock_guard<ZelMutex> lock(m_angleLock);
                m_angle = count;
                m_firstMovement = false;
            }
            integrateAngle();
        } else {
            m_firstMovement = true;
        }
    }
    if (isHeartbeatTimer(timerId) && m_configured && !m_sendDisabled) {
        sendHeartbeat();
    }
}

void SwingYorkAngleCustomIo::update(Observable& observable)
{
    if (&observable == &m_useAutoUpdateVariable) {
        m_useAutoUpdate = m_useAutoUpdateVariable.getValue();
    } else if (&observable == &m_disableSending && nmt().isRunning()) {
        m_sendDisabled = m_disableSending.getValue();
    }
}

void SwingYorkAngleCustomIo::onSync()
{
    const std::int32_t count = readEncoderValue();
    if (nmt().isRunning() && !m_sendDisabled) {
        sendCount(count);
    }
}

void SwingYorkAngleCustomIo::answer(const CanMail& request, std::uint8_t index, std::uint8_t indexHigh,
                                    std::uint8_t sub)
{
    CanMail frame(CanMailHeader(request.net, canopen::kSdoAnswerFunction, false, getNode()));
    frame.length = 8;
    frame.data[0] = 0x60;
    frame.data[1] = index;
    frame.data[2] = indexHigh;
    frame.data[3] = sub;
    canSend(frame, false);
}

void SwingYorkAngleCustomIo::handleCanMail(CanMail& mail)
{
    if (!isSdoRequest(mail)) {
        return;
    }
    m_configured = false;
    const std::uint32_t c1 = 0x180 + static_cast<std::uint32_t>(m_node7);
    const std::uint32_t c2 = 0x280 + static_cast<std::uint32_t>(m_node7);
    const std::uint8_t caseA[8] = {0x22, 0x02, 0x18, 0x01, static_cast<std::uint8_t>(c2 & 0xFF),
                                   static_cast<std::uint8_t>(c2 >> 8), 0x00, 0x00};
    const std::uint8_t caseB[8] = {0x22, 0x01, 0x18, 0x02, 0x01, 0x00, 0x00, 0x00};
    const std::uint8_t caseC[8] = {0x22, 0x00, 0x18, 0x01, static_cast<std::uint8_t>(c1 & 0xFF),
                                   static_cast<std::uint8_t>(c1 >> 8), 0x00, 0x80};
    const std::uint8_t caseD[6] = {0x22, 0x17, 0x10, 0x00, 0xE8, 0x03};
    const std::uint8_t caseE[8] = {0x22, 0x03, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00};
    if (canOpen() && swingYokeRequestIs(mail, 8, caseA)) {
        answer(mail, 0x02, 0x18, 0x01);
    } else if (!canOpen() && swingYokeRequestIs(mail, 8, caseB)) {
        answer(mail, 0x01, 0x18, 0x02);
    } else if (swingYokeRequestIs(mail, 8, caseC)) {
        m_configured = canOpen();
        answer(mail, 0x00, 0x18, 0x01);
    } else if (swingYokeRequestIs(mail, 6, caseD)) {
        m_configured = !canOpen();
        answer(mail, 0x17, 0x10, 0x00);
    } else if (swingYokeRequestIs(mail, 8, caseE)) {
        m_encoderBitValue.setLong(0);
        m_configured = true;
        printText("SwingYorkAngleCustomIo reset sensor");
        answer(mail, 0x03, 0x60, 0x00);
    }
}

bool SwingYorkAngleCustomIo::readyToStart() const
{
    return m_configured;
}
