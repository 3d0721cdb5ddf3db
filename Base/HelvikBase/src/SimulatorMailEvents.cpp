/*
 * Registers the creators of the simulator's timer and parameter order events with the given
 * factory, both at the same priority.
 */
#include "HelvikBase/SimulatorMailEvents.h"

#include <memory>

void registerSimulatorMailEvents(zel::mail::IMailEventFactory& factory)
{
    factory.registerCreator(std::make_shared<SimulatorTimerEvent::Creator>(kSimulatorMailEventPriority));
    factory.registerCreator(std::make_shared<SimulatorParamOrderEvent::Creator>(kSimulatorMailEventPriority));
}
