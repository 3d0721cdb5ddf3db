/*
 * Defines the frame parts of the PWM I/O module: an output block, the digital inputs, an analog
 * frame and the status words. The constructors bind channels of the I/O table to items. Only the
 * output part packs its own frame here; the input and status parts hand a frame description to
 * their base classes.
 */
#include "IoFsm/VoPwmIoParts.h"

#include <cstring>

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iotable/IIoTable.h"

VoPwmIoOut::VoPwmIoOut(std::int32_t net, std::int32_t moduleNumber, bool master, int block,
                       zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : VoPwmOutputs(database), m_block(block)
{
    // Each block owns kChannels consecutive entries of kOutChannels: block 0 starts at entry 0,
    // block 1 at entry kChannels.
    bindPwmChannels(table, {VoPwmIoCurrentPWM, VoPwmIoTruePWM, VoPwmIoDigitalOut},
                    pwmio::kOutChannels + kChannels * block, net, moduleNumber, master, process, m_mode);
}

long VoPwmIoOut::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPwmIoOut", 204, 152, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    pwmio::Out out;
    // packChannels fills the values and returns the toggle that has to travel in the same frame.
    out.toggle = packChannels(out.values, 4, "VoPwmIoOut", 180);
    out.block = m_block;
    pwmio::putOut(out, buffer);
    return kLength;
}

VoPwmIoDigin::VoPwmIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDigitalInputs({"VoPwmIoDigin", 81, 76, kLength}, database)
{
    bindInputs(table, net, moduleNumber, process, [](int i) {
        // Outputs used as digital inputs come first. Index kOutputs is therefore the first analog
        // channel, kAinChannels[0].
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
    : VoStatusWords({"VoPwmIoStatus", 50, 45, kLength}, false, {pwmio::kStatusItems[0], pwmio::kStatusItems[1]}, net,
                    moduleNumber, database)
{
}
