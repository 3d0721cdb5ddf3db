/*
 * Records what the operating-mode machine does on a drill context and hands it to the tests as
 * plain strings, numbers and flags. Events run through the context's service into a recorder that
 * turns them into names, while mails land in one sink per receiving process. A test sets items,
 * calls buildMachine, sends events or keys through dispatch, and then reads the results. Reading
 * with one of the take functions also empties the record, so each read covers what came since the
 * last one. The mail sinks are shared by all fixtures in the test process, which is why each new
 * fixture drains them first.
 */
#include "OperatorTestRig.h"

#include <typeinfo>

#include "Alloc/RigCommonAllocationMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "MiscTest/ConfigItemWriter.h"

namespace optest {

namespace {

// The sinks are function-local statics: the first call creates all three, whatever id it asks for,
// and they live until the process ends. Ids other than -4 and -53 get the move sink.
rigc::test::RecordingMailSink& sinkOf(std::int32_t processId)
{
    static rigc::test::RecordingMailSink display(-4);
    static rigc::test::RecordingMailSink cci(-53);
    static rigc::test::RecordingMailSink move(-135);
    switch (processId) {
    case -4:
        return display;
    case -53:
        return cci;
    default:
        return move;
    }
}

// Compares the exact dynamic type, so an event of a class derived from T does not match. On a
// match it fills out and returns true, which ends the chain of || in handle; otherwise out is left
// untouched.
template <class T>
bool named(const zel::events::Event& event, const char* name, std::string& out)
{
    if (typeid(event) == typeid(T)) {
        out = name;
        return true;
    }
    return false;
}

} // namespace

std::vector<ZelMail> takeMails(std::int32_t processId)
{
    return sinkOf(processId).take();
}

// Builds a label for the event, then stores it unless the event is unknown or filtered out. The
// answer is true in every case, also for events that are not recorded. Some labels are shorter
// than the class name, such as EvAirRegIncPressed, and tests must compare with the label.
bool EventRecorder::handle(const zel::events::Event& event)
{
    using namespace km;
    using namespace km::allockey;
    using namespace kalder::water;
    using namespace kalder::misc;
    std::string name;
    // The casts in this chain also accept derived classes, unlike named, and give access to the
    // code, state or pressed flag that goes into the label.
    if (const auto* key = dynamic_cast<const KMKeyEvent*>(&event)) {
        name = "KMKeyEvent " + std::to_string(key->getKeyCode()) + "/" + std::to_string(key->getKeyMail().getKeyState());
        // This guard ends with the branch, before the lock is taken again further down. std::mutex
        // is not recursive, so holding it across both places would deadlock.
        std::lock_guard<std::mutex> guard(m_lock);
        // The counted pointer keeps the key event alive after the dispatch. It needs a non-const
        // pointer, hence the cast.
        m_lastKey = boost::intrusive_ptr<KMKeyEvent>(const_cast<KMKeyEvent*>(key));
    } else if (const auto* in = dynamic_cast<const KMIncomingKeyEvent*>(&event)) {
        name = "KMIncomingKeyEvent " + std::to_string(in->getKeyCode()) + "/" +
               std::to_string(in->getKeyMail().getKeyState()) + "/" + std::to_string(in->getKeyMail().getWord());
    } else if (const auto* lock = dynamic_cast<const EvDerrickPlunchLockButton*>(&event)) {
        name = std::string("EvDerrickPlunchLockButton ") + (lock->isPressed() ? "1" : "0");
    } else if (const auto* unlock = dynamic_cast<const EvDerrickPlunchUNLockButton*>(&event)) {
        name = std::string("EvDerrickPlunchUNLockButton ") + (unlock->isPressed() ? "1" : "0");
    } else if (const auto* enable = dynamic_cast<const EvDerrickPlunchEnabledButton*>(&event)) {
        name = std::string("EvDerrickPlunchEnabledButton ") + (enable->isPressed() ? "1" : "0");
    } else if (const auto* up = dynamic_cast<const EvDerrickTiltSupportUpButton*>(&event)) {
        name = std::string("EvDerrickTiltSupportUpButton ") + (up->isPressed() ? "1" : "0");
    } else if (const auto* down = dynamic_cast<const EvDerrickTiltSupportDownButton*>(&event)) {
        name = std::string("EvDerrickTiltSupportDownButton ") + (down->isPressed() ? "1" : "0");
    } else if (!(named<EvKMModeIdle>(event, "EvKMModeIdle", name) ||
                 named<EvKMModeSetup>(event, "EvKMModeSetup", name) ||
                 named<EvKMModeDrilling>(event, "EvKMModeDrilling", name) ||
                 named<EvKMModeDieselDrilling>(event, "EvKMModeDieselDrilling", name) ||
                 named<KMModeSetupKeyEvent>(event, "KMModeSetupKeyEvent", name) ||
                 named<KMModeDrillingKeyEvent>(event, "KMModeDrillingKeyEvent", name) ||
                 named<KMAllocKeyEvent>(event, "KMAllocKeyEvent", name) ||
                 named<KMDeallocKeyEvent>(event, "KMDeallocKeyEvent", name) ||
                 named<EvResetQuorIdleTimer>(event, "EvResetQuorIdleTimer", name) ||
                 named<EvShutdownQuorSystem>(event, "EvShutdownQuorSystem", name) ||
                 named<EvRemotePanelAllocationButtonPressed>(event, "EvRemotePanelAllocationButtonPressed", name) ||
                 named<EvButtonDisablePositionStingerInterlockPushed>(event, "EvStingerInterlockPushed", name) ||
                 named<EvButtonDisablePositionStingerInterlockReleased>(event, "EvStingerInterlockReleased", name) ||
                 named<EvButtonBailingWaterPressed>(event, "EvButtonBailingWaterPressed", name) ||
                 named<EvMuckChuteWaterPressed>(event, "EvMuckChuteWaterPressed", name) ||
                 named<EvMuckChuteWaterReleased>(event, "EvMuckChuteWaterReleased", name) ||
                 named<EvWaterFlowIncreasePressed>(event, "EvWaterFlowIncreasePressed", name) ||
                 named<EvWaterFlowIncreaseReleased>(event, "EvWaterFlowIncreaseReleased", name) ||
                 named<EvWaterFlowDecreasePressed>(event, "EvWaterFlowDecreasePressed", name) ||
                 named<EvWaterFlowDecreaseReleased>(event, "EvWaterFlowDecreaseReleased", name) ||
                 named<EvWaterpumpOnOffPressed>(event, "EvWaterpumpOnOffPressed", name) ||
                 named<EvWiperButtonPressed>(event, "EvWiperButtonPressed", name) ||
                 named<EvWiperButtonReleased>(event, "EvWiperButtonReleased", name) ||
                 named<EvExtAirButtonPressed>(event, "EvExtAirButtonPressed", name) ||
                 named<kalder::stinger::EvStingerAutoButtonPressed>(event, "EvStingerAutoButtonPressed", name) ||
                 named<EvAirPressureRegulatorIncreaseButtonPressed>(event, "EvAirRegIncPressed", name) ||
                 named<EvAirPressureRegulatorIncreaseButtonReleased>(event, "EvAirRegIncReleased", name) ||
                 named<EvAirPressureRegulatorDecreaseButtonPressed>(event, "EvAirRegDecPressed", name) ||
                 named<EvAirPressureRegulatorDecreaseButtonReleased>(event, "EvAirRegDecReleased", name))) {
        return true;
    }
    // rfind with position 0 tests for a prefix. With inputs switched off, "KMModeSetupKeyEvent" is
    // dropped by the "KMMode" prefix, while "EvKMModeSetup" stays because it begins with "Ev".
    // "KMKeyEvent" labels match none of the prefixes and stay too.
    if (!m_inputs && (name.rfind("KMIncomingKeyEvent", 0) == 0 || name.rfind("KMAllocKeyEvent", 0) == 0 ||
                      name.rfind("KMDeallocKeyEvent", 0) == 0 || name.rfind("KMMode", 0) == 0)) {
        return true;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_names.push_back(name);
    // Just the address is kept, without a reference, so it serves to compare identity and does not
    // keep the event alive.
    m_last = &event;
    return true;
}

// Swapping under the lock hands over the names and leaves the list empty in one step, so no event
// is lost or returned twice. The last key event and the last instance are not reset.
std::vector<std::string> EventRecorder::take()
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::string> out;
    out.swap(m_names);
    return out;
}

boost::intrusive_ptr<km::KMKeyEvent> EventRecorder::lastKeyEvent() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lastKey;
}

const zel::events::Event* EventRecorder::lastInstance() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_last;
}

OperatorMachine::OperatorMachine()
{
    // Mails left by an earlier fixture would otherwise show up in this one's first statusBar or
    // setupAllocations.
    for (std::int32_t sink : {-4, -53, -135}) {
        takeMails(sink);
    }
    rig.setLong(kAllocByOpNo, -2);
    rig.onContext([this] {
        rig.events()->addEventHandler(&recorder);
        rig.events()->subscribe(&published);
    });
}

// The rig is declared before the recorder and the subscription, so it is destroyed after them.
// Both are taken off its service here, while they still exist.
OperatorMachine::~OperatorMachine()
{
    rig.onContext([this] {
        rig.events()->unsubscribe(&published);
        rig.events()->removeEventHandler(&recorder);
    });
}

// The order follows the dependencies: the data object needs the lever status, and the data needs
// the configuration, the data object and the state machine. The water option is set before the
// configuration is handed on.
void OperatorMachine::buildMachine(std::int32_t waterSystem)
{
    conf = std::make_unique<kalder::KMConf>();
    misctest::setConfigItem(conf->options(), KMConf1::USE_WATER_SYSTEM, waterSystem);
    leverStatus = rig.make<ruDedu::LeverStatus>([this] { return new ruDedu::LeverStatus(*rig.datapoints()); });
    dataObj = rig.make<km::allockey::KMAllocKeyDataObj>([this] {
        return new km::allockey::KMAllocKeyDataObj(
            leverStatus, rig.boolPoint(DBI_THRUST_MOTOR_RUNNING), rig.boolPoint(DBI_HYDDRIVE_RUNNING),
            rig.boolPoint(DBI_DIESEL_ENGINE_ON), rig.boolPoint(DBI_DRILLING_ACTIVE), rig.boolPoint(DBI_GUI_THRUST_ON),
            rig.longPoint(kAllocByOpNo));
    });
    // The state machine and its data need each other: the data's constructor takes the machine,
    // and build takes the finished data. So the machine is made first and built inside the next
    // factory.
    fsm = rig.make<km::allockey::KMAllocKeyFsm>([] { return new km::allockey::KMAllocKeyFsm(); });
    // Built right after the data object, before any event reaches it.
    data = rig.make<km::allockey::KMAllocKeyData>([this] {
        auto* made = new km::allockey::KMAllocKeyData(fsm, rig.events(), rig.timers(), dataObj, conf.get(),
                                                      rig.longPoint(DBI_KM_MACHINE_MODE), &leds);
        fsm->build(*made);
        return made;
    });
    rig.cycle();
}

// Needs buildMachine first, as fsm is null until then. The four mode states are tried in order,
// then SKMDeallocKey; "none" means that none of the five is active.
const char* OperatorMachine::activeLeaf() const
{
    for (const char* name : {"SKMIdle", "SKMModeSetup", "SKMModeDrilling", "SKMModeDieselDrilling"}) {
        if (fsm->stateNamed(name)->isActive()) {
            return name;
        }
    }
    return fsm->stateNamed("SKMDeallocKey")->isActive() ? "SKMDeallocKey" : "none";
}

void OperatorMachine::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    // The event is captured by value, so the lambda holds its own reference to it.
    rig.onContext([this, event] { rig.events()->dispatch(event); });
    rig.cycle(2);
}

void OperatorMachine::key(std::int32_t code, std::int32_t state)
{
    boost::intrusive_ptr<km::KMIncomingKeyEvent> incoming(new km::KMIncomingKeyEvent());
    KeyMail mail;
    mail.setKeyCode(code);
    mail.setKeyState(state);
    // The code goes into both the event and its mail, while the state is in the mail alone. The
    // recorder reads the code from the event and the state from the mail.
    incoming->setKeyCode(code);
    incoming->setKeyMail(mail);
    dispatch(incoming);
}

std::vector<std::int32_t> OperatorMachine::statusBar()
{
    std::vector<std::int32_t> symbols;
    for (ZelMail& mail : takeMails(-4)) {
        // These checks do not stop the loop: a mail that fails one still adds its value to the
        // result, and the test is marked as failed. Mails with the values 3 and 5 give {3, 5}.
        EXPECT_EQ(StatusBarMail::kMessageId, mail.getMsgId());
        EXPECT_EQ(-2, mail.getSender().getProcessId());
        StatusBarMail message;
        message.fromMail(mail);
        EXPECT_EQ(8, message.getSymbolState());
        EXPECT_EQ(0, message.getSymbol());
        symbols.push_back(message.getValue());
    }
    return symbols;
}

std::vector<bool> OperatorMachine::setupAllocations()
{
    std::vector<bool> flags;
    for (ZelMail& mail : takeMails(-135)) {
        // A mail of another kind fails the test and is skipped, so its body is never decoded as an
        // allocation.
        if (mail.getMsgId() != RigCommonAllocationMail::kMessageId) {
            ADD_FAILURE() << "mail " << mail.getMsgId() << " to the move process";
            continue;
        }
        RigCommonAllocationMail message;
        message.fromMail(mail);
        flags.push_back(message.isAllocated());
    }
    return flags;
}

void OperatorMachine::readyForSetup()
{
    // Replaces the -2 set by the constructor. This method runs no cycle of its own.
    rig.setLong(kAllocByOpNo, 0);
    rig.setBool(DBI_LEV_OP_IS_CENTERED, true);
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
}

} // namespace optest
