#include "HelvikRig/AnalogOutBeckhoffCustomIo.h"

#include "Hw/PrintList.h"

AnalogOutBeckhoffCustomIo::AnalogOutBeckhoffCustomIo(std::int32_t node, std::uint16_t net, bool canOpen,
                                                     const char* name, const char* tag)
    : SimCanOpenModule(node, net, canOpen, "Beckhoff", name, tag), m_disableSending("Disable sending", 0)
{
    addControlVariable(&m_disableSending, 1);
    start();
    printText("Beck start");
    if (!canOpen) {
        printText("beck !canopen");
    }
}

AnalogOutBeckhoffCustomIo::~AnalogOutBeckhoffCustomIo() = default;

void AnalogOutBeckhoffCustomIo::handleCanMail(CanMail& mail)
{
    if (isSdoRequest(mail)) {
        printText("AnalogOutBeckhoffCustomIo init");
    }
}

void AnalogOutBeckhoffCustomIo::onTimer(std::int32_t timerId)
{
    if (isHeartbeatTimer(timerId)) {
        sendHeartbeat();
    }
}
