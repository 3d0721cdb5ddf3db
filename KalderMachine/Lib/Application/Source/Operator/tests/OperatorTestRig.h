// The operator input under test on a real drill context (MachineCycleRig):
// the operating-mode machine over the machine's items, with recorded key
// LEDs, the events seen on the context's service (dispatched or published)
// and the mails sent to the displays and the move process.
#ifndef OPERATOR_TESTS_OPERATORTESTRIG_H
#define OPERATOR_TESTS_OPERATORTESTRIG_H

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/mpl/vector.hpp>
#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/LeverStatus.h"
#include "MiscTest/MachineCycleRig.h"
#include "Operator/IKMKeyLeds.h"
#include "Operator/KMAllocKeyData.h"
#include "Operator/KMAllocKeyDataObj.h"
#include "Operator/KMAllocKeyFsm.h"
#include "KMEvents/KMButtonEvents.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "Operator/KMKeyEvents.h"
#include "KMEvents/KMModeEvents.h"
#include "KMEvents/StingerButtonEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "Water/WaterEvents.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace optest {

constexpr std::int32_t kAllocByOpNo = BaseDbTable::DBI_ALLOC_BY_OP_NO;

// The operator panel's drill input: it commands 4 (at the lever), is never
// idle and always has a command; its update and its lever answer valid as
// given.
class PanelDrillInput : public rb::drillfsm::IDrillInput {
public:
    explicit PanelDrillInput(bool valid) : m_valid(valid) {}
    int getCommand() override { return 4; }
    int takeCommand() override { return 4; }
    bool isIdle() override { return false; }
    bool update() override { return m_valid; }
    bool isLeverValid() override { return m_valid; }
    bool hasCommand() override { return true; }
    bool isPosted() override { return false; }

private:
    bool m_valid;
};

// Calls in the order made, named: "drive start", "on 41", ...
class CallLog {
public:
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back(call);
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::string> out;
        out.swap(m_calls);
        return out;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

// "on 41", "off 41", "on 32@1", in the order switched.
class RecordingKeyLeds : public km::IKMKeyLeds {
public:
    void ledOn(std::int32_t key) override { m_log.add("on " + std::to_string(key)); }
    void ledOff(std::int32_t key) override { m_log.add("off " + std::to_string(key)); }
    void ledOnAtPanel(std::int32_t key, std::int32_t panel) override
    {
        m_log.add("on " + std::to_string(key) + "@" + std::to_string(panel));
    }
    std::vector<std::string> take() { return m_log.take(); }

private:
    CallLog m_log;
};

using RecordedPublished =
    boost::mpl::vector<km::KMInternalKeyEvents, WiperEvents, kalder::water::KMWaterEvents,
                       kalder::misc::KMExternalMiscEvents, kalder::stinger::PwmStingerManagerFsmEvents>;

// The key, mode and button events the context's handlers see, named; the
// derrick buttons with their pressed flag ("EvDerrickPlunchLockButton 1"),
// the key events with code and state ("KMKeyEvent 33/0").
class EventRecorder : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override;
    std::vector<std::string> take();
    // Whether the key and allocation events that come in (the mail
    // handler's) are recorded as well; they are by default.
    void recordInputs(bool record) { m_inputs = record; }
    // The last KMKeyEvent seen (null when none).
    boost::intrusive_ptr<km::KMKeyEvent> lastKeyEvent() const;
    // The instance of the last event named so.
    const zel::events::Event* lastInstance() const;

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_names;
    boost::intrusive_ptr<km::KMKeyEvent> m_lastKey;
    const zel::events::Event* m_last = nullptr;
    bool m_inputs = true;
};

// The mails taken from one recording sink, as their message ids and words.
std::vector<ZelMail> takeMails(std::int32_t processId);

// One drill context with the recorders; the operating-mode machine once
// built.
class OperatorMachine {
public:
    OperatorMachine();
    ~OperatorMachine();
    OperatorMachine(const OperatorMachine&) = delete;
    OperatorMachine& operator=(const OperatorMachine&) = delete;

    // The operating-mode machine (allocation deallocated, mode 0).
    void buildMachine(std::int32_t waterSystem = 0);
    std::int32_t mode() { return rig.getLong(DBI_KM_MACHINE_MODE); }
    const char* activeLeaf() const;
    // Dispatched on the context's service, then cycles until delivered.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event);
    void key(std::int32_t code, std::int32_t state);
    // The status-bar symbols mailed to the display since the last call.
    std::vector<std::int32_t> statusBar();
    // The allocated flags mailed to the move process since the last call.
    std::vector<bool> setupAllocations();
    // Panel 0 holds the machine, its levers centred, the thrust motor
    // running.
    void readyForSetup();

    kmtest::MachineCycleRig rig;
    RecordingKeyLeds leds;
    EventRecorder recorder;
    zel::events::MultiEventSubscription<RecordedPublished> published;
    std::unique_ptr<kalder::KMConf> conf;
    ruDedu::LeverStatus* leverStatus = nullptr;
    km::allockey::KMAllocKeyDataObj* dataObj = nullptr;
    km::allockey::KMAllocKeyFsm* fsm = nullptr;
    km::allockey::KMAllocKeyData* data = nullptr;
};

class OperatorRigTest : public ::testing::Test, public OperatorMachine {};

// The mail the panel sends with the message as its body.
template <class Message>
ZelMail panelMail(const Message& message)
{
    ZelMail mail;
    mail.reset(-2, -1, 0);
    message.toMail(mail);
    return mail;
}

} // namespace optest

#endif
