#include "IoFsm/IoInit.h"

#include <map>
#include <mutex>

#include "Base/config/SystemConfiguration.h"
#include "Base/io/IOBase.h"
#include "Base/iomodules/IoModuleTypeValues.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "Base/iotable/IoTable.h"
#include "Base/iotable/IoTableImpl.h"
#include "Base/startup/BaseInit.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_tasks.h"
#include "IoFsm/IIoCan.h"
#include "IoFsm/IOCanTask.h"
#include "IoFsm/IOFSM.h"
#include "IoFsm/IOProcess.h"
#include "IoFsm/SerialModule.h"
#include "IoFsm/VoDecT2.h"
#include "IoFsm/VoDecT3.h"
#include "IoFsm/VoIoT2.h"
#include "IoFsm/VoMmiIo.h"
#include "IoFsm/VoMuModule.h"
#include "IoFsm/VoPowIo.h"
#include "IoFsm/VoPwmIo.h"
#include "IoFsm/VoResolver.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "ZelGeneral/sync/SyncProcess.h"
#include "ZelGeneral/timer/ZelTimer.h"

namespace {

// The cycle timer of the program: a single-shot framework timer that mails
// its tick to the I/O process.
class IoZelCycleTimer : public IIoCycleTimer {
public:
    explicit IoZelCycleTimer(const ProcessIdent& receiver) : m_timer(new ZelTimer(receiver, false, 1)) {}
    void start(std::uint32_t milliseconds) override
    {
        m_timer->setPeriod(static_cast<std::int32_t>(milliseconds));
        m_timer->start();
    }

private:
    // Timers live to the end of the program.
    ZelTimer* m_timer;
};

// The module class of each type of the list: the IoModuleCreatorOf of the
// header of the type's class, included above.
#define KALDER_IO_MODULE_CREATOR_ENTRY(Name, constant, code, centralPlace)                                             \
    {constant, IoModuleCreatorOf<constant>::kCreator},
constexpr IoModuleTypeValue<IoModuleCreator> kCreators[] = {KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_CREATOR_ENTRY)};
#undef KALDER_IO_MODULE_CREATOR_ENTRY

std::map<std::int32_t, IoModuleCreator> ownCreators()
{
    std::map<std::int32_t, IoModuleCreator> creators;
    for (const IoModuleTypeValue<IoModuleCreator>& creator : kCreators) {
        if (creator.value != nullptr) {
            creators.emplace(creator.code, creator.value);
        }
    }
    return creators;
}

struct IoInitState {
    std::mutex mutex;
    // The module classes of this library; the machine may add or replace.
    std::map<std::int32_t, IoModuleCreator> creators = ownCreators();
    bool aliveRequested = false;
    IOFSM* fsm = nullptr;
    bool hasProcess = false;
    ProcessIdent processIdent;
};

IoInitState& ioInitState()
{
    static IoInitState* const state = new IoInitState();
    return *state;
}

// A module's net, the one of its CAN address, by which the I/O table tells
// its custom modules apart.
std::int32_t netOfModule(const IOBase& module) { return module.getCanAddress().net; }

// The custom modules the machine's I/O table holds for the net, after the
// configured units: the I/O process becomes their owner; the table keeps
// them.
void addCustomModules(IOFSM& fsm, IIoModuleOwner& owner, std::int32_t net, zel::io::IIoTable& table)
{
    zel::io::IoTableImpl::setIoObjectNetReader(&netOfModule);
    const std::int32_t count = table.countIoObjects(net);
    for (std::int32_t i = 0; i < count; ++i) {
        IOBase* module = table.getIoObject(net, i);
        if (module != nullptr) {
            module->setProcess(&owner);
            fsm.addForeignModule(net, module);
        }
    }
}

void createIoModules(IOFSM& fsm, IIoModuleOwner& owner, bool master,
                     const std::map<std::int32_t, IoModuleCreator>& creators)
{
    const SystemConfiguration* configuration = SystemConfiguration::installed();
    if (configuration == nullptr) {
        return;
    }
    const auto* info = ModuleInfoProvider::instance()->getModuleInfo();
    const std::int32_t ownIndex = info->getModuleIndex();
    for (std::int32_t net = 0; net < 2; ++net) {
        for (const IoModuleType* type : allIoModuleTypes()) {
            const auto creator = creators.find(type->typeCode);
            if (creator == creators.end() || (net == 1 && !type->boom.exists())) {
                continue;
            }
            // The lists give the configured units by unit index.
            ZelList<std::int32_t> units;
            if (net == 0) {
                configuration->getActiveCentralModules(type->typeCode, units);
            } else {
                configuration->getActiveBoomModules(type->typeCode, ownIndex, units);
            }
            for (std::int32_t unit : units) {
                const std::int32_t moduleNumber = info->getModuleNumberOf(type->typeCode, unit);
                if (moduleNumber < 0) {
                    continue;
                }
                std::unique_ptr<IOBase> module = creator->second(owner, net, moduleNumber, net == 0 && master);
                if (module) {
                    fsm.addModule(net, std::move(module));
                }
            }
        }
        addCustomModules(fsm, owner, net, *zel::io::GlobalIoTableProvider::instance()->getIoTable());
    }
}

} // namespace

void setIoModuleCreator(std::int32_t typeCode, IoModuleCreator creator)
{
    IoInitState& state = ioInitState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.creators[typeCode] = creator;
}

void IoInit(bool master, std::int32_t processId, std::int32_t, std::int32_t pcIntervalMs)
{
    IoInitState& state = ioInitState();
    std::unique_lock<std::mutex> lock(state.mutex);
    if (state.hasProcess) {
        DebugInfo::reportAssert("IoInit", 91);
        return;
    }
    printHook("Sync pulse interval = %d\n", static_cast<int>(pcIntervalMs));

    static IoCan can;
    IOCanTask* canTask = new IOCanTask();
    IOProcess* process = new IOProcess(processId, can, canTask->getCanMailbox(), BaseInit::ioInitStatus());
    IoZelCycleTimer* timer = new IoZelCycleTimer(process->getProcessIdent());
    SyncProcess::setupSyncGroup(process->getProcessIdent(), 0);

    IoFsmSetup setup;
    setup.master = master;
    setup.intervalMs = pcIntervalMs;
    setup.can = &can;
    setup.timer = timer;
    setup.canTaskMailbox = canTask->getCanMailbox();
    setup.process = process->getProcessIdent();
    IOFSM* fsm = new IOFSM(setup);
    if (state.aliveRequested) {
        fsm->armAliveSupervision();
    }
    createIoModules(*fsm, *process, master, state.creators);
    createSerialModule(*fsm, *process);
    process->setStateMachine(fsm);
    canTask->setStateMachine(fsm);
    state.fsm = fsm;
    state.processIdent = process->getProcessIdent();
    state.hasProcess = true;
    lock.unlock();

    fsm->setOutputSupervision(true);
    OSH_start();
    zel::hw::OsShell::instance()->OSH_sleep(300);
}

InitDoneFlag& getIoInitialisedFlag() { return BaseInit::ioInitStatus(); }

bool hasIoProcess()
{
    IoInitState& state = ioInitState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.hasProcess;
}

ProcessIdent getIoProcessIdent()
{
    IoInitState& state = ioInitState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.processIdent;
}

void stopIoOutputs()
{
    IoInitState& state = ioInitState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fsm != nullptr) {
        state.fsm->emergencyStop();
    }
}

void enableIoAliveSupervision()
{
    IoInitState& state = ioInitState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fsm != nullptr) {
        state.fsm->armAliveSupervision();
    } else {
        state.aliveRequested = true;
    }
}
