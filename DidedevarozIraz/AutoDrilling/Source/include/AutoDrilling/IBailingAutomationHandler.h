// IBailingAutomationHandler: whether the bailing lets an automatic
// sequence start. The rig diagnostics ask the same handler, so the one
// declaration lives with them; DummyBailingAutomationHandler, given where
// the rig has no bailing automation, always answers that it does.
#ifndef AUTODRILLING_IBAILINGAUTOMATIONHANDLER_H
#define AUTODRILLING_IBAILINGAUTOMATIONHANDLER_H

#include "Diagnostics/Machine/IBailingAutomationHandler.h"

#endif
