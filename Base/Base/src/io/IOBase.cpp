#include "Base/io/IOBase.h"

#include "Base/io/IIoModuleOwner.h"
#include "Base/iotable/CanConnectMessage.h"
#include "Base/iotable/IIoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/UnitId.h"

IOBase::IOBase(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const ZelString& text1,
               const ZelString& text2, std::int32_t /*tag*/, zel::io::IIoTable& table)
    : m_text1(text1), m_text2(text2), m_dispatch{false, false, false, false},
      m_address(static_cast<std::uint16_t>(net), 0, false, moduleNumber), m_process(process),
      m_boundIdent(DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0), m_boundFlags{0, 1},
      m_serialDispatch{false, false, false}, m_ownerModule(-1), m_frozen(false), m_freezeOnEmergencyStop(true)
{
    if (net == 1) {
        m_ownerModule = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    }
    m_transmitMail.net = static_cast<std::uint16_t>(net);
    m_transmitMail.broadcast = 0;
    m_transmitMail.module = moduleNumber;
    CommonInitItem common;
    if (table.initRecords().find(net, moduleNumber, common)) {
        m_freezeOnEmergencyStop = common.m_bStopOnEmergency;
    }
}

IOBase::IOBase(std::int32_t net, std::int32_t moduleNumber, const ZelString& text1, const ZelString& text2,
               std::int32_t tag, zel::io::IIoTable& table)
    : IOBase(nullptr, net, moduleNumber, text1, text2, tag, table)
{
}

IOBase::~IOBase() = default;

IAnalogIn* IOBase::getAnalogInput(std::int32_t channel)
{
    DebugInfo::reportAssertValue("IOBase", 321, channel);
    return nullptr;
}

IDiginItem* IOBase::getDigitalInput(std::int32_t channel)
{
    DebugInfo::reportAssertValue("IOBase", 328, channel);
    return nullptr;
}

std::int32_t IOBase::dispatchSlot(std::uint16_t functionCode)
{
    switch (functionCode) {
    case 3: return 0;
    case 5: return 1;
    case 7: return 2;
    case 9: return 3;
    default: return -1;
    }
}

std::int32_t IOBase::serialSlot(std::uint8_t packetType)
{
    switch (packetType) {
    case 3: return 0;
    case 4: return 1;
    case 2: return 2;
    default: return -1;
    }
}

void IOBase::sendConnect(bool connect, std::uint16_t functionCode, std::int32_t line)
{
    if (m_process == nullptr) {
        DebugInfo::reportAssertValue("IOBase", line, m_address.module);
        return;
    }
    CanMailHeader header = m_address;
    header.functionCode = functionCode;
    CanConnectMessage message;
    if (message.set(connect, header)) {
        m_process->postToSelf(message);
    }
}

void IOBase::connect(std::uint16_t functionCode, bool dispatch)
{
    const std::int32_t slot = dispatchSlot(functionCode);
    if (slot >= 0) {
        m_dispatch[slot] = dispatch;
    }
    sendConnect(true, functionCode, 126);
}

void IOBase::disconnect(std::uint16_t functionCode) { sendConnect(false, functionCode, 139); }

bool IOBase::isDispatched(std::uint16_t functionCode) const
{
    const std::int32_t slot = dispatchSlot(functionCode);
    return slot < 0 || m_dispatch[slot];
}

void IOBase::setSerialDispatch(std::uint8_t packetType, bool dispatch)
{
    const std::int32_t slot = serialSlot(packetType);
    if (slot >= 0) {
        m_serialDispatch[slot] = dispatch;
    }
}

bool IOBase::isSerialDispatched(std::uint8_t packetType) const
{
    const std::int32_t slot = serialSlot(packetType);
    return slot < 0 || m_serialDispatch[slot];
}

void IOBase::sendCanMail(CanMail& mail)
{
    if (m_process == nullptr) {
        DebugInfo::reportAssertValue("IOBase", 172, m_address.module);
        return;
    }
    m_process->canSend(mail);
}

ProcessIdent IOBase::getProcessIdent() const
{
    if (m_process == nullptr) {
        DebugInfo::reportAssertValue("IOBase", 182, m_address.module);
        return ProcessIdent();
    }
    return m_process->getProcessIdent();
}

std::uint8_t IOBase::getUnitState() const
{
    std::uint8_t state = 0;
    m_unitStatus.getNmtState(makeUnitId(m_address.module, m_ownerModule), state);
    return state;
}

void IOBase::bindItem(const DataBaseIdent& ident, std::uint8_t first, std::uint8_t second)
{
    m_boundIdent = ident;
    m_boundFlags[0] = first;
    m_boundFlags[1] = second;
}

void IOBase::writeUnlessFrozen()
{
    if (!m_frozen) {
        writeOutputs();
    }
}

void IOBase::freezeOnEmergencyStop()
{
    if (m_freezeOnEmergencyStop) {
        m_frozen = true;
    }
}
