// The automatic shutdown under test: the real manager over in-memory items,
// a recording event service (delivered by hand), a timer service on a
// manual clock that fires into that event service, and recording fakes of
// the machine objects. cycle() runs one execute and delivers what waits;
// advance(ms) moves the clock and delivers the timers that fell due.
#ifndef AUTOSHUTDOWN_TESTS_AUTOSHUTDOWNRIG_H
#define AUTOSHUTDOWN_TESTS_AUTOSHUTDOWNRIG_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutoShutDown/AutoShutDownManager.h"
#include "Base/Mail/StatusBarMail.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/FakeConfiguration.h"
#include "GearboxTest/ServiceBench.h"
#include "MotorControlTest/SettableMotorResources.h"
#include "RBInterface/RigDataPointIds.h"
#include "ToolsTest/TraceRecorder.h"
#include "support/QuietMailService.h"

namespace shutdowntest {

// The status-bar mails sent, with their receivers.
class RecordingShutDownMails : public QuietMailService {
public:
    struct Sent {
        ProcessIdent to;
        std::int32_t state;
        std::int32_t position;
        std::int32_t symbol;
    };
    using QuietMailService::send;
    void send(const ProcessIdent& to, const Message& message) override
    {
        const auto* mail = dynamic_cast<const StatusBarMail*>(&message);
        ASSERT_NE(nullptr, mail);
        sent.push_back({to, mail->getSymbolState(), mail->getSymbol(), mail->getValue()});
    }
    std::vector<Sent> sent;
};

class ShutDownBench : public rb::test::ServiceBench {
public:
    static constexpr std::int32_t kSymbolId = 77;
    static constexpr std::int32_t kPosition = 5;

    ShutDownBench()
    {
        conf.set("hasLubeMotor", 1);
        conf.set("hasBailingPump", 1);
        conf.set("getThrustMotorLayout", 0);
    }

    // The manager's inputs: the bench's fakes, the symbol at kPosition sent
    // to process -4 only.
    AutoShutDownManager::Inputs inputs()
    {
        AutoShutDownManager::Inputs w;
        w.pConf = &conf;
        w.drillDataSupplier = &supplier;
        w.drillCommandBroker = &broker;
        w.crossheadPos = &crosshead;
        w.motorResources = &motors;
        w.drillDirection = &direction;
        w.eventReport = &report;
        w.datapointServer = &server;
        w.eventService = &events;
        w.timerService = &timers;
        w.mailService = &mails;
        w.debugLogger = &logger;
        w.statusBarPosition = kPosition;
        w.firstTarget = ProcessIdent(-4);
        w.secondTarget = ProcessIdent(-53);
        w.symbolId = kSymbolId;
        return w;
    }

    // Builds the manager with the settings every test starts from:
    // switched on, info messages shown, excavate 3 s, after flush 4 s,
    // wait 5 s, back-off 80 mm at 30 %; rotation on, feed towards the rock.
    void build()
    {
        manager = std::make_unique<AutoShutDownManager>(inputs());
        setBool(DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES, true);
        setLong(DBI_AUTO_SHUTDOWN_EXCAVATE_ROCK_TIME, 3);
        setLong(DBI_AUTO_SHUTDOWN_AFTER_FLUSH_TIME, 4);
        setLong(DBI_AUTO_SHUTDOWN_TURN_OFF_PUMPS_WAIT_TIME, 5);
        setFloat(DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE, 80.0F);
        setLong(DBI_AUTO_SHUTDOWN_FEED_AT_BACK_OFF, 30);
        setBool(DBI_DRILLING_ACTIVE, true);
        setBool(DBI_AUTOSHUTDOWN_ACTIVE, true);
        direction.feed = 1;
        supplier.flow = 60.0;
        supplier.pressure = 70.0;
        mails.sent.clear();
    }

    void cycle()
    {
        manager->execute();
        events.deliver();
    }
    void advance(std::uint64_t ms)
    {
        timers.advance(ms);
        events.deliver();
    }
    void raise(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }
    void stopPosition() { raise(rb::drillfsm::EvDrillStopPosReached::prototype()); }

    // The states entered, from their entry texts, since the last call.
    std::vector<std::string> entered()
    {
        std::vector<std::string> names;
        const std::string prefix = "AutoShutDown   S";
        for (; m_seen < logger.lines.size(); ++m_seen) {
            const std::string& line = logger.lines[m_seen];
            if (line.compare(0, prefix.size(), prefix) == 0 && line != "AutoShutDown   SEndOnTimerExpired") {
                names.push_back(line.substr(prefix.size() - 1));
            }
        }
        return names;
    }
    std::string state() const { return manager->fsm().getCurrentState()->getName().c_str(); }

    rb::test::FakeConfiguration conf;
    drilltest::FakeDrillDataSupplier supplier;
    drilltest::FakeBroker broker{13};
    drilltest::FakeCrosshead crosshead;
    motortest::SettableMotorResources motors;
    drilltest::FakeDirection direction;
    RecordingShutDownMails mails;
    toolstest::TraceRecorder logger;
    std::unique_ptr<AutoShutDownManager> manager;

private:
    std::size_t m_seen = 0;
};

} // namespace shutdowntest

#endif
