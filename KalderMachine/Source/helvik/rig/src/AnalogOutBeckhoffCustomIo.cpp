#include "HelvikRig/AnalogOutBeckhoffCustomIo.h"

#include "Hw/PrintList.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::uint16_t kBeckNmtFunction = 0;
constexpr std::uint16_t kBeckSdoRequestFunction = 12;
constexpr std::int32_t kBeckFirstTickMs = 50;

} // namespace

AnalogOutBeckhoffCustomIo::AnalogOutBeckhoffCustomIo(std::int32_t node, std::uint16_t net, bool canOpen,
                                                     const char* name, const char* tag)
    : CustomIO(net, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, name, tag),
      m_disableSending("Disable sending", 0),
      m_nmtNode(getModuleNodeNumber(node, net)),
      m_net(net),
      m_canOpen(canOpen)
{
    addControlVariable(&m_disableSending, 1);
    m_timerId = createTimer(this, kBeckFirstTickMs, true);
    setTimerPeriod(m_timerId, kTickMs);
    printText("Beck start");
    registerCanId(kBeckSdoRequestFunction);
    if (!m_canOpen) {
        m_timerId = createTimer(this, kHeartbeatMs, true);
        setTimerPeriod(m_timerId, kHeartbeatMs);
        sendOwnHeartbeat();
        printText("beck !canopen");
    }
}

AnalogOutBeckhoffCustomIo::~AnalogOutBeckhoffCustomIo() = default;

void AnalogOutBeckhoffCustomIo::handleCanMail(CanMail& mail)
{
    if (mail.functionCode == kBeckSdoRequestFunction && mail.net == m_net) {
        printText("AnalogOutBeckhoffCustomIo init");
    }
}

void AnalogOutBeckhoffCustomIo::onNmt(const CanMail& mail)
{
    if (mail.net == m_net && mail.functionCode == kBeckNmtFunction) {
        m_nmt.applyAndPrint(mail, m_nmtNode, true, "Beckhoff");
    }
}

void AnalogOutBeckhoffCustomIo::onTimer(std::int32_t timerId)
{
    if (timerId != m_timerId || m_canOpen) {
        return;
    }
    canSend(m_nmt.heartbeat(m_net, getNode()), false);
}
