/*
 * Turns the readings of a length sensor or a laser into one position and a yes or no on whether it
 * can be used. The two flags given at construction pick the source, and the length sensor wins
 * when both are set. isOk() judges a state or raw value, and reportCondition() keeps its messages
 * from repeating on each call. Messages about the sensor's state wait for the event that the
 * system is up and running, while a missing sensor is reported regardless.
 */
#include "PeripheralDevices/CrossheadPos.h"

#include "Hw/PrintList.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kCrossheadPosSource = "CrossheadPos";
constexpr int kCrossheadRunning = 14;
constexpr int kCrossheadInitializing = 1;
constexpr int kConditionNone = 0;
constexpr int kConditionInitializing = 1;
constexpr int kConditionNotRunning = 2;
constexpr int kConditionNoSensor = 3;

} // namespace

CrossheadPos::CrossheadPos(zel::events::IEventService* eventService, bool useLengthSensor, bool useLaser,
                           zel::datapoint::FloatDatapoint& lengthValue, zel::datapoint::LongDatapoint& lengthState,
                           zel::datapoint::FloatDatapoint& laserValue, zel::datapoint::LongDatapoint& laserRaw)
    : m_useLengthSensor(useLengthSensor),
      m_useLaser(useLaser),
      m_lengthValue(lengthValue),
      m_lengthState(lengthState),
      m_laserValue(laserValue),
      m_laserRaw(laserRaw)
{
    zel::assert::assertNotNull(eventService, "CrossheadPos::m_pEventService", __FILE__, __LINE__);
    m_eventEntry.enter(eventService, this);
}

void CrossheadPos::handle(const rb::EvSystemUpAndRunning&)
{
    m_systemUpAndRunning = true;
}

double CrossheadPos::getPosition() const
{
    if (m_useLengthSensor) {
        // The length value is scaled by 1000, so 1.25 gives 1250.0; the laser value below is
        // returned unscaled.
        return static_cast<double>(m_lengthValue.get()) * 1000.0;
    }
    if (m_useLaser) {
        return m_laserValue.get();
    }
    DebugInfo::reportAssert(kCrossheadPosSource, 44);
    return 0.0;
}

void CrossheadPos::reportCondition(int condition, int line, const char* text) const
{
    // A condition is reported when it differs from the last one. A return to kConditionNone is
    // stored without a message, so the same condition is reported again when it comes back.
    if (condition != m_reportedCondition && condition != kConditionNone) {
        if (condition == kConditionNoSensor) {
            DebugInfo::reportAssertFormatted(kCrossheadPosSource, line, "%s", text);
        } else {
            // The sensor's state is the rig's (a unit that stops, a net
            // master that is lost), not a fault of the program: one line.
            printText("%s: %s", kCrossheadPosSource, text);
        }
    }
    m_reportedCondition = condition;
}

bool CrossheadPos::isOk() const
{
    if (m_useLengthSensor) {
        const std::int32_t state = m_lengthState.get();
        int condition = kConditionNone;
        bool ok = false;
        // State 14 is the one that counts as ok. State 15 gives false and kConditionNotRunning,
        // state 1 gives false and kConditionInitializing, and states such as 2 or 13 give false
        // without a message.
        if (state > 13) {
            ok = state == kCrossheadRunning;
            condition = m_systemUpAndRunning && !ok ? kConditionNotRunning : kConditionNone;
            reportCondition(condition, 81, "Length sensor not running.");
        } else {
            condition = m_systemUpAndRunning && state == kCrossheadInitializing ? kConditionInitializing
                                                                                : kConditionNone;
            reportCondition(condition, 69, "Length sensor is initializing.");
        }
        return ok;
    }
    if (m_useLaser) {
        // The limit itself fails: a raw value of 195 is not ok, 196 is.
        return m_laserRaw.get() > 195;
    }
    reportCondition(kConditionNoSensor, 96,
                    "CrossheadPos::isOk() - Requesting status information, but no length sensor available.");
    return false;
}
