/*
 * Combines two digital sensors into one. Two of the classes join a condition with the
 * drive-running signal, one with a latch and one without, and the third ORs two resettable
 * sensors. Apart from that latch, results are worked out afresh from the inputs on each call.
 */
#include "Diagnostics/Primitives/SDCombinations.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics {

SDDriveRunning::SDDriveRunning(ISensorDigital* condition, ISensorDigital* driveRunning, std::int32_t id)
    : m_pISensorBool(condition), m_pDriveRunningSensorDigital(driveRunning), m_id(id), m_latched(false)
{
    zel::assert::assertNotNull(m_pISensorBool, "SDDriveRunning::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveRunningSensorDigital, "SDDriveRunning::m_pDriveRunningSensorDigital",
                               __FILE__, __LINE__);
}

// Needs the drive running only to switch on. Once latched, the result stays true after the drive
// stops and falls when the condition goes away. With the condition true and running going true,
// false, the result is true, true.
bool SDDriveRunning::isActive()
{
    const bool condition = m_pISensorBool->isActive();
    const bool running = m_pDriveRunningSensorDigital->isActive();
    if (condition && running) {
        m_latched = true;
    } else if (!condition) {
        // A condition without a running drive reaches neither branch, which is what keeps the
        // latch.
        m_latched = false;
    }
    return m_latched;
}

SDDriveRunningNoSelfhold::SDDriveRunningNoSelfhold(ISensorDigital* condition, ISensorDigital* driveRunning,
                                                   std::int32_t id)
    : m_pISensorBool(condition), m_pDriveRunningSensorDigital(driveRunning), m_id(id)
{
    zel::assert::assertNotNull(m_pISensorBool, "SDDriveRunningNoSelfhold::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveRunningSensorDigital,
                               "SDDriveRunningNoSelfhold::m_pDriveRunningSensorDigital", __FILE__, __LINE__);
}

bool SDDriveRunningNoSelfhold::isActive()
{
    // Both sensors are read before they are combined, so the drive sensor is polled even when the
    // condition is false.
    const bool condition = m_pISensorBool->isActive();
    const bool running = m_pDriveRunningSensorDigital->isActive();
    return condition && running;
}

SensorDigitalResetTimerPair::SensorDigitalResetTimerPair(ISensorDigitalResetTimer* first,
                                                         ISensorDigitalResetTimer* second, std::int32_t id)
    : m_pSensorDigitalResetTimer1(first), m_pSensorDigitalResetTimer2(second), m_id(id)
{
    zel::assert::assertNotNull(m_pSensorDigitalResetTimer1, "SensorDigitalResetTimerPair::m_pSensorDigitalResetTimer1",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pSensorDigitalResetTimer2, "SensorDigitalResetTimerPair::m_pSensorDigitalResetTimer2",
                               __FILE__, __LINE__);
}

bool SensorDigitalResetTimerPair::isActive()
{
    // The second sensor is not polled while the first is active.
    return m_pSensorDigitalResetTimer1->isActive() || m_pSensorDigitalResetTimer2->isActive();
}

void SensorDigitalResetTimerPair::reset()
{
    // Both are reset whichever was active, since one left active would keep the pair active.
    m_pSensorDigitalResetTimer1->reset();
    m_pSensorDigitalResetTimer2->reset();
}

} // namespace rb::diagnostics
