/*
 * Lets an ident be set once and then read by other threads without a lock. install moves the state
 * from kEmpty through kInstalling to kInstalled, and get copies the ident only in the last state.
 */
#include "ZelGeneral/process/InstalledProcessIdent.h"

#include "ZelBasic/Exceptions.h"

bool InstalledProcessIdent::install(const ProcessIdent& ident)
{
    int expected = kEmpty;
    // One thread wins this exchange; a loser gets false at once, perhaps while get still fails
    // because the winner is writing.
    if (!m_state.compare_exchange_strong(expected, kInstalling, std::memory_order_acq_rel)) {
        return false;
    }
    m_ident = ident;
    // Stored after m_ident with release order, so a reader that acquires kInstalled sees the
    // complete ident.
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

void InstalledProcessIdent::installOnce(const ProcessIdent& ident, const char* source, int line, const char* message)
{
    if (!install(ident)) {
        throw zel::exception::IllegalStateException(source, line, message);
    }
}

ProcessIdent InstalledProcessIdent::getInstalled(const char* source, int line, const char* message) const
{
    ProcessIdent ident;
    if (!get(ident)) {
        throw zel::exception::IllegalStateException(source, line, message);
    }
    return ident;
}
