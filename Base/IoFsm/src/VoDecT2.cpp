#include "IoFsm/VoDecT2.h"

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"

VoDecT2::VoDecT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database)
    : VoPdoModule(process, net, moduleNumber, ZelString(), -1, table, {"VoDecT2", 313, 318}), m_group1Received(false),
      m_group2Received(false), m_counterReceived{false, false, false}, m_diginReceived(false), m_doutWritten(false),
      m_pwmWritten(false), m_encoderReceived{false, false},
      m_ain1(net, moduleNumber, dect2::kFirstAnalogChannel, 0, table, ownerIdent(process), database),
      m_ain2(net, moduleNumber, dect2::kFirstAnalogChannel + dect2::kGroupInputs, 1, table, ownerIdent(process), database),
      m_counter1(net, moduleNumber, dect2::kCounters[0].firstChannel, dect2::kCounters[0].values, dect2::kCounters[0].type, table, ownerIdent(process), database),
      m_counter2(net, moduleNumber, dect2::kCounters[1].firstChannel, dect2::kCounters[1].values, dect2::kCounters[1].type, table, ownerIdent(process), database),
      m_counter3(net, moduleNumber, dect2::kCounters[2].firstChannel, dect2::kCounters[2].values, dect2::kCounters[2].type, table, ownerIdent(process), database),
      m_encoder1(net, moduleNumber, dect2::kEncoders[0].firstChannel, dect2::kEncoders[0].values, dect2::kEncoders[0].type, table, ownerIdent(process), database),
      m_encoder2(net, moduleNumber, dect2::kEncoders[1].firstChannel, dect2::kEncoders[1].values, dect2::kEncoders[1].type, table, ownerIdent(process), database),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_dout(net, moduleNumber, master, table, ownerIdent(process), database),
      m_initAin(net, moduleNumber, master, table), m_initDin(net, moduleNumber, master, table),
      m_initKeyb(net, moduleNumber, master, table), m_initDout(net, moduleNumber, table),
      m_initSend(net, moduleNumber, table), m_initSend2(net, moduleNumber, table),
      m_initSync(net, moduleNumber, table), m_initSync2(net, moduleNumber, table),
      m_pwm(net, moduleNumber, master, table, ownerIdent(process), database),
      m_status(net, moduleNumber, database), m_scom0(process, net, moduleNumber, dect2::kSerialChannels[0], table),
      m_scom1(process, net, moduleNumber, dect2::kSerialChannels[1], table),
      m_initSCom0(net, moduleNumber, dect2::kSerialChannels[0], table),
      m_initSCom1(net, moduleNumber, dect2::kSerialChannels[1], table)
{
    connect(dect2::kInputFunction, false);
    connect(dect2::kSerialInFunction, true);
    connect(dect2::kStatusFunction, true);
    m_ain1.setOwner(this);
    m_ain2.setOwner(this);
}

VoDecT2::~VoDecT2() = default;

void VoDecT2::init()
{
    sendPart(m_initAin, dect2::kMessageFunction, 3);
    sendPart(m_initDin, dect2::kMessageFunction, 7);
    sendPart(m_initKeyb, dect2::kMessageFunction, 3);
    sendPart(m_initDout, dect2::kMessageFunction, 8);
    sendPart(m_initSend, dect2::kMessageFunction, 8);
    sendPart(m_initSend2, dect2::kMessageFunction, 3);
    sendPart(m_initSync, dect2::kMessageFunction, 7);
    sendPart(m_initSync2, dect2::kMessageFunction, 7);
    for (PDOBase* settings : {static_cast<PDOBase*>(&m_initSCom0), static_cast<PDOBase*>(&m_initSCom1)}) {
        const long length = settings->serialize(m_transmitMail.data, 8, true);
        if (length != 0) {
            m_transmitMail.functionCode = dect2::kMessageFunction;
            m_transmitMail.length = static_cast<std::uint16_t>(length);
            sendCanMail(m_transmitMail);
        }
    }
}

bool VoDecT2::startCycle()
{
    if (m_dout.hasItems()) {
        m_dout.setFeedback(m_doutWritten);
    }
    if (m_pwm.hasItems()) {
        m_pwm.setFeedback(m_pwmWritten);
    }
    m_diginReceived = !m_digin.hasItems();
    m_group1Received = !m_ain1.hasItems();
    m_group2Received = !m_ain2.hasItems();
    m_doutWritten = false;
    m_pwmWritten = false;
    m_counterReceived[0] = m_counterReceived[1] = m_counterReceived[2] = false;
    m_encoderReceived[0] = m_encoderReceived[1] = false;
    m_ain1.clearNewReadings();
    m_ain2.clearNewReadings();
    return false;
}

void VoDecT2::onInputPdo(CanMail& mail)
{
    const long length = mail.length;
    const int type = length > 0 ? mail.data[0] : -1;
    switch (type) {
    case 0:
        m_ain1.serialize(mail.data, length, false);
        if (m_group2Received) {
            m_ain1.update();
            if (m_ain2.hasItems()) {
                m_ain2.update();
            }
            if (m_diginReceived) {
                m_ain1.first();
                if (m_ain2.hasItems()) {
                    m_ain2.first();
                }
            }
        }
        m_group1Received = true;
        break;
    case 1:
        m_ain2.serialize(mail.data, length, false);
        if (m_group1Received) {
            if (m_ain1.hasItems()) {
                m_ain1.update();
            }
            m_ain2.update();
            if (m_diginReceived) {
                if (m_ain1.hasItems()) {
                    m_ain1.first();
                }
                m_ain2.first();
            }
        }
        m_group2Received = true;
        break;
    case 2:
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
        if (m_group1Received) {
            m_ain1.first();
        }
        if (m_group2Received) {
            m_ain2.first();
        }
        break;
    case 3:
        DebugInfo::reportAssertValue("VoDecT2", 134, type);
        break;
    case 4:
    case 5:
    case 6: {
        VoDecT2CounterInBase* counters[3] = {&m_counter1, &m_counter2, &m_counter3};
        counters[type - 4]->serialize(mail.data, length, false);
        counters[type - 4]->update();
        m_counterReceived[type - 4] = true;
        break;
    }
    case 7:
    case 8: {
        VoDecT2_Encoder* encoders[2] = {&m_encoder1, &m_encoder2};
        encoders[type - 7]->serialize(mail.data, length, false);
        encoders[type - 7]->update();
        m_encoderReceived[type - 7] = true;
        break;
    }
    default:
        break;
    }
}

void VoDecT2::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case dect2::kInputFunction:
        onInputPdo(mail);
        break;
    case dect2::kStatusFunction:
        m_status.serialize(mail.data, mail.length, false);
        break;
    case dect2::kSerialInFunction: {
        // The port is in the low nibble of byte 0; other ports are ignored.
        const int port = mail.length > 0 ? (mail.data[0] & 0x0F) : -1;
        VoDecT2SCom* target = port == 0 ? &m_scom0 : (port == 1 ? &m_scom1 : nullptr);
        if (target != nullptr) {
            target->serialize(mail.data, mail.length, false);
            target->update();
        }
        break;
    }
    default:
        DebugInfo::reportAssertValue("VoDecT2", 182, mail.functionCode);
        break;
    }
}

bool VoDecT2::isInputComplete()
{
    const bool fault = m_status.isFault();
    m_ain1.setStatus(m_group1Received && !fault);
    m_ain2.setStatus(m_group2Received && !fault);
    m_ain1.setExternalError(fault);
    m_ain2.setExternalError(fault);
    m_counter1.setStatus(m_counterReceived[0]);
    m_counter2.setStatus(m_counterReceived[1]);
    m_counter3.setStatus(m_counterReceived[2]);
    m_encoder1.setStatus(m_encoderReceived[0]);
    m_encoder2.setStatus(m_encoderReceived[1]);
    m_digin.setStatus(m_diginReceived);
    m_ain1.supervise();
    m_ain2.supervise();
    return (!m_digin.hasItems() || m_diginReceived) && (!m_ain1.hasItems() || m_group1Received) &&
           (!m_ain2.hasItems() || m_group2Received) && (!m_counter1.hasItems() || m_counterReceived[0]) &&
           (!m_counter2.hasItems() || m_counterReceived[1]) && (!m_counter3.hasItems() || m_counterReceived[2]) &&
           (!m_encoder1.hasItems() || m_encoderReceived[0]) && (!m_encoder2.hasItems() || m_encoderReceived[1]);
}

void VoDecT2::writeOutputs()
{
    if (m_dout.hasItems()) {
        m_dout.update();
        sendPart(m_dout, dect2::kOutputFunction, VoDecT2DOut::kLength);
    }
    m_doutWritten = true;
    if (m_pwm.hasItems()) {
        m_pwm.update();
        sendPart(m_pwm, dect2::kOutputFunction, VoDecT2PWMOut::kLength);
    }
    m_pwmWritten = true;
}

void VoDecT2::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_ain2.onParameterChange(order);
    m_counter1.onParameterChange(order);
    m_counter2.onParameterChange(order);
    m_counter3.onParameterChange(order);
    m_encoder1.onParameterChange(order);
    m_encoder2.onParameterChange(order);
}

void VoDecT2::setOutputSupervision(bool on)
{
    m_dout.setSupervision(on);
    m_pwm.setSupervision(on);
}

IAnalogIn* VoDecT2::getAnalogInput(std::int32_t channel)
{
    IAnalogIn* item = m_ain1.find(channel);
    return item != nullptr ? item : m_ain2.find(channel);
}

IDiginItem* VoDecT2::getDigitalInput(std::int32_t channel) { return m_digin.find(channel); }
