/*
 * Sleeps briefly on each m_interval-th step() and returns true then; an interval of zero or less
 * disables it.
 */
#include "ZelGeneral/file/StepPause.h"

#include "Hw/OsShell.h"

namespace zel::file {

bool StepPause::step()
{
    if (m_interval <= 0) {
        return false;
    }
    if (++m_counter < m_interval) {
        return false;
    }
    m_counter = 0;
    zel::hw::OsShell::instance()->OSH_sleep(1);
    return true;
}

} // namespace zel::file
