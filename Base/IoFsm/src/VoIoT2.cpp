#include "IoFsm/VoIoT2.h"

#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IoTable.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoOutputUnits.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

VoIoT2::VoIoT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
               zel::io::IIoTable& table, DataBaseAccess database)
    : VoPdoModule(process, net, moduleNumber, ZelString("VoIoT2"), kModuleType, table, {"VoIoT2", 302, 307}),
      m_database(database),
      m_initIo4(net, moduleNumber, table, getConfiguredUnitIndexes(net, master)),
      m_firstAnalogReceived(false),
      m_secondAnalogReceived(false),
      m_diginReceived(false),
      m_out1Sent(false),
      m_out2Sent(false),
      m_encoderReceived(false),
      m_pollInfoPending(true),
      m_ain1(net, moduleNumber, table, ownerIdent(process), 0, database),
      m_ain2(net, moduleNumber, table, ownerIdent(process), 1, database),
      m_encoder(net, moduleNumber, table, ownerIdent(process), database),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_out1(net, moduleNumber, table, ownerIdent(process), getConfiguredUnitIndexes(net, master), database),
      m_out2(net, moduleNumber, table, ownerIdent(process), getConfiguredUnitIndexes(net, master), database),
      m_status(net, moduleNumber, database),
      m_moduleInfo(net, moduleNumber, database),
      m_moduleStatus(net, moduleNumber, database),
      m_initIo1(net, moduleNumber, table, getConfiguredUnitIndexes(net, master)),
      m_initDiop1(net, moduleNumber, table, getConfiguredUnitIndexes(net, master), iot2::kOutputs1Command),
      m_initDiop2(net, moduleNumber, table, getConfiguredUnitIndexes(net, master), iot2::kOutputs2Command),
      m_initSend(net, moduleNumber, table),
      m_initAin4(net, moduleNumber, table, getConfiguredUnitIndexes(net, master), 4),
      m_initAin5(net, moduleNumber, table, getConfiguredUnitIndexes(net, master), 5),
      m_initSync(net, moduleNumber, table),
      m_initTrigger(net, moduleNumber, table, getConfiguredUnitIndexes(net, master)),
      m_setTrigger(m_initTrigger, database),
      m_net(static_cast<std::uint16_t>(net)),
      m_moduleNumber(moduleNumber)
{
    connect(iot2::kDigitalInFunction, false);
    connect(iot2::kAnalogInFunction, false);
    connect(iot2::kStatusFunction, true);
    for (std::int32_t i = 0; i < VoIoT2InitTrigger::kTriggers; ++i) {
        const IoTriggerData& data = m_initTrigger.getData(i);
        m_status.setTriggerStateItems(i, data.m_lFirstStateItem, data.m_lSecondStateItem);
    }
}

VoIoT2::~VoIoT2() = default;

std::int32_t VoIoT2::pollIdent() const { return m_net == 0 ? -76 : -77; }

void VoIoT2::sendPacked(PDOBase& part, std::uint16_t functionCode, long room)
{
    const long length = part.serialize(m_transmitMail.data, room, true);
    if (length > 0) {
        m_transmitMail.functionCode = functionCode;
        m_transmitMail.length = static_cast<std::uint16_t>(length);
        sendCanMail(m_transmitMail);
    }
}

void VoIoT2::init()
{
    sendPart(m_initIo1, iot2::kMessageFunction, VoIoT2InitIo1::kLength);
    sendPart(m_initDiop1, iot2::kMessageFunction, VoIoT2InitDIOP::kLength);
    sendPart(m_initDiop2, iot2::kMessageFunction, VoIoT2InitDIOP::kLength);
    sendPart(m_initIo4, iot2::kMessageFunction, VoIoT2InitIo4::kLength);
    sendPart(m_initSend, iot2::kMessageFunction, VoIoT2InitSend::kLength);
    sendPart(m_initAin4, iot2::kMessageFunction, VoIoT2InitAin::kLength);
    sendPart(m_initAin5, iot2::kMessageFunction, VoIoT2InitAin::kLength);
    sendPart(m_initSync, iot2::kMessageFunction, VoIoT2InitSync::kLength);
    for (std::int32_t i = 0; i < VoIoT2InitTrigger::kTriggers; ++i) {
        m_initTrigger.setTrigger(i);
        sendPacked(m_initTrigger, iot2::kMessageFunction, VoIoT2InitTrigger::kLength);
    }
    if (m_net > 1) {
        DebugInfo::reportAssertValue("VoIoT2", 297, m_net);
        return;
    }
    m_database.subscribe(DataBaseIdent(pollIdent(), DataBaseIdent::kOwnUnit, m_moduleNumber - kFirstModuleNumber),
                         getProcessIdent(), false, true);
}

bool VoIoT2::startCycle()
{
    if (m_out1.isUsed()) {
        m_out1.feedback(m_out1Sent, m_status);
    }
    if (m_out2.isUsed()) {
        m_out2.feedback(m_out2Sent, m_status);
    }
    m_firstAnalogReceived = false;
    m_secondAnalogReceived = false;
    m_diginReceived = false;
    m_out1Sent = false;
    m_out2Sent = false;
    m_encoderReceived = false;
    return false;
}

void VoIoT2::onPdo(CanMail& mail)
{
    const long length = mail.length;
    switch (mail.functionCode) {
    case iot2::kDigitalInFunction:
        if (length > 0 && mail.data[0] == iot2::kDigitalInType) {
            m_digin.serialize(mail.data, length, false);
            m_diginReceived = true;
        } else if (length > 0 && mail.data[0] == iot2::kEncoderType) {
            m_encoder.serialize(mail.data, length, false);
            m_encoderReceived = true;
        }
        break;
    case iot2::kAnalogInFunction: {
        const int message = length == VoIoT2Ain::kLength ? iot2::analogInGroup(mail.data) : 0;
        if (message == 0) {
            m_ain1.serialize(mail.data, length, false);
            m_firstAnalogReceived = true;
        } else if (message == 1) {
            m_ain2.serialize(mail.data, length, false);
            m_secondAnalogReceived = true;
        }
        break;
    }
    case iot2::kStatusFunction:
        voTakeReport(mail, m_status, m_moduleStatus, m_moduleInfo);
        break;
    default:
        DebugInfo::reportAssertValue("VoIoT2", 123, mail.functionCode);
        break;
    }
}

bool VoIoT2::isInputComplete()
{
    m_ain1.setStatus(m_firstAnalogReceived);
    m_ain2.setStatus(m_secondAnalogReceived);
    m_digin.setStatus(m_diginReceived);
    m_encoder.setStatus(m_encoderReceived);
    if (m_pollInfoPending) {
        sendPart(m_pollModuleInfo, iot2::kMessageFunction, 1);
        m_pollInfoPending = false;
    }
    return !((m_digin.isUsed() && !m_diginReceived) || (m_ain1.isUsed() && !m_firstAnalogReceived) ||
             (m_ain2.isUsed() && !m_secondAnalogReceived) || (m_encoder.isUsed() && !m_encoderReceived));
}

void VoIoT2::writeOutputs()
{
    if (m_out1.isUsed()) {
        m_out1.prepare();
        sendPart(m_out1, iot2::kOutput1Function, VoIoT2OutBase::kLength);
    }
    m_out1Sent = true;
    if (m_out2.isUsed()) {
        m_out2.prepare();
        sendPart(m_out2, iot2::kOutput2Function, VoIoT2OutBase::kLength);
    }
    m_out2Sent = true;
    if (m_setTrigger.isConfigured()) {
        m_setTrigger.prepare();
        sendPacked(m_setTrigger, iot2::kMessageFunction, VoIoCmdSetTrigger::kLength);
    }
}

void VoIoT2::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_ain2.onParameterChange(order);
    m_encoder.onParameterChange(order);
    const DataBaseIdent ident = order.getDataBaseIdent();
    if (ident.id == pollIdent() && ident.index == m_moduleNumber - kFirstModuleNumber) {
        sendPart(m_pollModuleStatus, iot2::kMessageFunction, 1);
    }
}

void VoIoT2::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
