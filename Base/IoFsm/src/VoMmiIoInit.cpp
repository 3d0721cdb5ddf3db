#include "IoFsm/VoMmiIoInit.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoModuleParts.h"
#include "VoIoModuleInit.h"

VoMmiIoInit::VoMmiIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_dioMode{}, m_edioMode{}, m_pwmMode{}, m_ainMode{}
{
    voForEachConfigUnit(net, master, "VoMmiIoInit", 63,
                        [&](std::int32_t unit) { collect(table, net, moduleNumber, unit); });
}

void VoMmiIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
    for (int k = 0; k < mmiio::kDioChannelCount; ++k) {
        voCollectMode(m_dioMode[k], table, {{VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}}, mmiio::kDioChannels[k],
                      parent, "VoMmiIoInit", 82);
    }
    for (int k = 0; k < mmiio::kEdioChannelCount; ++k) {
        voCollectMode(m_edioMode[k], table,
                      {{VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}, {VoMmiIoCounter, 3}, {VoMmiIoEncoder, 4}},
                      mmiio::kEdioChannels[k], parent, "VoMmiIoInit", 100);
    }
    for (int k = 0; k < mmiio::kFirstAinAsDigitalIn; ++k) {
        voCollectMode(m_ainMode[k], table, {{VoMmiIoCurrentAnalogIn, 1}, {VoMmiIoVoltageAnalogIn, 2}},
                      mmiio::kAinChannels[k], parent, "VoMmiIoInit", 118);
    }
    for (int k = mmiio::kFirstAinAsDigitalIn; k < mmiio::kAinChannelCount; ++k) {
        voCollectMode(m_ainMode[k], table,
                      {{VoMmiIoCurrentAnalogIn, 1}, {VoMmiIoVoltageAnalogIn, 2}, {VoMmiIoDigitalIn, 3}},
                      mmiio::kAinChannels[k], parent, "VoMmiIoInit", 136);
    }
    for (int k = 0; k < mmiio::kPwmChannelCount; ++k) {
        voCollectMode(m_pwmMode[k], table,
                      {{VoMmiIoTruePWM, 3}, {VoMmiIoCurrentPWM, 4}, {VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}},
                      mmiio::kPwmChannels[k], parent, "VoMmiIoInit", 154);
    }
    zel::io::MmiIoInitItem record;
    if (table.initRecords().find(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoMmiIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoMmiIoInit", 382, 273, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, kLength);
    mmiio::Modes modes;
    std::copy(std::begin(m_dioMode), std::end(m_dioMode), modes.dio);
    std::copy(std::begin(m_edioMode), std::end(m_edioMode), modes.edio);
    std::copy(std::begin(m_ainMode), std::end(m_ainMode), modes.ain);
    std::copy(std::begin(m_pwmMode), std::end(m_pwmMode), modes.pwm);
    modes.initFlag = m_record.m_bInitFlag;
    modes.analogTransmission = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeC;
    modes.digitalTransmission = m_record.m_lModeA;
    mmiio::putModes(modes, buffer);
    voPutPwmValues(m_record, m_pwmMode, mmiio::kPwmChannelCount, buffer + mmiio::kPwmValueByte);
    voPutPeriodsAndSync(m_record, buffer + mmiio::kAnalogPeriodByte, buffer + mmiio::kSyncValueByte);
    return kLength;
}
