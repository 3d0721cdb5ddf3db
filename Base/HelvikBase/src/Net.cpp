#include "HelvikBase/Net.h"

#include <cstdio>
#include <type_traits>

#include "HelvikBase/CustomIO.h"
#include "HelvikBase/IoType.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr long kCounterEvery = 10;
const char kNetSource[] = "HelvikBase/Source/Net";
constexpr std::int32_t kNetMissingResolverLine = 200;
constexpr std::int32_t kNetMissingDecoderT2Line = 204;
constexpr std::int32_t kNetMissingDecoderT3Line = 208;
constexpr std::int32_t kNetMissingIoT2Line = 212;
constexpr std::int32_t kNetMissingPowIoLine = 220;
constexpr std::int32_t kNetMissingPwmIoLine = 224;
constexpr std::int32_t kNetMissingMmiIoLine = 228;
constexpr std::int32_t kNetMissingIoDccmLine = 216;

long unitCount(const ZelList<HwUnitNo>* list)
{
    return list != nullptr ? list->count() : 0;
}

template <class Module>
bool findModule(const ZelMap<HwUnitNo, Module*>& map, HwUnitNo unit, Module*& module)
{
    return map.find(unit, module);
}

template <class Module>
Module& getModule(const ZelMap<HwUnitNo, Module*>& map, HwUnitNo unit, Module& fallback, std::int32_t line)
{
    Module* module = nullptr;
    if (map.find(unit, module)) {
        return *module;
    }
    DebugInfo::reportAssertValue(kNetSource, line, unit);
    return fallback;
}

// The operator unit of the unit's MU type, of the module type code.
OperatorUnit* newOperatorUnit(HwUnitNo unit, std::int32_t typeCode)
{
    switch (MuTypeTable::instance().getMuType(unit)) {
    case VoSdeMuType:
        return new SdeMu(typeCode);
    case VoSafeMuType:
        return new SafeMu(typeCode);
    case VoMu3Type:
        return new MU3(typeCode);
    case VoMuType:
    default:
        return new MU(typeCode);
    }
}

template <class Module>
void postToMap(const ZelMap<HwUnitNo, Module*>& map, const CanMail& mail)
{
    for (long at = 0; at < map.getCount(); ++at) {
        map.getValueAt(at)->post(mail);
    }
}

} // namespace

Net::Net(std::uint16_t netNumber) : Net(nullptr, netNumber, NetUnits()) {}

Net::Net(zel::events::IEventDispatcher* dispatcher, std::uint16_t netNumber, const NetUnits& units)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_netNumber(netNumber),
      m_resolvers(),
      m_decoderT2s(),
      m_decoderT3s(),
      m_ioT2s(),
      m_powIos(),
      m_pwmIos(),
      m_mmiIos(),
      m_ioDccms(),
      m_mus(),
      m_muT2s(),
      m_fallbackResolver(),
      m_fallbackDecoderT2(),
      m_fallbackDecoderT3(),
      m_fallbackIoT2(),
      m_fallbackPowIo(),
      m_fallbackPwmIo(),
      m_fallbackMmiIo(),
      m_fallbackIoDccm(),
      m_moduleMap(),
      m_encoder(nullptr),
      m_inputs(),
      m_outputs(),
      m_customIOs(),
      m_scomItems(),
      m_frames(0)
{
    char name[32];
    std::snprintf(name, sizeof name, "Net%1ld_process", static_cast<long>(netNumber));
    registerTask(OSH_createTask(name, &Task::taskEntry, kPriority, kStackSize, this));
    CanMailbox mailbox(kMailboxSize, name);
    setMailbox(mailbox.getHandle());
    // NMT frames that come before the task runs wait in the mailbox.
    if (!canIs29Bit(m_netNumber)) {
        canRegisterReceiver(getMailbox(),
                            CanMailHeader(m_netNumber, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
    }
    createModules(dispatcher, units);
}

template <class Module, class Make>
void Net::createList(const UnitList* units, ZelMap<HwUnitNo, Module*>& map, Make make, std::int32_t typeCode)
{
    if (units == nullptr) {
        return;
    }
    map.reserve(units->count());
    for (HwUnitNo unit : *units) {
        Module* module = make(unit);
        map.insert(unit, module);
        module->start(m_netNumber, unit);
        if constexpr (std::is_base_of_v<IPeripherialModule, Module>) {
            enterName(module, typeCode, unit);
        }
    }
}

void Net::createModules(zel::events::IEventDispatcher* dispatcher, const NetUnits& units)
{
    m_moduleMap.reserve(unitCount(units.resolvers) + unitCount(units.decoderT2s) + unitCount(units.ioT2s) +
                        unitCount(units.decoderT3s) + unitCount(units.powIos) + unitCount(units.pwmIos) +
                        unitCount(units.mmiIos) + unitCount(units.mus) + unitCount(units.muT2s));
    createList(units.ioT2s, m_ioT2s, [dispatcher](HwUnitNo) { return new IoT2(dispatcher); });
    createList(units.powIos, m_powIos, [](HwUnitNo) { return new PowIo(); });
    createList(units.pwmIos, m_pwmIos, [](HwUnitNo) { return new PwmIo(); });
    createList(units.mmiIos, m_mmiIos, [](HwUnitNo) { return new MmiIo(); });
    createList(units.ioDccms, m_ioDccms, [](HwUnitNo) { return new IoDccm(); });
    createList(units.resolvers, m_resolvers, [](HwUnitNo) { return new Resolver(); });
    createList(units.decoderT2s, m_decoderT2s, [](HwUnitNo) { return new DecoderT2(); });
    createList(units.decoderT3s, m_decoderT3s, [](HwUnitNo) { return new DecoderT3(); });
    createList(units.mus, m_mus, [](HwUnitNo unit) { return newOperatorUnit(unit, OperatorUnit::kTypeCode); });
    createList(
        units.muT2s, m_muT2s, [](HwUnitNo unit) { return newOperatorUnit(unit, OperatorUnit::kT2TypeCode); },
        OperatorUnit::kT2TypeCode);
    if (units.encoder) {
        m_encoder = new CustomIoEncoder();
        m_encoder->start(m_netNumber, CustomIoEncoder::kModuleNumber);
    }
    if (units.decoderT2s != nullptr) {
        for (HwUnitNo unit : *units.decoderT2s) {
            addSerialItems(unit);
        }
    }
}

void Net::addSerialItems(HwUnitNo unit)
{
    const std::int32_t moduleNumber = getModuleInfo()->getModuleNumberOf(DecoderT2::kTypeCode, unit);
    static const char* const kNetSerialTags[] = {"+", "*"};
    const std::int32_t connectors[] = {DecoderT2::kFirstSerialConnector, DecoderT2::kSecondSerialConnector};
    for (int port = 0; port < 2; ++port) {
        ItemDescriptor descriptor;
        descriptor.ioType = VoDecT2SComType;
        descriptor.net = m_netNumber;
        descriptor.unit = unit;
        descriptor.channelCode = connectors[port];
        descriptor.tag = kNetSerialTags[port];
        descriptor.signalName = "SCOM";
        const ZelString moduleText = getModuleInfo()->getFirstMapText(moduleNumber, netNameIndex(m_netNumber));
        descriptor.moduleText = moduleText.c_str();
        m_scomItems.add(new SimulatedSComItem(descriptor));
    }
}

void Net::enterName(IPeripherialModule* module, std::int32_t typeCode, HwUnitNo unit)
{
    const std::int32_t moduleNumber = getModuleInfo()->getModuleNumberOf(typeCode, unit);
    m_moduleMap[getModuleInfo()->getFirstMapText(moduleNumber, netNameIndex(m_netNumber))] = module;
}

bool Net::findIoT2(HwUnitNo unit, IoT2*& module) const
{
    return findModule(m_ioT2s, unit, module);
}

bool Net::findResolver(HwUnitNo unit, Resolver*& module) const
{
    return findModule(m_resolvers, unit, module);
}

Resolver& Net::getResolver(HwUnitNo unit)
{
    return getModule(m_resolvers, unit, m_fallbackResolver, kNetMissingResolverLine);
}

bool Net::findPowIo(HwUnitNo unit, PowIo*& module) const
{
    return findModule(m_powIos, unit, module);
}

PowIo& Net::getPowIo(HwUnitNo unit)
{
    return getModule(m_powIos, unit, m_fallbackPowIo, kNetMissingPowIoLine);
}

bool Net::findPwmIo(HwUnitNo unit, PwmIo*& module) const
{
    return findModule(m_pwmIos, unit, module);
}

PwmIo& Net::getPwmIo(HwUnitNo unit)
{
    return getModule(m_pwmIos, unit, m_fallbackPwmIo, kNetMissingPwmIoLine);
}

bool Net::findMmiIo(HwUnitNo unit, MmiIo*& module) const
{
    return findModule(m_mmiIos, unit, module);
}

MmiIo& Net::getMmiIo(HwUnitNo unit)
{
    return getModule(m_mmiIos, unit, m_fallbackMmiIo, kNetMissingMmiIoLine);
}

IoDccm& Net::getIoDccm(HwUnitNo unit)
{
    return getModule(m_ioDccms, unit, m_fallbackIoDccm, kNetMissingIoDccmLine);
}

bool Net::findDecoderT2(HwUnitNo unit, DecoderT2*& module) const
{
    return findModule(m_decoderT2s, unit, module);
}

bool Net::findDecoderT3(HwUnitNo unit, DecoderT3*& module) const
{
    return findModule(m_decoderT3s, unit, module);
}

bool Net::findMu(std::int32_t typeCode, HwUnitNo unit, OperatorUnit*& module) const
{
    if (typeCode == OperatorUnit::kTypeCode) {
        return findModule(m_mus, unit, module);
    }
    return typeCode == OperatorUnit::kT2TypeCode && findModule(m_muT2s, unit, module);
}

IoT2& Net::getIoT2(HwUnitNo unit)
{
    return getModule(m_ioT2s, unit, m_fallbackIoT2, kNetMissingIoT2Line);
}

DecoderT2& Net::getDecoderT2(HwUnitNo unit)
{
    return getModule(m_decoderT2s, unit, m_fallbackDecoderT2, kNetMissingDecoderT2Line);
}

DecoderT3& Net::getDecoderT3(HwUnitNo unit)
{
    return getModule(m_decoderT3s, unit, m_fallbackDecoderT3, kNetMissingDecoderT3Line);
}

void Net::postToModules(const CanMail& mail)
{
    postToMap(m_ioT2s, mail);
    postToMap(m_resolvers, mail);
    postToMap(m_decoderT2s, mail);
    postToMap(m_decoderT3s, mail);
    postToMap(m_mus, mail);
    postToMap(m_muT2s, mail);
    postToMap(m_powIos, mail);
    postToMap(m_pwmIos, mail);
    postToMap(m_mmiIos, mail);
}

void Net::run()
{
    if (canIs29Bit(m_netNumber)) {
        for (;;) {
            OSH_sleep(kExtendedSleepMs);
        }
    }
    CanMail mail;
    CanMailbox::receive(getMailbox(), mail);
    // From the first NMT frame on, SYNC frames too; those that come while
    // the custom I/Os handle it wait in the mailbox.
    canRegisterReceiver(getMailbox(), CanMailHeader(m_netNumber, canopen::kSyncFunction, true, CanMailHeader::kNoModule));
    postToModules(mail);
    if (m_encoder != nullptr) {
        m_encoder->post(mail);
    }
    ZelList<CustomIO*> customIOs;
    m_customIOs.getAll(customIOs);
    for (CustomIO* customIo : customIOs) {
        customIo->onNmt(mail);
    }
    for (;;) {
        CanMailbox::receive(getMailbox(), mail);
        if (++m_frames % kCounterEvery == 0) {
            printTextXY(1, 1, "%ld", m_frames);
        }
        postToModules(mail);
        forward(mail, customIOs);
        if (m_encoder != nullptr) {
            m_encoder->post(mail);
        }
        varyInputs();
    }
}

void Net::forward(const CanMail& mail, const ZelList<CustomIO*>& customIOs)
{
    for (CustomIO* customIo : customIOs) {
        if (mail.functionCode == canopen::kSyncFunction) {
            customIo->onSync();
        } else if (mail.functionCode == canopen::kNmtFunction) {
            customIo->onNmt(mail);
        }
    }
}

void Net::varyInputs()
{
    m_inputs.tickAll();
}

std::int32_t netNameIndex(std::int32_t net)
{
    if (net >= 1 && net <= 4) {
        return net - 1;
    }
    if (net == 5) {
        return 7;
    }
    if (net >= 6 && net <= 8) {
        return net + 4;
    }
    return -1;
}
