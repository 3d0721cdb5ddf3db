// The node's start-up state and milestones of the configuration module.
#include "ConfigurationState.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/Atomic.h"
#include "ZelGeneral/database/Configuration.h"

namespace zel::config {

ConfigurationState& state()
{
    static ConfigurationState* const instance = new ConfigurationState();
    return *instance;
}

} // namespace zel::config

namespace {

struct StartState {
    ZelMutex mutex{"Configuration"};
    std::int32_t value = 0;
};

// Created on first use, never destroyed: the heartbeat reads it to the end.
StartState& startState()
{
    static StartState* const instance = new StartState();
    return *instance;
}

} // namespace

using zel::config::state;

void Configuration::setStartState(std::int32_t value)
{
    StartState& s = startState();
    s.mutex.lock();
    s.value = value;
    s.mutex.unlock();
}

std::int32_t Configuration::getStartState()
{
    StartState& s = startState();
    s.mutex.lock();
    const std::int32_t value = s.value;
    s.mutex.unlock();
    return value;
}

void Configuration::setConfigurationChecked()
{
    atomicExchange(&state().configurationChecked, 1);
    setStartState(kStateConfigurationChecked);
}

bool Configuration::isConfigurationChecked()
{
    return atomicRead(&state().configurationChecked) != 0;
}

void Configuration::setSystemPrestarted()
{
    atomicExchange(&state().systemPrestarted, 1);
    setStartState(kStateSystemPrestarted);
}

bool Configuration::isSystemPrestarted()
{
    return atomicRead(&state().systemPrestarted) != 0;
}

void Configuration::setSystemStarted()
{
    atomicExchange(&state().systemStarted, 1);
    setStartState(kStateSystemStarted);
}

bool Configuration::isSystemStarted()
{
    return atomicRead(&state().systemStarted) != 0;
}
