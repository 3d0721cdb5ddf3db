/*
 * Sums the oil volume changes of the registered clients and reports a leak when the loss reaches
 * the sum they are allowed. A pump start resets the clients and schedules a timer, and its expiry
 * arms the supervision. From then on update() runs evaluate() as long as the enable input is set
 * and no mode inhibits it, then publishes the balance and the verdict. The leak report is latched
 * in m_leakReported, which evaluate() sets and withdrawLeakReport() clears.
 */
#include "KMDiagnostics/OilLeakageSupervisorKM.h"

#include <cstdarg>
#include <cstdio>

#include "Base/eventreport/EventReporting.h"
#include "QuorSystem/EventReportAdapter.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DeveloperLog.h"

namespace km::diagnostics {

namespace {

void append(ZelString& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(ZelString& text, const char* format, ...)
{
    // Text beyond 255 characters is cut off by vsnprintf, which keeps the last byte for the
    // terminator. A client with a very long name therefore loses the end of its log entry, but
    // nothing is overrun.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    text += line;
}

} // namespace

OilLeakageSupervisorKM::OilLeakageSupervisorKM(zel::events::IEventService* eventService,
                                               zel::time::ITimerService* timerService,
                                               zel::datapoint::BoolDatapoint* enableInput,
                                               std::int32_t detectedEventId, std::int32_t disabledEventId,
                                               std::int32_t logPeriod, zel::datapoint::FloatDatapoint* balanceOutput,
                                               zel::datapoint::BoolDatapoint* debugLogging,
                                               rb::IEventReport* eventReport)
    : m_pEnableInput(enableInput),
      m_detectedEventId(detectedEventId),
      m_disabledEventId(disabledEventId),
      m_pBalanceOutput(balanceOutput),
      m_pDebugLogging(debugLogging),
      m_logPeriod(logPeriod),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pEventReport(rb::eventReportOrProgram(eventReport))
{
    zel::assert::assertNotNull(m_pEventService, "OilLeakageSupervisorKM::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "OilLeakageSupervisorKM::m_pTimerService", __FILE__, __LINE__);
    m_eventEntry.enter(m_pEventService, this);
    m_watch.add({m_pEnableInput});
}

OilLeakageSupervisorKM::~OilLeakageSupervisorKM() = default;

// Disabled clients are reset too, unlike in evaluate(), which skips them.
void OilLeakageSupervisorKM::resetAll()
{
    for (rb::diagnostics::oilLeakage::OilLeakageClient* client : m_clients) {
        client->reset();
    }
}

void OilLeakageSupervisorKM::setPumpsRunning(bool running)
{
    // One arming delay at a time: a further start restarts it, so a single
    // stop always disarms.
    if (m_timerPending) {
        m_pTimerService->cancelTimer(EvPumpStartTimerExpired::prototype());
        m_timerPending = false;
    }
    // Both a start and a stop disarm. After a start, update() reports a sound system until the
    // timer event arrives.
    m_armed = false;
    if (running) {
        resetAll();
        m_pTimerService->scheduleTimer(EvPumpStartTimerExpired::prototype(), kPumpStartDelayMs);
        m_timerPending = true;
    }
}

void OilLeakageSupervisorKM::handle(const EvPumpStartTimerExpired&)
{
    m_timerPending = false;
    m_armed = true;
    // The clients were already reset at the pump start. Resetting them again here keeps what
    // happened during the delay out of the first evaluation, and a leak reported before the
    // restart is taken back.
    resetAll();
    withdrawLeakReport();
}

void OilLeakageSupervisorKM::withdrawLeakReport()
{
    // The flag keeps a "false" state from being sent when no leak was reported, so callers need
    // not check first.
    if (m_leakReported) {
        m_leakReported = false;
        m_pEventReport->reportState(m_detectedEventId, false, zel::eventreport::EventReporting::reportingIdent());
    }
}

bool OilLeakageSupervisorKM::evaluate()
{
    ZelString text(";");
    bool logCycle = false;
    // The counter advances per evaluation, not per update, and also while debug logging is off.
    // With a period of 3, the third, sixth and ninth evaluations are log cycles; a period of 1 or
    // less makes each one a log cycle.
    if (++m_logCounter >= m_logPeriod) {
        logCycle = true;
        m_logCounter = 0;
    }
    const bool log = m_pDebugLogging->get() && logCycle;
    float changes = 0.0F;
    float allowed = 0.0F;
    bool anyEnabled = false;
    for (rb::diagnostics::oilLeakage::OilLeakageClient* client : m_clients) {
        if (!client->isEnabled()) {
            continue;
        }
        anyEnabled = true;
        // sample() has to come before getLeakage() and getReport(), so that both refer to this
        // evaluation's sample.
        client->sample();
        const float change = client->getLeakage();
        changes += change;
        allowed += client->getSecondaryValue();
        if (log) {
            ZelString name;
            float volume = 0.0F;
            float last = 0.0F;
            float value = 0.0F;
            std::int32_t count = 0;
            client->getReport(name, volume, last, value, count);
            append(text, "%s;%.1f;%.1f;%.1f;%.1f;%d;", name.c_str(), static_cast<double>(volume),
                   static_cast<double>(change), static_cast<double>(allowed), static_cast<double>(value),
                   static_cast<int>(count));
        }
    }
    if (log) {
        append(text, "system;%.1f;%.1f;", static_cast<double>(allowed), static_cast<double>(changes));
        writeDeveloperLogKind0(text, 0);
    }
    m_systemBalance = changes;
    // Without an enabled client nothing is supervised: 0 > -0 would count
    // the empty balance as a leak.
    const bool sound = !anyEnabled || allowed > -changes;
    // The report is sent once per leak. A later sound evaluation returns true but leaves the
    // report standing until the arming timer expires or the enable input goes off.
    if (!sound && !m_leakReported) {
        writeDeveloperLogKind1(ZelString("LEAK DETECTED"), 0);
        m_leakReported = true;
        m_pEventReport->reportState(m_detectedEventId, true, zel::eventreport::EventReporting::reportingIdent());
    }
    return sound;
}

void OilLeakageSupervisorKM::update()
{
    // When evaluation is skipped the verdict is sound, and m_systemBalance still holds the last
    // evaluated sum, which goes to the output again.
    const bool sound = m_armed && m_enabled && !m_inhibited ? evaluate() : true;
    m_pBalanceOutput->set(m_systemBalance);
    m_leakFree = sound;
}

void OilLeakageSupervisorKM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint != m_pEnableInput) {
        return;
    }
    m_enabled = m_pEnableInput->get();
    if (!m_enabled) {
        withdrawLeakReport();
    }
    // The disabled event is sent on a change of state, so a repeated notification with the same
    // value does not report twice. The clients are reset in either case.
    if (m_disabledReported != !m_enabled) {
        m_disabledReported = !m_enabled;
        m_pEventReport->reportState(m_disabledEventId, m_disabledReported,
                                    zel::eventreport::EventReporting::reportingIdent());
    }
    resetAll();
}

} // namespace km::diagnostics
