#include "ZelGeneral/process/InstalledProcessIdent.h"

bool InstalledProcessIdent::install(const ProcessIdent& ident)
{
    int expected = kEmpty;
    if (!m_state.compare_exchange_strong(expected, kInstalling, std::memory_order_acq_rel)) {
        return false;
    }
    m_ident = ident;
    m_state.store(kInstalled, std::memory_order_release);
    return true;
}

bool InstalledProcessIdent::get(ProcessIdent& ident) const
{
    if (!isInstalled()) {
        return false;
    }
    ident = m_ident;
    return true;
}
