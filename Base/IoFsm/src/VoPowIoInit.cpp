#include "IoFsm/VoPowIoInit.h"

#include <cstring>

#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoModuleParts.h"
#include "VoIoModuleInit.h"

VoPowIoInit::VoPowIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_powerMode{}, m_pwmMode{}, m_hBridgeKind(0)
{
    voForEachConfigUnit(net, master, "VoPowIoInit", 61,
                        [&](std::int32_t unit) { collect(table, net, moduleNumber, unit); });
}

void VoPowIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
    for (int k = 0; k < powio::kPowerOutputs; ++k) {
        voCollectMode(m_powerMode[k], table, {{VoPowIoPowerPWM, 3}, {VoPowIoDigitalIn, 1}, {VoPowIoDigitalOut, 2}},
                      powio::kPowerChannels[k], parent, "VoPowIoInit", 80);
    }
    for (int k = 0; k < powio::kPwmOutputs; ++k) {
        voCollectMode(m_pwmMode[k], table,
                      {{VoPowIoTruePWM, 3},
                       {VoPowIoDigitalIn, 1},
                       {VoPowIoDigitalOut, 2},
                       {VoPowIoCurrentPWM_1, 4},
                       {VoPowIoCurrentPWM_2, 5},
                       {VoPowIoCurrentPWM_3, 6}},
                      powio::kPwmChannels[k], parent, "VoPowIoInit", 96);
    }
    voCollectMode(m_hBridgeKind, table,
                  {{VoPowIoHBridge_1_4_A, 1}, {VoPowIoHBridge_2_7_A, 2}, {VoPowIoHBridge_4_0_A, 3}},
                  powio::kHBridgeChannel, parent, "VoPowIoInit", 112);
    zel::io::PowIoInitItem record;
    if (table.initRecords().find(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoPowIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPowIoInit", 258, 194, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, kLength);
    powio::Modes modes;
    for (int k = 0; k < powio::kPowerOutputs; ++k) {
        modes.power[k] = m_powerMode[k];
        buffer[powio::kOutputValueByte + k] =
            lowByte(m_record.getOutputValue(static_cast<std::uint32_t>(k), m_powerMode[k]));
    }
    for (int k = 0; k < powio::kPwmOutputs; ++k) {
        modes.pwm[k] = m_pwmMode[k];
    }
    voPutPwmValues(m_record, m_pwmMode, powio::kPwmOutputs, buffer + powio::kPwmValueByte);
    modes.hBridge = m_hBridgeKind;
    modes.digitalInTransmission = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeA;
    powio::putModes(modes, buffer);
    voPutPeriods(buffer + powio::kDigitalInPeriodByte,
                 {m_record.m_lTime1, m_record.m_lTime2, m_record.m_lTime4, m_record.m_lTime3});
    voPutLowBytes(buffer + powio::kSyncValueByte, {m_record.m_lOption1, m_record.m_lOption2, m_record.m_lOption3,
                                                   m_record.m_lOption4, m_record.m_lOption5});
    return kLength;
}
