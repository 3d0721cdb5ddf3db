#include "HelvikBase/Net.h"

#include <cstdio>
#include <type_traits>
#include <utility>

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
// The line of the failed check of a missing unit, per module type code.
constexpr std::int32_t kMissingLines[][2] = {
    {Resolver::kTypeCode, 200}, {DecoderT2::kTypeCode, 204}, {DecoderT3::kTypeCode, 208}, {IoT2::kTypeCode, 212},
    {IoDccm::kTypeCode, 216},   {PowIo::kTypeCode, 220},     {PwmIo::kTypeCode, 224},     {MmiIo::kTypeCode, 228}};

constexpr std::pair<std::int32_t, NetUnits::List> kUnitLists[] = {
    {Resolver::kTypeCode, &NetUnits::resolvers}, {DecoderT2::kTypeCode, &NetUnits::decoderT2s},
    {IoT2::kTypeCode, &NetUnits::ioT2s},         {IO_MODULE_MU, &NetUnits::mus},
    {IoDccm::kTypeCode, &NetUnits::ioDccms},     {DecoderT3::kTypeCode, &NetUnits::decoderT3s},
    {IO_MODULE_MUT2, &NetUnits::muT2s},          {PowIo::kTypeCode, &NetUnits::powIos},
    {PwmIo::kTypeCode, &NetUnits::pwmIos},       {MmiIo::kTypeCode, &NetUnits::mmiIos}};

long unitCount(const ZelList<HwUnitNo>* list)
{
    return list != nullptr ? list->count() : 0;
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

NetUnits::List NetUnits::listOf(std::int32_t typeCode)
{
    for (const auto& entry : kUnitLists) {
        if (entry.first == typeCode) {
            return entry.second;
        }
    }
    return nullptr;
}

Net::Net(std::uint16_t netNumber) : Net(nullptr, netNumber, NetUnits()) {}

Net::Net(zel::events::IEventDispatcher* dispatcher, std::uint16_t netNumber, const NetUnits& units)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_netNumber(netNumber),
      m_modules(),
      m_mus(),
      m_muT2s(),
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
    createModulesOf<IoT2>(units.ioT2s, [dispatcher](HwUnitNo) { return new IoT2(dispatcher); });
    createModulesOf<PowIo>(units.powIos, [](HwUnitNo) { return new PowIo(); });
    createModulesOf<PwmIo>(units.pwmIos, [](HwUnitNo) { return new PwmIo(); });
    createModulesOf<MmiIo>(units.mmiIos, [](HwUnitNo) { return new MmiIo(); });
    createModulesOf<IoDccm>(units.ioDccms, [](HwUnitNo) { return new IoDccm(); });
    createModulesOf<Resolver>(units.resolvers, [](HwUnitNo) { return new Resolver(); });
    createModulesOf<DecoderT2>(units.decoderT2s, [](HwUnitNo) { return new DecoderT2(); });
    createModulesOf<DecoderT3>(units.decoderT3s, [](HwUnitNo) { return new DecoderT3(); });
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

void Net::reportMissing(std::int32_t typeCode, HwUnitNo unit)
{
    for (const auto& line : kMissingLines) {
        if (line[0] == typeCode) {
            DebugInfo::reportAssertValue(kNetSource, line[1], unit);
        }
    }
}

bool Net::findMu(std::int32_t typeCode, HwUnitNo unit, OperatorUnit*& module) const
{
    if (typeCode == OperatorUnit::kTypeCode) {
        return m_mus.find(unit, module);
    }
    return typeCode == OperatorUnit::kT2TypeCode && m_muT2s.find(unit, module);
}

void Net::postToModules(const CanMail& mail)
{
    postToMap(std::get<Modules<IoT2>>(m_modules).units, mail);
    postToMap(std::get<Modules<Resolver>>(m_modules).units, mail);
    postToMap(std::get<Modules<DecoderT2>>(m_modules).units, mail);
    postToMap(std::get<Modules<DecoderT3>>(m_modules).units, mail);
    postToMap(m_mus, mail);
    postToMap(m_muT2s, mail);
    postToMap(std::get<Modules<PowIo>>(m_modules).units, mail);
    postToMap(std::get<Modules<PwmIo>>(m_modules).units, mail);
    postToMap(std::get<Modules<MmiIo>>(m_modules).units, mail);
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
