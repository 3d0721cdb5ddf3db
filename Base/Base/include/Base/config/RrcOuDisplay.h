// The remote operator-unit display process: whether this program uses it
// (nothing sets it, so it answers false) and its mail address, process -113
// (IO_RrcOuDispProc_D) on module number 10, the first display, with that
// module's index from the module information.
#ifndef BASE_CONFIG_RRCOUDISPLAY_H
#define BASE_CONFIG_RRCOUDISPLAY_H

#include "ZelGeneral/mail/ProcessIdent.h"

bool isRrcOuDisplayUsed();
ProcessIdent& getRrcOuDisplayAddress(ProcessIdent& address);

#endif
