/*
 * Supplies empty bodies for a state's entry, exit and setup steps.
 */
#include "ZelBasic/ZelState.h"

ZelState::~ZelState() = default;

void ZelState::entry() {}

void ZelState::exit() {}

void ZelState::setup() {}
