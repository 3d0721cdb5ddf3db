// The sender named by every report of the diagnostics: the machine
// functions' process -3.
#ifndef DIAGNOSTICS_DIAGNOSTICSSENDER_H
#define DIAGNOSTICS_DIAGNOSTICSSENDER_H

#include "ZelGeneral/mail/ProcessIdent.h"

namespace rb::diagnostics {

inline const ProcessIdent& diagnosticsSender()
{
    static const ProcessIdent sender(-3);
    return sender;
}

} // namespace rb::diagnostics

#endif
