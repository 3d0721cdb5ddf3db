/*
 * Runs the water system's cycle and its cleaning mode. Each execute publishes three execute events
 * for the pump machine and then, outside cleaning, runs bailing, dump valve and muck-chute water.
 * When the cleaning item becomes true, the states of these three are saved and replaced by fixed
 * cleaning states; when it becomes false, they are put back. Changes of that item count only after
 * the system has reported that it is up and running.
 */
#include "Water/WaterManager.h"

#include "Base/eventreport/EventReporting.h"
#include "QuorSystem/EventReportAdapter.h"
#include "Water/WaterEventIds.h"
#include "Water/WaterEvents.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::water {

WaterManager::WaterManager(zel::events::IEventService* eventService, WaterPumpFsmData* pumpData,
                           IWaterComponent* bailing, IWaterComponent* dumpValveOilCooling, IWaterComponent* muckChute,
                           zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput,
                           zel::datapoint::BoolDatapoint* cleaningMode, rb::IEventReport* eventReport)
    : pEventService(eventService),
      m_pWaterPumpFsmData(pumpData),
      m_pWaterComponentBailing(bailing),
      m_pWaterComponentDumpValveOilCooling(dumpValveOilCooling),
      m_pWaterComponentMuchChute(muckChute),
      m_dpCleaningMode(cleaningMode),
      m_pEventReport(rb::eventReportOrProgram(eventReport)),
      m_emergencyStop(emergencyStop->get()),
      m_forcedOutput(forcedOutput->get())
{
    zel::assert::assertNotNull(pEventService, "WaterManager::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWaterPumpFsmData, "WaterManager::m_pWaterPumpFsmData", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWaterComponentBailing, "WaterManager::m_pWaterComponentBailing", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pWaterComponentDumpValveOilCooling,
                               "WaterManager::m_pWaterComponentDumpValveOilCooling", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWaterComponentMuchChute, "WaterManager::m_pWaterComponentMuchChute", __FILE__,
                               __LINE__);
    m_watch.copy(*emergencyStop, m_emergencyStop);
    m_watch.copy(*forcedOutput, m_forcedOutput);
    m_watch.follow(*m_dpCleaningMode, [this] {
        // Ignored rather than postponed: a change before that event is not made up for when the
        // event arrives.
        if (!m_systemUpAndRunning) {
            return;
        }
        if (m_dpCleaningMode->get()) {
            startCleaning();
        } else {
            endCleaning();
        }
    });
    m_eventEntry.enter(pEventService, this);
}

WaterManager::~WaterManager() = default;

void WaterManager::execute()
{
    // Published during cleaning too, so the pump machine keeps running and still handles its
    // states.
    m_pWaterPumpFsmData->publish(EvExecute::prototype());
    m_pWaterPumpFsmData->publish(EvExecuteLevel_2::prototype());
    m_pWaterPumpFsmData->publish(EvExecuteLevel_3::prototype());
    // The components' own cycle pauses during cleaning, leaving the states that startCleaning set
    // in place.
    if (!m_cleaningMode) {
        m_pWaterComponentBailing->execute();
        m_pWaterComponentDumpValveOilCooling->execute();
        m_pWaterComponentMuchChute->execute();
    }
}

void WaterManager::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterManager::handle(const rb::EvSystemUpAndRunning&)
{
    m_systemUpAndRunning = true;
}

void WaterManager::startCleaning()
{
    // Saved on entry only. A second call during cleaning would otherwise store the cleaning
    // states, and endCleaning would then leave the dump valve and muck chute on.
    if (!m_cleaningMode) {
        m_bailingBefore = m_pWaterComponentBailing->isActive();
        m_dumpValveBefore = m_pWaterComponentDumpValveOilCooling->isActive();
        m_muckChuteBefore = m_pWaterComponentMuchChute->isActive();
    }
    m_cleaningMode = true;
    m_pEventReport->reportState(kEvWaterSystemCleaningMode, true, zel::eventreport::EventReporting::reportingIdent());
    // Bailing goes off while both other water paths are opened, whatever their states were before.
    m_pWaterComponentBailing->setActive(false);
    m_pWaterComponentDumpValveOilCooling->setActive(true);
    m_pWaterComponentMuchChute->setActive(true);
}

void WaterManager::endCleaning()
{
    // Copied before the flag is cleared, since it decides below whether saved states exist.
    const bool wasCleaning = m_cleaningMode;
    m_cleaningMode = false;
    m_pEventReport->reportState(kEvWaterSystemCleaningMode, false, zel::eventreport::EventReporting::reportingIdent());
    // After a cleaning, bailing on with the other two off comes back exactly so. Without one there
    // is nothing saved: bailing is switched on and the other two off.
    m_pWaterComponentBailing->setActive(wasCleaning ? m_bailingBefore : true);
    m_pWaterComponentDumpValveOilCooling->setActive(wasCleaning && m_dumpValveBefore);
    m_pWaterComponentMuchChute->setActive(wasCleaning && m_muckChuteBefore);
}

} // namespace kalder::water
