#include "IoFsm/VoDecT3.h"

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"

VoDecT3::VoDecT3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database)
    : VoPdoModule(process, net, moduleNumber, ZelString(), -1, table, {"VoDecT3", 260, 265}),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_encoder(net, moduleNumber, table, ownerIdent(process), database),
      m_dout(net, moduleNumber, master, table, ownerIdent(process), database),
      m_ledFeed(net, moduleNumber, master, table, ownerIdent(process), database),
      m_initAin(net, moduleNumber, master, table), m_initDin1(net, moduleNumber, master, table, 1),
      m_initDin2(net, moduleNumber, master, table, 2), m_initKeyb(net, moduleNumber, table),
      m_initSend(net, moduleNumber, table), m_initSend2(net, moduleNumber, table),
      m_initSync(net, moduleNumber, table), m_initSync2(net, moduleNumber, table),
      m_status(net, moduleNumber, database), m_groupReceived{false, false, false, false}, m_diginReceived(false),
      m_outputsWritten(false), m_encodersReceived(false)
{
    for (std::uint8_t k = 0; k < m_groups.size(); ++k) {
        const std::int32_t firstChannel = dect3::kFirstAnalogChannel + dect3::kGroupInputs * k;
        m_groups[k] = std::make_unique<VoDecT3Ain>(net, moduleNumber, firstChannel, k, table, ownerIdent(process),
                                                   database);
    }
    connect(dect3::kInputFunction, false);
    connect(dect3::kStatusFunction, true);
    for (auto& group : m_groups) {
        group->setOwner(this);
    }
}

VoDecT3::~VoDecT3() = default;

void VoDecT3::init()
{
    sendPart(m_initAin, dect3::kMessageFunction, VoDecT3InitAin::kLength);
    sendPart(m_initDin1, dect3::kMessageFunction, m_initDin1.getLength());
    sendPart(m_initDin2, dect3::kMessageFunction, m_initDin2.getLength());
    sendPart(m_initKeyb, dect3::kMessageFunction, VoDecT3InitKEYB::kLength);
    sendPart(m_initSend, dect3::kMessageFunction, VoDecT3InitSend::kLength);
    sendPart(m_initSend2, dect3::kMessageFunction, VoDecT3InitSend2::kLength);
    sendPart(m_initSync, dect3::kMessageFunction, VoDecT3InitSync::kLength);
    sendPart(m_initSync2, dect3::kMessageFunction, VoDecT3InitSync2::kLength);
}

bool VoDecT3::startCycle()
{
    if (m_dout.hasItems()) {
        m_dout.setFeedback(m_outputsWritten);
    }
    if (m_ledFeed.hasItems()) {
        m_ledFeed.setFeedback(m_outputsWritten);
    }
    m_diginReceived = !m_digin.hasItems();
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        m_groupReceived[k] = !m_groups[k]->hasItems();
    }
    m_outputsWritten = false;
    m_encodersReceived = false;
    for (auto& group : m_groups) {
        group->clearNewReadings();
    }
    return false;
}

void VoDecT3::updateGroupsWhenAllArrived()
{
    for (bool received : m_groupReceived) {
        if (!received) {
            return;
        }
    }
    if (!m_diginReceived) {
        return;
    }
    for (auto& group : m_groups) {
        if (group->hasItems()) {
            group->update();
            group->first();
        }
    }
}

void VoDecT3::onPdo(CanMail& mail)
{
    const long length = mail.length;
    switch (mail.functionCode) {
    case dect3::kInputFunction: {
        const int type = length > 0 ? mail.data[0] & 0x0F : -1;
        if (type >= 0 && type <= 3) {
            m_groups[type]->serialize(mail.data, length, false);
            m_groupReceived[type] = true;
        } else if (type == dect3::kDigitalInType) {
            m_digin.serialize(mail.data, length, false);
            m_digin.update();
            m_diginReceived = true;
        } else if (type == dect3::kEncoderType) {
            m_encoder.serialize(mail.data, length, false);
            m_encoder.update();
            m_encodersReceived = true;
        }
        if (type >= 0 && type <= 4) {
            updateGroupsWhenAllArrived();
        }
        break;
    }
    case dect3::kStatusFunction:
        m_status.serialize(mail.data, length, false);
        break;
    default:
        DebugInfo::reportAssertValue("VoDecT3", 102, mail.functionCode);
        break;
    }
}

bool VoDecT3::isInputComplete()
{
    const bool fault = m_status.isFault();
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        m_groups[k]->setStatus(m_groupReceived[k] && !fault);
    }
    for (auto& group : m_groups) {
        group->setExternalError(fault);
    }
    m_encoder.setStatus(m_encodersReceived);
    m_digin.setStatus(m_diginReceived);
    for (auto& group : m_groups) {
        group->supervise();
    }
    bool complete = (!m_digin.hasItems() || m_diginReceived) && (!m_encoder.hasItems() || m_encodersReceived);
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        complete = complete && (!m_groups[k]->hasItems() || m_groupReceived[k]);
    }
    return complete;
}

void VoDecT3::writeOutputs()
{
    if (m_dout.hasItems()) {
        m_dout.update();
        sendPart(m_dout, dect3::kOutputFunction, VoDecT3DOut::kLength);
    }
    if (m_ledFeed.hasItems()) {
        m_ledFeed.update();
        sendPart(m_ledFeed, dect3::kOutputFunction, VoDecT3LedFeedOut::kLength);
    }
    m_outputsWritten = true;
}

void VoDecT3::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    for (auto& group : m_groups) {
        group->onParameterChange(order);
    }
    m_encoder.onParameterChange(order);
}

void VoDecT3::setOutputSupervision(bool on)
{
    m_dout.setSupervision(on);
    m_ledFeed.setSupervision(on);
}

IAnalogIn* VoDecT3::getAnalogInput(std::int32_t channel)
{
    for (auto& group : m_groups) {
        if (IAnalogIn* item = group->find(channel)) {
            return item;
        }
    }
    return nullptr;
}

IDiginItem* VoDecT3::getDigitalInput(std::int32_t channel) { return m_digin.find(channel); }
