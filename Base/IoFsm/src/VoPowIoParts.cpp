#include "IoFsm/VoPowIoParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/ByteOrder.h"

namespace {

const IoType kPowIoPwmTypes[4] = {VoPowIoTruePWM, VoPowIoCurrentPWM_1, VoPowIoCurrentPWM_2, VoPowIoCurrentPWM_3};
const IoType kPowIoHBridgeTypes[3] = {VoPowIoHBridge_1_4_A, VoPowIoHBridge_2_7_A, VoPowIoHBridge_4_0_A};

// Binds the first of the types that the table has on the channel for the
// unit (voBindAnalogOutput); its place in the list, -1 for none.
template <std::size_t N>
int powIoBindFirst(zel::io::IIoTable& table, const IoType (&types)[N], std::int32_t channel,
                   const VoOutputUnit& unit, const ProcessIdent& process, AoutItem& item)
{
    for (std::size_t t = 0; t < N; ++t) {
        if (voBindAnalogOutput(table, types[t], channel, unit, process, item)) {
            return static_cast<int>(t);
        }
    }
    return -1;
}

} // namespace

VoPowIoOut1::VoPowIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoOutputChannels(database)
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int k = 0; k < kChannels; ++k) {
            if (voBindAnalogOutput(table, VoPowIoPowerPWM, powio::kPowerChannels[k], unit, process, m_analog[k])) {
                m_used = true;
            }
            if (voBindDigitalOutput(table, VoPowIoDigitalOut, powio::kPowerChannels[k], unit, process,
                                    m_digital[k])) {
                m_used = true;
            }
        }
    }
}

long VoPowIoOut1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPowIoOut1", 152, 128, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, kLength);
    for (int k = 0; k < kChannels; ++k) {
        std::int32_t raw = 0;
        if (m_analog[k].isConfigured()) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(m_analog[k].absValue()), 200.0));
        }
        if (m_digital[k].isConfigured()) {
            raw = m_digital[k].value() ? 1 : 0;
        }
        buffer[k] = static_cast<unsigned char>(raw);
    }
    return kLength;
}

void VoPowIoOut1::feedback(bool written, const VoPowIoStatusInterpreter& status)
{
    for (int k = 0; k < kChannels; ++k) {
        setFeedback(k, written && status.getTwoBitState(k + 1) == 0);
    }
}

VoPowIoOut2::VoPowIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoPwmOutputs(database), m_hBridge(database), m_hBridgeKind(0)
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int k = 0; k < kChannels; ++k) {
            const int t = powIoBindFirst(table, kPowIoPwmTypes, powio::kPwmChannels[k], unit, process, m_analog[k]);
            if (t >= 0) {
                m_mode[k] = 3 + t;
                m_used = true;
            }
            if (voBindDigitalOutput(table, VoPowIoDigitalOut, powio::kPwmChannels[k], unit, process, m_digital[k])) {
                m_mode[k] = 2;
                m_used = true;
            }
        }
        const int t = powIoBindFirst(table, kPowIoHBridgeTypes, powio::kHBridgeChannel, unit, process, m_hBridge);
        if (t >= 0) {
            m_hBridgeKind = 1 + t;
            m_used = true;
        }
    }
}

long VoPowIoOut2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoPowIoOut2", 309, 223, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(std::min<long>(length, 8)));
    powio::Out2 out;
    out.toggle = packChannels(out.pwm, 6, "VoPowIoOut2", 260);
    if (m_hBridge.isConfigured() && m_hBridgeKind >= 1 && m_hBridgeKind <= 3) {
        out.hBridgeMagnitude = std::min<std::int32_t>(m_hBridge.absInt() * 10, 1000);
        out.hBridgeNotNegative = !m_hBridge.isNegative();
    }
    powio::putOut2(out, buffer);
    return kLength;
}

void VoPowIoOut2::update()
{
    VoOutputChannels::update();
    m_hBridge.update();
}

void VoPowIoOut2::feedback(bool written, const VoPowIoStatusInterpreter& status)
{
    for (int k = 0; k < kChannels; ++k) {
        setFeedback(k, written && status.getSecondGroupState(k + 1) == 0);
    }
    m_hBridge.setFeedback(written && !status.isBit24Set() ? 1.0 : 0.0);
}

void VoPowIoOut2::setSupervision(bool on)
{
    VoOutputChannels::setSupervision(on);
    m_hBridge.setSupervision(on);
}

VoPowIoDigin::VoPowIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDigitalInputs({"VoPowIoDigin", -1, 63, kLength}, database)
{
    bindInputs(table, net, moduleNumber, process, [](int i) {
        return VoInputPoint{VoPowIoDigitalIn, i < 8 ? powio::kPowerChannels[i] : powio::kPwmChannels[i - 8]};
    });
}

VoPowIoStatus::VoPowIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : m_database(database),
      m_ident(modulestatus::itemOnNet(powio::kStatusItems[0], net), DataBaseIdent::kOwnUnit, voElement(moduleNumber))
{
    initExclusions(net == 1, voElement(moduleNumber),
                   voOwnModuleNumber());
}

long VoPowIoStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame({"VoPowIoStatus", 46, 41, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    m_status = zel::bytes::load32(buffer + 1);
    m_database.setDWord(m_ident, m_status);
    return kLength;
}
