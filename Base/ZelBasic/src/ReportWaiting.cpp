/*
 * Keeps one flag per thread, true until that thread itself changes it.
 */
#include "ZelBasic/ReportWaiting.h"

namespace {

thread_local bool t_allowed = true;

} // namespace

void ReportWaiting::setAllowedOnThisThread(bool allowed)
{
    t_allowed = allowed;
}

bool ReportWaiting::isAllowedOnThisThread()
{
    return t_allowed;
}
