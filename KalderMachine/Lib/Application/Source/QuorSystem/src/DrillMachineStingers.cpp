// The drill machine assembly's stinger control with the top stinger flow meter
// and, with USE_OIL_LEAK_DETECTION, the oil leakage supervision over the
// stinger cylinders and the thrust tank.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "KMQuorSystem/machine/DrillInputParts.h"
#include "KMQuorSystem/machine/MachineBaseParts.h"
#include "KMQuorSystem/machine/StingerAndWaterParts.h"
#include "KMQuorSystem/machine/SupervisionParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/KeyLedFacade.h"
#include <vector>

#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "Diagnostics/OilLeakage/OilLeakagePumpMotor.h"
#include "KMDiagnostics/OilLeakageModes.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/ZelString.h"

namespace {

// The top stinger flow meter counts pulses.
constexpr float kTopStingerPulsesPerUnit = 965.25F;
// Counted in cycles: at the default cycle of 50 ms the average spans 150 ms, much shorter than the
// lube flow's 25 cycles.
constexpr std::int32_t kTopStingerAverageLength = 3;

// The stinger cylinders' two volume constants and the supervision's log
// period in cycles.
constexpr float kStingerCylinderVolumeA = 137.6F;
constexpr float kStingerCylinderVolumeB = 31.2F;
constexpr std::int32_t kOilLeakageLogPeriod = 4;
constexpr float kThrustTankScale = 0.0001F;
constexpr std::int32_t kOilLeakageDetectedEvent = 524;
constexpr std::int32_t kOilLeakageDisabledEvent = 525;

} // namespace

// Stores a plain pointer in m_supervision while m_parts owns the sensor. The leakage supervision
// and the stinger manager both read that pointer, so this must run before either is built. Unlike
// the lube flow sensor, this one also gets a data point for the average number as its last
// argument.
void DrillMachineAssembly::buildTopStingerFlowSensor()
{
    m_supervision.topStingerFlow = m_parts.keep(new FlowSensor(
        m_pEvents, kTopStingerPulsesPerUnit, true, cycleTimeMs(), floatPoint(DBI_INP_V_TOP_STINGER_FLOW_METER),
        longPoint(DBI_INP_R_TOP_STINGER_FLOW_METER), floatPoint(DBI_TOP_STINGER_FLOW_METER),
        floatPoint(DBI_TOP_STINGER_FLOW_VOLUME), kTopStingerAverageLength, floatPoint(DBI_TOP_STINGER_MAX_FLOW),
        longPoint(DBI_TOP_STINGER_FLOW_AVERAGE_NR)));
}

// Builds two clients, cylinder and tank, and the supervisor that watches them. The cylinder is
// returned and the supervisor comes back through the reference; the caller owns neither.
km::diagnostics::OilLeakageFlowSensorCylinder*
DrillMachineAssembly::buildOilLeakageSupervision(rb::diagnostics::oilLeakage::IOilLeakageSupervisor*& supervisor)
{
    using namespace rb::diagnostics::oilLeakage;
    // Gathers the eight stinger outputs, base before top and front before rear, left before right
    // within each pair.
    std::vector<zel::datapoint::LongDatapoint*> stingerOutputs;
    for (const std::int32_t output :
         {DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_BASE_FRONT_RIGHT, DBI_OUT_R_STINGER_BASE_REAR_LEFT,
          DBI_OUT_R_STINGER_BASE_REAR_RIGHT, DBI_OUT_R_STINGER_TOP_FRONT_LEFT, DBI_OUT_R_STINGER_TOP_FRONT_RIGHT,
          DBI_OUT_R_STINGER_TOP_REAR_LEFT, DBI_OUT_R_STINGER_TOP_REAR_RIGHT}) {
        stingerOutputs.push_back(longPoint(output));
    }
    auto* cylinder = m_parts.keep(new km::diagnostics::OilLeakageFlowSensorCylinder(
        ZelString("Stingers"), m_supervision.topStingerFlow, stingerOutputs,
        floatPoint(DBI_OIL_LEAK_STINGER_START_VOLUME), boolPoint(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING),
        floatPoint(DBI_INP_V_TOP_STINGER_FLOW_METER), kStingerCylinderVolumeA, kStingerCylinderVolumeB,
        kOilLeakageLogPeriod));
    // Reads the same raw and scaled thrust oil level points as the level report in
    // buildDiagnostics.
    auto* tank = m_parts.keep(new OilLeakageTank(
        ZelString("Thrust tank"), longPoint(DBI_INP_R_THRUST_OIL_LEVEL), floatPoint(DBI_INP_V_THRUST_OIL_LEVEL),
        longPoint(DBI_OIL_LEAK_THRUST_FILTER_PERIODS), floatPoint(DBI_OIL_LEAK_THRUST_TANK_AREA), kThrustTankScale));
    // The configuration option decides whether this object is built at all; the surveillance data
    // point is a second switch, handed to the supervisor itself. m_supervision owns it, unlike the
    // clients, which m_parts keeps.
    m_supervision.oilLeakageSupervisor.reset(new km::diagnostics::OilLeakageSupervisorKM(
        m_pEvents, m_pTimers, boolPoint(DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE), kOilLeakageDetectedEvent,
        kOilLeakageDisabledEvent, kOilLeakageLogPeriod, floatPoint(DBI_OIL_LEAK_THRUST_SYSTEM_REF),
        boolPoint(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING), m_pEventReport));
    m_parts.keep(new OilLeakagePumpMotor(m_pEvents, m_supervision.oilLeakageSupervisor.get()));
    // The supervisor learns of its clients only through these calls, so a new client needs its own
    // addClient as well as a place in m_parts.
    m_supervision.oilLeakageSupervisor->addClient(cylinder);
    m_supervision.oilLeakageSupervisor->addClient(tank);
    // Three volume limits go in, for idle, positioning and drilling, together with the supervisor
    // and both of its clients.
    m_parts.keep(new km::diagnostics::OilLeakageModes(m_pEvents, m_supervision.oilLeakageSupervisor.get(), tank,
                                                      cylinder, floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_IDLE),
                                                      floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_POSITIONING),
                                                      floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_DRILLING)));
    // Set at the end, when the supervisor already has both clients.
    supervisor = m_supervision.oilLeakageSupervisor.get();
    return cylinder;
}

// Runs after buildDiagnostics, which sets the external conditions and the top stinger flow, and
// after buildDrillInput, which makes the drill command broker; called earlier, it would pass null
// pointers. The list of forced output suppliers must not be empty, since back() on an empty
// container is undefined. A supplier appended behind the stingers' own would be picked in its
// place.
void DrillMachineAssembly::buildStingers()
{
    // The stingers take their forced output from the last supplier, that of
    // DBI_STINGERS_FORCED_OUTPUT.
    m_stingersAndWater.stingerManager = kalder::stinger::createStingerManager(
        m_pDatapoints, m_pEvents, m_pTimers, m_pEventReport, m_pAuxValve, m_supervision.externalConditions,
        m_base.forcedOutputSuppliers.back().get(), m_supervision.topStingerFlow, m_input.drillCommandBroker.get(),
        cycleTimeMs(), &m_stingersAndWater.stingerParts, kalder::misc::KeyLedFacade::instance(), m_ticks);
}
