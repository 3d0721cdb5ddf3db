#include "HelvikBase/PowIo.h"

#include "Base/iomodules/PowIoLayout.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kPowIoSource[] = "HelvikBase/Source/PowIo";
constexpr std::int32_t kPowIoPostCheck = 176;

} // namespace

PowIo::PowIo()
    : SdoIoModule(kPowIoSource, kPowIoPostCheck, {1, 240, 120, 120, 210, 4, 0}, kInitObject, kInitSize),
      m_out1(),
      m_out2()
{
    setOutputBlocks(m_out1, &m_out2);
}

void PowIo::start(std::uint16_t net, std::int32_t unitIndex)
{
    startIo("Net%1ld_PowIo_process_%1ld", net, kTypeCode, unitIndex, kPriority);
}

void PowIo::applyInitData(const std::uint8_t* record, std::int32_t)
{
    m_out1.configure(record);
    m_out2.configure(record);
    m_digital.configure(record);
    m_status.configure(record);
}

void PowIo::sendOnSync()
{
    m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
    sendStatusOnSync();
}

void PowIo::publishOutputs(Outputs& outputs, int block)
{
    if (block == 0) {
        publishByMode(outputs, getModuleNumber(), m_out1, powio::kPowerChannels, PowIoOut1::kOutputs);
        return;
    }
    publishByMode(outputs, getModuleNumber(), m_out2, powio::kPwmChannels, PowIoOut2::kOutputs);
    if (m_out2.hasHBridge()) {
        outputs.setAnalogOutputAt(getModuleNumber(), powio::kHBridgeChannel, m_out2.hBridgeValue());
    }
}

bool PowIo::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    if (item.getIoType() != VoPowIoDigitalIn) {
        return false;
    }
    const std::int32_t first = toolinputs::positionIn(powio::kPowerChannels, item.getConnectorCode());
    const std::int32_t second = toolinputs::positionIn(powio::kPwmChannels, item.getConnectorCode());
    if (first >= 0) {
        moduleOnNet<PowIo>(net, item.getUnitNo()).setDigitalInput(first, value ? 1 : 0);
    } else if (second >= 0) {
        moduleOnNet<PowIo>(net, item.getUnitNo()).setDigitalInput(second + powio::kPowerOutputs, value ? 1 : 0);
    }
    return true;
}

void PowIo::findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask)
{
    if (code == 286 || code == 285) {
        byteIndex = 4;
        mask = 1;
    }
}

// get's failed check for a unit the net lacks, a line of this type's own.
void PowIo::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
