// Test helpers of the I/O state machine: a CAN double that keeps what is
// sent and registered, a cycle timer that keeps its starts, a manual clock,
// and a module that records what the machine asks of it.
#ifndef IOFSMTEST_IOFSMTESTSUPPORT_H
#define IOFSMTEST_IOFSMTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Base/io/IIoModuleOwner.h"
#include "Base/io/IOBase.h"
#include "Base/io/IoOutTimeoutException.h"
#include "Base/iotable/IoTableImpl.h"
#include "Base/iotable/ModuleInitItems.h"
#include "IoFsm/IIoCan.h"
#include "IoFsm/IOFSM.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "iotable/IoTableTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace fsmtest {

struct Sent {
    CanMail mail;
    bool local;
};

class RecordingCan : public IIoCan {
public:
    void send(const CanMail& mail, bool local) override { sent.push_back({mail, local}); }
    void registerReceiver(OSH_Mailbox, const CanMailHeader& header) override { registered.push_back(header); }
    void unregisterReceiver(const CanMailHeader& header) override { unregistered.push_back(header); }
    bool is29Bit(std::uint16_t net) override { return net < 2 && extended[net]; }

    std::size_t count(std::uint16_t net, std::uint16_t functionCode) const
    {
        std::size_t n = 0;
        for (const Sent& s : sent) {
            n += s.mail.net == net && s.mail.functionCode == functionCode ? 1 : 0;
        }
        return n;
    }

    std::vector<Sent> sent;
    std::vector<CanMailHeader> registered;
    std::vector<CanMailHeader> unregistered;
    bool extended[2] = {false, false};
};

class RecordingTimer : public IIoCycleTimer {
public:
    void start(std::uint32_t milliseconds) override { starts.push_back(milliseconds); }
    std::uint32_t last() const { return starts.empty() ? 0 : starts.back(); }
    std::vector<std::uint32_t> starts;
};

inline std::atomic<std::uint32_t>& fsmNow()
{
    static std::atomic<std::uint32_t> now{10000};
    return now;
}
inline std::uint32_t fsmTicks() { return fsmNow().load(); }

// Module numbers: 170 + i the IoT2 modules (type 12), 900 + i custom ones
// (type 25).
class FsmModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleNumber() const override { return 0; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleTypeOf(std::int32_t number) const override { return number >= 900 ? 25 : 12; }
    std::int32_t getModuleIndexOf(std::int32_t number) const override { return number % 10; }
};

class RecordingModule : public IOBase, public IIoModuleOwner {
public:
    RecordingModule(std::int32_t net, std::int32_t module, zel::io::IIoTable& table)
        : IOBase(nullptr, net, module, ZelString(), ZelString(), -1, table)
    {
        setProcess(this);
    }

    void init() override { ++inits; }
    void postInit() override { ++postInits; }
    void writeOutputs() override
    {
        ++writes;
        if (timeoutOnWrite) {
            throw zel::iofsm::IoOutTimeoutException(__FILE__, __LINE__, DataBaseIdent(812, 1, 3));
        }
    }
    bool startCycle() override
    {
        ++cycles;
        return true;
    }
    bool isInputComplete() override { return complete; }
    void onParameterChange(DbParamOrder&) override { ++parameterChanges; }
    void onPdo(CanMail& mail) override { pdos.push_back(mail.functionCode); }
    void onSdo(CanMail&) override { ++sdos; }
    void onEmergency(CanMail&) override { ++emergencies; }
    void setOutputSupervision(bool on) override { supervision = on; }

    ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
    void postToSelf(const Message& message) override
    {
        ZelMail mail;
        message.toMail(mail);
        posted.push_back(mail.getMsgId());
    }
    void canSend(const CanMail& mail) override { sent.push_back(mail); }

    int inits = 0;
    int postInits = 0;
    int writes = 0;
    int cycles = 0;
    int parameterChanges = 0;
    int sdos = 0;
    int emergencies = 0;
    bool complete = true;
    bool timeoutOnWrite = false;
    bool supervision = false;
    std::vector<std::uint16_t> pdos;
    std::vector<std::int32_t> posted;
    std::vector<CanMail> sent;
};

class FsmFixture {
public:
    explicit FsmFixture(bool master = true) : safety(false, false), table(&info, safety)
    {
        proctest::ensureShell();
        ModuleInfoProvider::instance()->setModuleInfo(&info);
        setup.master = master;
        setup.intervalMs = 200;
        setup.can = &can;
        setup.timer = &timer;
        setup.canTaskMailbox = reinterpret_cast<OSH_Mailbox>(&mailboxTag);
        setup.ticks = &fsmTicks;
        setup.configurationLoaded = [this] { return loaded; };
        setup.sleep = [this](std::uint32_t ms) {
            sleeps.push_back(ms);
            loaded = true;
        };
    }
    ~FsmFixture() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    IOFSM& make()
    {
        fsm = std::make_unique<IOFSM>(setup);
        return *fsm;
    }
    RecordingModule& add(std::int32_t net, std::int32_t module)
    {
        auto owned = std::make_unique<RecordingModule>(net, module, table);
        RecordingModule& raw = *owned;
        fsm->addModule(net, std::move(owned));
        return raw;
    }
    // The timer's latest start runs out.
    void expire()
    {
        fsmNow() += timer.last();
        fsm->onTick();
    }
    // The module's common init record: it does not freeze on an emergency
    // stop.
    void keepRunningOnEmergencyStop(std::int32_t net, std::int32_t module)
    {
        CommonInitItem keepRunning;
        keepRunning.m_lNet = net;
        keepRunning.m_lModule = module;
        keepRunning.m_bStopOnEmergency = false;
        table.initRecords().add(keepRunning);
    }
    // Start, then through the init state into idle.
    void toIdle()
    {
        fsm->start();
        expire();
    }

    static CanMail frame(std::uint16_t net, std::uint16_t code, std::int32_t module, bool broadcast = false)
    {
        return CanMail(CanMailHeader(net, code, broadcast, module));
    }

    FsmModuleInfo info;
    zel::exception::SafetyActuationConfiguration safety;
    zel::io::IoTableImpl table;
    RecordingCan can;
    RecordingTimer timer;
    int mailboxTag = 0;
    bool loaded = true;
    std::vector<std::uint32_t> sleeps;
    IoFsmSetup setup;
    std::unique_ptr<IOFSM> fsm;
};

// A point of the table for the init messages' tests: net 1, module element
// 1, every machine type, under a table id of its own.
// The values of a point of a module's channel on every machine type, unit
// and configuration, without links, attributes -1, -1 and 0.
inline IoPointParams pointEverywhere(IoType type, std::int32_t tableId, std::int32_t net, std::int32_t instance,
                                     std::int32_t connector, const char* marking)
{
    return iotest::pointEverywhere(type, tableId, net, instance, connector, marking, 0);
}

struct InitPoint {
    BitMask128 options = BitMask128();
    BitMask128 units = BitMask128::ALL;
    std::int32_t mode = 0;
    std::int32_t parameter = 0;
};

inline void addInitPoint(FsmFixture& f, IoType type, std::int32_t connector, const InitPoint& point = InitPoint())
{
    static std::int32_t tableId = 100;
    IoPointParams values = pointEverywhere(type, tableId++, 1, 1, connector, "P1");
    values.unitMask = point.units;
    values.analogMode = point.mode;
    values.modeParameter = point.parameter;
    values.channelOptions = point.options;
    f.table.addPoint(values);
}

} // namespace fsmtest

#endif
