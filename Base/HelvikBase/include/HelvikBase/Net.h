// Net: one simulated CAN net of the simulator (slot and net number 0 to 8:
// 0 the central net, 1 to 4 the boom nets, 5 the resolver net, 6 to 8 the
// display nets). It owns the net's tables of simulated inputs, outputs,
// serial channels and custom I/O nodes, and runs the task "Net<n>_process"
// (priority 36) that alone receives the net's NMT and SYNC frames:
//
// - until the first NMT frame it listens to NMT only (from its construction
//   on, so that frames before the task runs wait); that frame reaches
//   onNmt of every custom I/O then registered, in ascending unit order, and
//   only those are served from then on;
// - afterwards every SYNC frame calls onSync and every NMT frame onNmt of
//   those custom I/Os, and each frame advances the variation of the net's
//   inputs by one step (varyInputs);
// - every tenth frame the count is written at (1, 1) of the console.
// The task of a net opened with 29-bit identifiers only sleeps.
//
// The Net makes, enters and starts the simulated modules of the unit lists
// it is given (each list may be null): those of the simulated module types
// (NetModuleTypes, NetModuleTypes.h) in the order the list gives them, then the
// operator units of type 13, then of type 22, then the position encoder
// when the encoder flag is set. Module by module it enters the module under
// its unit in the map of its type, and (a bus module, IPeripherialModule)
// under its name in the module information in the name map; a second
// module of one name replaces the first there. An operator unit is an MU,
// SdeMu, SafeMu or MU3 as the MU type table gives the kind (0 to 3) of its
// unit. The units of a type with serial channels (serialChannels of its
// hooks, SimulatedModuleHooks.h) get one serial item per channel in the
// serial table. Every NMT and SYNC frame goes to the modules type by type,
// as the list places each type before or after the operator units of type
// 13 and 22, each in ascending unit order, without waiting (a module whose
// mailbox is full misses the frame), then to the custom I/Os and the
// encoder.
//
// get<Class> answers the module of a unit, or for a unit the net lacks the
// type's fallback object (constructed with the Net, never started) after a
// failed check (the Net source file, each type's report a line of its own,
// with the unit); find answers false without a report.
//
// The CAN net of the number must be open before the task runs. A Net holds
// its tables from construction on and lives to the end of the program.
#ifndef HELVIKBASE_NET_H
#define HELVIKBASE_NET_H

#include <cstdint>
#include <tuple>

#include "HelvikBase/CustomIOs.h"
#include "HelvikBase/Inputs.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SComItemTable.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class CanMail;
class CustomIoEncoder;
class IPeripherialModule;
class OperatorUnit;
namespace zel::events {
class IEventDispatcher;
}

class Net : public Task {
    // The modules of one type by unit, and the object get answers for a
    // unit without one (constructed with the Net, never started).
    template <class Module>
    struct Modules {
        ZelMap<HwUnitNo, Module*> units;
        Module fallback;
    };
    template <class List>
    struct MapsOf;
    template <class... Types>
    struct MapsOf<std::tuple<Types...>> {
        typedef std::tuple<Modules<typename Types::Module>...> Maps;
    };
    typedef MapsOf<NetModuleTypes>::Maps ModuleMaps;

public:
    static constexpr ProcessSetup kSetup{TaskPriority::kNet, StackSize{16384}, MailboxSize{100}};
    static constexpr std::uint32_t kExtendedSleepMs = 10000;

    typedef ZelList<HwUnitNo> UnitList;

    // Creates the held task and its mailbox of the same name, then the
    // modules of the lists. The dispatcher goes to the modules of every type
    // constructed with one.
    Net(zel::events::IEventDispatcher* dispatcher, std::uint16_t netNumber, const NetUnits& units);
    // A net without modules.
    explicit Net(std::uint16_t netNumber);

    void run() override;

    std::uint16_t getNetNumber() const { return m_netNumber; }
    Inputs& getInputs() { return m_inputs; }
    Outputs& getOutputs() { return m_outputs; }
    CustomIOs& getCustomIOs() { return m_customIOs; }
    SComItemTable& getSComItems() { return m_scomItems; }

    // One variation step of every analog, then every digital input.
    void varyInputs();

    // The module of a unit: find answers false without it, get the type's
    // fallback after a failed check.
    template <class Module>
    bool find(HwUnitNo unit, Module*& module) const
    {
        return std::get<Modules<Module>>(m_modules).units.find(unit, module);
    }
    template <class Module>
    Module& get(HwUnitNo unit)
    {
        Modules<Module>& modules = std::get<Modules<Module>>(m_modules);
        Module* module = nullptr;
        if (modules.units.find(unit, module)) {
            return *module;
        }
        Module::reportMissing(unit);
        return modules.fallback;
    }
    // The operator unit of the type code (13 or 22) and unit.
    bool findMu(std::int32_t typeCode, HwUnitNo unit, OperatorUnit*& module) const;
    // The net's position encoder; null without the encoder flag.
    CustomIoEncoder* getEncoder() const { return m_encoder; }
    // A copy of the map from module name to module.
    ZelMap<ZelString, IPeripherialModule*> getModules() const { return m_moduleMap; }

private:
    void createModules(zel::events::IEventDispatcher* dispatcher, const NetUnits& units);
    // Makes the module of each unit (make(unit)), enters it in the map,
    // starts it and, for a bus module, enters it under its module's name
    // (of the type code).
    template <class Module, class Make>
    void createList(const UnitList* units, ZelMap<HwUnitNo, Module*>& map, Make make,
                    std::int32_t typeCode = Module::kTypeCode);
    template <class Type>
    void createModulesOf(zel::events::IEventDispatcher* dispatcher, const NetUnits& units);
    template <class Module>
    void addSerialItems(HwUnitNo unit);
    void enterName(IPeripherialModule* module, std::int32_t typeCode, HwUnitNo unit);
    void postToModules(const CanMail& mail);
    void forward(const CanMail& mail, const ZelList<class CustomIO*>& customIOs);

    std::uint16_t m_netNumber;
    ModuleMaps m_modules;
    ZelMap<HwUnitNo, OperatorUnit*> m_mus;
    ZelMap<HwUnitNo, OperatorUnit*> m_muT2s;
    ZelMap<ZelString, IPeripherialModule*> m_moduleMap;
    CustomIoEncoder* m_encoder;
    Inputs m_inputs;
    Outputs m_outputs;
    CustomIOs m_customIOs;
    SComItemTable m_scomItems;
    long m_frames;
};

#endif
