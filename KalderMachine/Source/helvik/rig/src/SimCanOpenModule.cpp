#include "HelvikRig/SimCanOpenModule.h"

#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::int32_t kCanOpenModuleFirstTickMs = 50;

} // namespace

SimCanOpenModule::SimCanOpenModule(std::int32_t node, std::uint16_t net, bool canOpen, const char* nmtName,
                                   const char* name, const char* tag)
    : CustomIO(net, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, name, tag),
      m_nmtName(nmtName),
      m_nmtNode(getModuleNodeNumber(node, net)),
      m_net(net),
      m_canOpen(canOpen)
{
}

void SimCanOpenModule::start()
{
    const std::int32_t tickTimer = createTimer(this, kCanOpenModuleFirstTickMs, true);
    setTimerPeriod(tickTimer, kTickMs);
    registerCanId(canopen::kSdoRequestFunction);
    if (!m_canOpen) {
        m_heartbeatTimer = createTimer(this, kHeartbeatMs, true);
        setTimerPeriod(m_heartbeatTimer, kHeartbeatMs);
        sendOwnHeartbeat();
    }
}

bool SimCanOpenModule::readyToStart() const
{
    return true;
}

bool SimCanOpenModule::isSdoRequest(const CanMail& mail) const
{
    return mail.functionCode == canopen::kSdoRequestFunction && mail.net == m_net;
}

bool SimCanOpenModule::isHeartbeatTimer(std::int32_t timerId) const
{
    return !m_canOpen && timerId == m_heartbeatTimer;
}

void SimCanOpenModule::sendHeartbeat()
{
    canSend(m_nmt.heartbeat(m_net, getNode()), false);
}

void SimCanOpenModule::onNmt(const CanMail& mail)
{
    if (mail.net == m_net && mail.functionCode == canopen::kNmtFunction) {
        m_nmt.applyAndPrint(mail, m_nmtNode, readyToStart(), m_nmtName);
    }
}
