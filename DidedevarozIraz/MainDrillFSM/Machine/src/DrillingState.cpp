/*
 * Passes inputs such as cycles, commands and keys down a tree of states: each handler here calls
 * the same handler of the active sub-state, so an input travels down until a state handles it
 * itself or has no active child. A state that overrides a handler must call this base version if
 * its sub-states are still to get the input. The state table supplies the parent and the initial
 * sub-state, and later choices are checked so that the active child hangs under this state.
 */
#include "MainDrillFSM/DrillingState.h"

#include <utility>

#include "MainDrillFSM/ManAutDrillFSM.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// Hands an input on to the state's active sub-state, if it has one.
template <class... Params, class... Args>
void toActiveSubState(const DrillingState& state, void (DrillingState::*input)(Params...), Args&&... args)
{
    if (DrillingState* sub = state.getActiveSubState()) {
        (sub->*input)(std::forward<Args>(args)...);
    }
}

} // namespace

void DrillingState::onCycle() { toActiveSubState(*this, &DrillingState::onCycle); }
void DrillingState::onCommand() { toActiveSubState(*this, &DrillingState::onCommand); }
void DrillingState::onSubStateCommand() { toActiveSubState(*this, &DrillingState::onSubStateCommand); }
void DrillingState::onKey(int keyCode, int keyState)
{
    toActiveSubState(*this, &DrillingState::onKey, keyCode, keyState);
}
void DrillingState::onUpdateInputs() { toActiveSubState(*this, &DrillingState::onUpdateInputs); }
void DrillingState::onAllocated() { toActiveSubState(*this, &DrillingState::onAllocated); }
void DrillingState::onDeallocated() { toActiveSubState(*this, &DrillingState::onDeallocated); }
void DrillingState::onForcedOutput() { toActiveSubState(*this, &DrillingState::onForcedOutput); }
void DrillingState::onDrillOrder(const DrillOrder& order)
{
    toActiveSubState(*this, &DrillingState::onDrillOrder, order);
}
void DrillingState::onEmergencyStop() { toActiveSubState(*this, &DrillingState::onEmergencyStop); }

// Also puts the active child back to the initial sub-state, so a sub-state remembered from before
// is forgotten.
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

// No child at all is valid and gives true. A child that hangs under another parent is reported and
// cleared, so inputs stop going to it.
bool DrillingState::checkRememberedSubState()
{
    const ZelState* child = getActiveChild();
    if (child != nullptr && child->getParent() != this) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        setActiveChild(nullptr);
        return false;
    }
    return true;
}

// A refused child, null or from another parent, leaves the active child as it was.
bool DrillingState::chooseSubState(DrillingState* child)
{
    if (child == nullptr || child->getParent() != this) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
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
    // Passed as an argument, so a percent sign in the text is printed and not read as a format.
    m_pDrillFSM->getDebugLogger()->print("%s", text);
}

void DrillingState::changeTo(const char* text, DrillingState* target)
{
    logLine(text);
    m_pDrillFSM->changeState(target);
}
