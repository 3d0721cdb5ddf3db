/*
 * Drives the on/off actuators of the pipeloader through pairs of valve outputs. applyCommand()
 * maps a command to a signal, and ValvePair switches the outputs unless they are forced or
 * movement is not allowed. The plunge also stores which end it has reached, and the gripper
 * watches that value and opens only at the upper end.
 */
#include "Pipeloader/PipeloaderDigitalSignals.h"

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::pipeloader {

namespace {

constexpr std::int32_t kNotAtEnd = 0;
// Has to agree with kPlungeAtUpperEnd, against which the gripper compares the stored value.
constexpr std::int32_t kUpperEnd = 1;
constexpr std::int32_t kLowerEnd = 2;

} // namespace

// Returns whether the signal really moves. Any command other than 1 or 2 switches it off.
bool applyCommand(IDigitalPipeloaderSignal& signal, int command)
{
    if (command == 1) {
        return signal.activateFirst();
    }
    if (command == 2) {
        return signal.activateSecond();
    }
    signal.deactivate();
    return false;
}

ValvePair::ValvePair(zel::datapoint::BoolDatapoint* first, zel::datapoint::BoolDatapoint* second,
                     IMovingMechanicsCommonDataSupplier* commonData)
    : m_pFirst(first), m_pSecond(second), m_pCommonData(commonData)
{
    // Both outputs start off, whatever the datapoints held before.
    m_pFirst->set(false);
    m_pSecond->set(false);
}

bool ValvePair::drive(bool first)
{
    // Forced outputs are left untouched and reported as not moving.
    if (isForced()) {
        return false;
    }
    // Without permission both outputs are written off, which also ends a movement already under
    // way. Otherwise one is on: drive(true) leaves the first on and the second off.
    const bool move = mayMove(*m_pCommonData);
    m_pFirst->set(move && first);
    m_pSecond->set(move && !first);
    return move;
}

void ValvePair::off()
{
    if (!isForced()) {
        m_pFirst->set(false);
        m_pSecond->set(false);
    }
}

KMPipeloaderPlunge::KMPipeloaderPlunge(zel::datapoint::BoolDatapoint* upOutput,
                                       zel::datapoint::BoolDatapoint* downOutput,
                                       zel::datapoint::FloatDatapoint* pressure,
                                       zel::datapoint::FloatDatapoint* pressureLimit,
                                       zel::datapoint::LongDatapoint* positionStorage,
                                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_valves(upOutput, downOutput, commonData),
      m_pPressure(pressure),
      m_pPressureLimit(pressureLimit),
      m_pPositionStorage(positionStorage)
{
    // The limit is used through a copy renewed on change; the pressure is read directly on each
    // move.
    m_pPressureLimit->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

KMPipeloaderPlunge::~KMPipeloaderPlunge()
{
    m_pPressureLimit->unsubscribe(this);
}

bool KMPipeloaderPlunge::move(bool up)
{
    // When the valves do not move, the stored position is kept, so an end once reached stays known
    // after the plunge stops.
    if (!m_valves.drive(up)) {
        return false;
    }
    // A limit of 0 (its default) would count every pressure as an end
    // position and let the gripper open anywhere: it marks none.
    const bool atEnd = m_pressureLimit > 0.0 && m_pPressure->get() >= m_pressureLimit;
    // With a limit of 150, a pressure of 160 stores 1 when moving up and 2 when moving down; a
    // pressure of 90 stores 0.
    m_pPositionStorage->set(atEnd ? (up ? kUpperEnd : kLowerEnd) : kNotAtEnd);
    return true;
}

void KMPipeloaderPlunge::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pPressureLimit) {
        m_pressureLimit = m_pPressureLimit->get();
    }
}

KMPipeloaderPlungeGripper::KMPipeloaderPlungeGripper(zel::datapoint::BoolDatapoint* closeOutput,
                                                     zel::datapoint::BoolDatapoint* openOutput,
                                                     zel::datapoint::LongDatapoint* positionStorage,
                                                     IMovingMechanicsCommonDataSupplier* commonData)
    : m_valves(closeOutput, openOutput, commonData), m_pPositionStorage(positionStorage)
{
    m_pPositionStorage->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

KMPipeloaderPlungeGripper::~KMPipeloaderPlungeGripper()
{
    m_pPositionStorage->unsubscribe(this);
}

bool KMPipeloaderPlungeGripper::activateSecond()
{
    if (m_valves.isForced()) {
        return false;
    }
    if (m_position != kPlungeAtUpperEnd) {
        // Switches off a closing output that may still be on; merely returning would leave it
        // active although the command has changed.
        m_valves.off();
        return false;
    }
    // false selects the second output of the pair, which opens the gripper.
    return m_valves.drive(false);
}

void KMPipeloaderPlungeGripper::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pPositionStorage) {
        m_position = m_pPositionStorage->get();
    }
}

} // namespace kalder::pipeloader
