#include "MainDrillFSM/DrillingState.h"

#include "MainDrillFSM/ManAutDrillFSM.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DebugInfo.h"

void DrillingState::onCycle()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onCycle();
    }
}

void DrillingState::onCommand()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onCommand();
    }
}

void DrillingState::onSubStateCommand()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onSubStateCommand();
    }
}

void DrillingState::onKey(int keyCode, int keyState)
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onKey(keyCode, keyState);
    }
}

void DrillingState::onUpdateInputs()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onUpdateInputs();
    }
}

void DrillingState::onAllocated()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onAllocated();
    }
}

void DrillingState::onDeallocated()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onDeallocated();
    }
}

void DrillingState::onForcedOutput()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onForcedOutput();
    }
}

void DrillingState::onDrillOrder(const DrillOrder& order)
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onDrillOrder(order);
    }
}

void DrillingState::onEmergencyStop()
{
    if (DrillingState* sub = getActiveSubState()) {
        sub->onEmergencyStop();
    }
}

void DrillingState::link()
{
    const DrillStates::Place place = m_pDrillFSM->getStates().placeOf(this);
    setParent(place.parent);
    setActiveChild(place.initialSubState);
}

void DrillingState::setup()
{
    link();
}

bool DrillingState::checkRememberedSubState()
{
    const ZelState* child = getActiveChild();
    if (child != nullptr && child->getParent() != this) {
        ZEL_REPORT_ASSERT();
        setActiveChild(nullptr);
        return false;
    }
    return true;
}

bool DrillingState::chooseSubState(DrillingState* child)
{
    if (child == nullptr || child->getParent() != this) {
        ZEL_REPORT_ASSERT();
        return false;
    }
    setActiveChild(child);
    return true;
}

void DrillingState::logEnter(const char* name)
{
    m_pDrillFSM->getDebugLogger()->print("%s enter", name);
}

void DrillingState::logExit(const char* name)
{
    m_pDrillFSM->getDebugLogger()->print("%s exit", name);
}

void DrillingState::logLine(const char* text)
{
    m_pDrillFSM->getDebugLogger()->print("%s", text);
}
