#include "HelvikBase/Net.h"

#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "HelvikBase/CustomIO.h"
#include "HelvikBase/CustomIoEncoder.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr long kCounterEvery = 10;

// Whether the places of the types in the order of making are 0..n-1, each
// once.
template <class... Types>
constexpr bool isOrderOfMaking(std::tuple<Types...>*)
{
    constexpr int places[] = {Types::kMadeAt...};
    for (int place = 0; place < static_cast<int>(sizeof...(Types)); ++place) {
        int count = 0;
        for (int at : places) {
            count += at == place ? 1 : 0;
        }
        if (count != 1) {
            return false;
        }
    }
    return true;
}
static_assert(isOrderOfMaking(static_cast<NetModuleTypes*>(nullptr)),
              "each type of NetModuleTypes needs a place of its own in the order of making");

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
#define KALDER_NET_UNITS_OF(Name, constant, code, centralPlace)                                                        \
    if (typeCode == constant) {                                                                                        \
        return &NetUnits::units##Name;                                                                                 \
    }
    KALDER_IO_MODULE_TYPES(KALDER_NET_UNITS_OF)
#undef KALDER_NET_UNITS_OF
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
    registerTask(OSH_createTask(name, &Task::taskEntry, kSetup.priority, kSetup.stackSize, this));
    CanMailbox mailbox(kSetup.mailboxSize, MailboxName{name});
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

template <class Type>
void Net::createModulesOf(zel::events::IEventDispatcher* dispatcher, const NetUnits& units)
{
    using Module = typename Type::Module;
    createList(units.*Type::kUnits, std::get<Modules<Module>>(m_modules).units, [dispatcher](HwUnitNo) {
        if constexpr (std::is_constructible_v<Module, zel::events::IEventDispatcher*>) {
            return new Module(dispatcher);
        } else {
            static_cast<void>(dispatcher);
            return new Module();
        }
    });
}

void Net::createModules(zel::events::IEventDispatcher* dispatcher, const NetUnits& units)
{
    long names = unitCount(units.unitsMu) + unitCount(units.unitsMuT2);
    eachNetModuleType([&units, &names](auto* type) {
        using Type = std::remove_pointer_t<decltype(type)>;
        if constexpr (std::is_base_of_v<IPeripherialModule, typename Type::Module>) {
            names += unitCount(units.*Type::kUnits);
        }
    });
    m_moduleMap.reserve(names);
    for (int rank = 0; rank < static_cast<int>(std::tuple_size_v<NetModuleTypes>); ++rank) {
        eachNetModuleType([this, dispatcher, &units, rank](auto* type) {
            using Type = std::remove_pointer_t<decltype(type)>;
            if (Type::kMadeAt == rank) {
                createModulesOf<Type>(dispatcher, units);
            }
        });
    }
    createList(units.unitsMu, m_mus, [](HwUnitNo unit) { return newOperatorUnit(unit, OperatorUnit::kTypeCode); });
    createList(
        units.unitsMuT2, m_muT2s, [](HwUnitNo unit) { return newOperatorUnit(unit, OperatorUnit::kT2TypeCode); },
        OperatorUnit::kT2TypeCode);
    if (units.encoder) {
        m_encoder = new CustomIoEncoder();
        m_encoder->start(m_netNumber, CustomIoEncoder::kModuleNumber);
    }
    eachNetModuleType([this, &units](auto* type) {
        using Type = std::remove_pointer_t<decltype(type)>;
        if constexpr (hooksOf<typename Type::Module>().serialChannels.given()) {
            if (const UnitList* list = units.*Type::kUnits) {
                for (HwUnitNo unit : *list) {
                    addSerialItems<typename Type::Module>(unit);
                }
            }
        }
    });
}

template <class Module>
void Net::addSerialItems(HwUnitNo unit)
{
    const std::int32_t moduleNumber = getModuleInfo()->getModuleNumberOf(Module::kTypeCode, unit);
    static const char* const kNetSerialTags[] = {"+", "*"};
    constexpr simhooks::SerialPorts ports = hooksOf<Module>().serialChannels.get();
    static_assert(sizeof ports.connectors / sizeof ports.connectors[0] ==
                  sizeof kNetSerialTags / sizeof kNetSerialTags[0]);
    for (std::size_t port = 0; port < sizeof kNetSerialTags / sizeof kNetSerialTags[0]; ++port) {
        ItemDescriptor descriptor;
        descriptor.ioType = ports.channelType;
        descriptor.net = m_netNumber;
        descriptor.unit = unit;
        descriptor.channelCode = ports.connectors[port];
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

bool Net::findMu(std::int32_t typeCode, HwUnitNo unit, OperatorUnit*& module) const
{
    if (typeCode == OperatorUnit::kTypeCode) {
        return m_mus.find(unit, module);
    }
    return typeCode == OperatorUnit::kT2TypeCode && m_muT2s.find(unit, module);
}

void Net::postToModules(const CanMail& mail)
{
    const auto postFrames = [this, &mail](NetFrames frames) {
        eachNetModuleType([this, &mail, frames](auto* type) {
            using Type = std::remove_pointer_t<decltype(type)>;
            if constexpr (Type::kFrames != NetFrames::kNone) {
                if (Type::kFrames == frames) {
                    postToMap(std::get<Modules<typename Type::Module>>(m_modules).units, mail);
                }
            }
        });
    };
    postFrames(NetFrames::kBeforeOperatorUnits);
    postToMap(m_mus, mail);
    postToMap(m_muT2s, mail);
    postFrames(NetFrames::kAfterOperatorUnits);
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

template <IoModuleTypeCode Code, class Type>
typename NetModuleOf<Code, Type>::Module& NetModuleOf<Code, Type>::get(Net& net, HwUnitNo unit)
{
    return net.get<Module>(unit);
}

template <IoModuleTypeCode Code, class Type>
bool NetModuleOf<Code, Type>::find(const Net& net, HwUnitNo unit, Module*& module)
{
    return net.find(unit, module);
}

#define KALDER_NET_MODULE_OF(Name, constant, code, centralPlace) template struct NetModuleOf<constant>;
KALDER_IO_MODULE_TYPES(KALDER_NET_MODULE_OF)
#undef KALDER_NET_MODULE_OF
