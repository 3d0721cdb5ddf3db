#include "HelvikBase/PeripherialModule.h"

#include <mutex>

#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

template <class T>
bool listHolds(const ZelList<T>& list, const T& value)
{
    typename ZelList<T>::Position position = nullptr;
    return list.find(value, position);
}

} // namespace

const char* stateText(std::uint8_t state)
{
    switch (state) {
    case canopen::kBootUpState:
        return "Bootup";
    case canopen::kStoppedState:
        return "Stopped";
    case canopen::kOperationalState:
        return "Operational";
    case canopen::kPreOperationalState:
        return "Pre operational";
    case IPeripherialModule::kPreBoot:
        return "Pre boot";
    default:
        return "";
    }
}

BasePeripherialModule::BasePeripherialModule()
    : m_connected(true),
      m_lock("PeripherialModule"),
      m_state(canopen::kOperationalState),
      m_allowedStates(),
      m_supervisionTime(0),
      m_stateNotifiers(),
      m_connectionNotifiers()
{
}

bool BasePeripherialModule::setState(std::uint8_t state)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    if (!listHolds(m_allowedStates, state)) {
        return false;
    }
    m_state = state;
    for (IPeripherialModuleStateNotifier* notifier : m_stateNotifiers) {
        notifier->onStateChanged(state);
    }
    return true;
}

ZelList<std::uint8_t> BasePeripherialModule::getAllowedStates() const
{
    std::lock_guard<ZelMutex> guard(m_lock);
    return m_allowedStates;
}

void BasePeripherialModule::connect()
{
    setConnected(true);
}

void BasePeripherialModule::disconnect()
{
    setConnected(false);
}

void BasePeripherialModule::setConnected(bool connected)
{
    ZelList<IPeripherialModuleConnectionNotifier*> notifiers;
    {
        std::lock_guard<ZelMutex> guard(m_lock);
        m_connected = connected;
        notifiers = m_connectionNotifiers;
    }
    for (IPeripherialModuleConnectionNotifier* notifier : notifiers) {
        notifier->onConnectionChanged(connected);
    }
}

std::int32_t BasePeripherialModule::getSupervisionTime() const
{
    std::lock_guard<ZelMutex> guard(m_lock);
    return m_supervisionTime;
}

void BasePeripherialModule::addStateNotifier(IPeripherialModuleStateNotifier* notifier)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    if (notifier != nullptr && !listHolds(m_stateNotifiers, notifier)) {
        m_stateNotifiers.addTail(notifier);
    }
}

void BasePeripherialModule::addConnectionNotifier(IPeripherialModuleConnectionNotifier* notifier)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    if (notifier != nullptr && !listHolds(m_connectionNotifiers, notifier)) {
        m_connectionNotifiers.addTail(notifier);
    }
}

std::uint8_t BasePeripherialModule::getState() const
{
    std::lock_guard<ZelMutex> guard(m_lock);
    return m_state;
}

bool BasePeripherialModule::isConnected() const
{
    std::lock_guard<ZelMutex> guard(m_lock);
    return m_connected;
}

void BasePeripherialModule::allowStandardStates()
{
    for (std::uint8_t state : {canopen::kOperationalState, canopen::kStoppedState, canopen::kBootUpState,
                               canopen::kPreOperationalState, kPreBoot}) {
        m_allowedStates.addTail(state);
    }
}

void BasePeripherialModule::setSupervisionTime(std::int32_t time)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    m_supervisionTime = time;
}
