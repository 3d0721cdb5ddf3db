#include "IoFsm/VoPwmIoParts.h"

#include <cstring>

#include "Base/ModuleStatusItems.h"
#include "Base/iotable/IIoTable.h"

VoPwmIoOut::VoPwmIoOut(std::int32_t net, std::int32_t moduleNumber, bool master, int block,
                       zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : VoOutputChannels(database), m_block(block), m_mode{0, 0, 0, 0}, m_raw{0, 0, 0, 0}, m_toggle(false)
{
    bindPwmChannels(table, {VoPwmIoCurrentPWM, VoPwmIoTruePWM, VoPwmIoDigitalOut},
                    pwmio::kOutChannels + kChannels * block, net, moduleNumber, master, process, m_mode);
}

long VoPwmIoOut::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPwmIoOut", 204, 152, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    m_toggle = !m_toggle;
    pwmio::Out out;
    for (int k = 0; k < kChannels; ++k) {
        m_raw[k] = voPwmOutputRaw(m_analog[k], m_digital[k], m_mode[k], 4, m_raw[k], "VoPwmIoOut", 180);
        out.values[k] = m_raw[k];
    }
    out.block = m_block;
    out.toggle = m_toggle;
    pwmio::putOut(out, buffer);
    return kLength;
}

VoPwmIoDigin::VoPwmIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDigitalInputs({"VoPwmIoDigin", 81, 76, kLength}, database)
{
    bindInputs(table, net, moduleNumber, process, [](int i) {
        return i < pwmio::kOutputs ? VoInputPoint{VoPwmIoPWMAsDigitalIn, pwmio::kOutChannels[i]}
                                   : VoInputPoint{VoPwmIoAnalogInAsDigitalIn, pwmio::kAinChannels[i - pwmio::kOutputs]};
    });
}

VoPwmIoAin::VoPwmIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : VoAnalogInputs({"VoPwmIoAin", 76, 71, kLength}, database)
{
    bindFrame(table, VoPwmIoCurrentAnalogIn, VoPwmIoVoltageAnalogIn, pwmio::kAinChannels, frame, net, moduleNumber,
              process);
}

VoPwmIoStatus::VoPwmIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoStatusWords({"VoPwmIoStatus", 50, 45, kLength}, false,
                    {modulestatus::kPwmIoItems[0], modulestatus::kPwmIoItems[1]}, net, moduleNumber, database)
{
}
