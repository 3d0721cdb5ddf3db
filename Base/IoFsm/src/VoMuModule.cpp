#include "IoFsm/VoMuModule.h"

#include "Base/iotable/IoTable.h"
#include "IoFsm/VoMu.h"
#include "IoFsm/VoSdeMu.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/MuTypeTable.h"

VoMuModule::VoMuModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const char* source,
                       const Lines& lines, zel::io::IIoTable& table, DataBaseAccess database)
    : VoModule(process, net, moduleNumber, ZelString(source),
               ModuleInfoProvider::instance()->getModuleInfo()->getModuleTypeOf(moduleNumber), table,
               {source, lines.sdo, lines.emergency}),
      m_source(source), m_lines(lines), m_database(database), m_initSend(net, moduleNumber, table, database),
      m_initSync(net, moduleNumber, database)
{
}

void VoMuModule::sendFrame(std::uint16_t functionCode, PDOBase& part, long length)
{
    const long used = part.serialize(m_transmitMail.data, length, true);
    if (used == 0) {
        return;
    }
    m_transmitMail.functionCode = functionCode;
    m_transmitMail.length = static_cast<std::uint16_t>(used);
    sendCanMail(m_transmitMail);
}

void VoMuModule::init()
{
    sendFrame(mu::kInitFunction, m_initSend, VoMuInitSend::kLength);
    sendFrame(mu::kInitFunction, m_initSync, VoMuInitSync::kLength);
}

void VoMuModule::onTextReply(const CanMail& mail)
{
    if (mail.length < mu::kTextReplyLength) {
        DebugInfo::reportAssertValue(m_source, m_lines.textReply, mail.length);
        return;
    }
    if (mail.data[0] != 0) {
        DebugInfo::reportAssertValue(m_source, m_lines.textReply, mail.data[0]);
        return;
    }
    const std::int32_t unit = m_initSend.getUnit();
    if (unit >= 0) {
        m_database.setWord(DataBaseIdent(kMuTextReply, DataBaseIdent::kOwnUnit, unit), mail.data[mu::kSequenceByte]);
    }
}

void VoMuModule::reportUnknownPdo(const CanMail& mail)
{
    DebugInfo::reportAssertValue(m_source, m_lines.pdo, mail.functionCode);
}

std::unique_ptr<IOBase> createMuModuleOfType(std::int32_t moduleType, IIoModuleOwner* owner, std::int32_t net,
                                             std::int32_t moduleNumber, zel::io::IIoTable& table,
                                             DataBaseAccess database)
{
    const std::int32_t unit = voElement(moduleNumber);
    const std::int32_t muType = MuTypeTable::instance().getMuType(unit);
    switch (muType) {
    case VoMuType:
        return std::unique_ptr<IOBase>(new VoMu(owner, net, moduleNumber, false, table, database));
    case VoSdeMuType:
        return std::unique_ptr<IOBase>(new VoSdeMu(owner, net, moduleNumber, false, table, database));
    case VoSafeMuType:
        return std::unique_ptr<IOBase>(new VoSafeMu(owner, net, moduleNumber, false, table, database));
    case VoMu3Type:
        return std::unique_ptr<IOBase>(new VoMu3(owner, net, moduleNumber, false, table, database));
    default:
        DebugInfo::reportAssertValue("IOFSM", moduleType == VoMuModule::kMuModuleType ? 613 : 657, muType);
        return std::unique_ptr<IOBase>();
    }
}

std::unique_ptr<IOBase> createMuModule(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber, bool)
{
    return createMuModuleOfType(VoMuModule::kMuModuleType, &owner, net, moduleNumber,
                                *zel::io::GlobalIoTableProvider::instance()->getIoTable());
}

std::unique_ptr<IOBase> createMuT2Module(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber, bool)
{
    return createMuModuleOfType(VoMuModule::kMuT2ModuleType, &owner, net, moduleNumber,
                                *zel::io::GlobalIoTableProvider::instance()->getIoTable());
}
