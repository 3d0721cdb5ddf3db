/*
 * Builds the configuration frame of a PWM I/O module from the I/O table. The table is read only
 * during construction, once per configuration unit, and serialize packs the modes and the record
 * kept from then. A later change in the table therefore does not show in the frame.
 */
#include "IoFsm/VoPwmIoInit.h"

#include <cstring>

#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoModuleParts.h"
#include "VoIoModuleInit.h"

VoPwmIoInit::VoPwmIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_outMode{}, m_ainMode{}
{
    voForEachConfigUnit(net, master, "VoPwmIoInit", 60,
                        [&](std::int32_t unit) { collect(table, net, moduleNumber, unit); });
}

void VoPwmIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
    for (int c = 0; c < pwmio::kOutputs; ++c) {
        // Each pair ties a signal type to the mode number that goes into the frame, so a channel
        // configured as VoPwmIoDigitalOut is sent as 2.
        voCollectMode(m_outMode[c], table,
                      {{VoPwmIoTruePWM, 3}, {VoPwmIoCurrentPWM, 4}, {VoPwmIoPWMAsDigitalIn, 1}, {VoPwmIoDigitalOut, 2}},
                      pwmio::kOutChannels[c], parent, "VoPwmIoInit", 78);
    }
    for (int k = 0; k < pwmio::kAnalogInputs; ++k) {
        voCollectMode(m_ainMode[k], table,
                      {{VoPwmIoCurrentAnalogIn, 1}, {VoPwmIoVoltageAnalogIn, 2}, {VoPwmIoAnalogInAsDigitalIn, 3}},
                      pwmio::kAinChannels[k], parent, "VoPwmIoInit", 95);
    }
    zel::io::PwmIoInitItem record;
    // The lookup goes by net and module number, not by unit. Without a match m_record keeps the
    // state it was constructed with.
    if (table.initRecords().find(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoPwmIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPwmIoInit", 230, 152, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // Bytes that none of the calls below writes go out as zero.
    std::memset(buffer, 0, kLength);
    pwmio::Modes modes;
    for (int k = 0; k < pwmio::kAnalogInputs; ++k) {
        modes.analog[k] = m_ainMode[k];
    }
    for (int c = 0; c < pwmio::kOutputs; ++c) {
        modes.output[c] = m_outMode[c];
    }
    voPutPwmValues(m_record, m_outMode, pwmio::kOutputs, buffer + pwmio::kOutValueByte);
    modes.inputTransmission = m_record.m_lModeC;
    modes.sendSetting2 = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeA;
    pwmio::putModes(modes, buffer);
    voPutPeriodsAndSync(m_record, buffer + pwmio::kFirstPeriodByte, buffer + pwmio::kSyncValueByte);
    return kLength;
}
