// InstalledProcessIdent: the ident of a process that is made known once, at
// start-up, and then read from any thread, such as the log process that a
// store mails its entries to. It starts empty; the first installation is
// kept for good and every later one is refused.
//
//     if (!target.install(process.getProcessIdent())) {
//         DebugInfo::reportAssert(__FILE__, __LINE__); // installed twice
//     }
//     ProcessIdent receiver;
//     if (target.get(receiver)) { ... }
#ifndef ZELGENERAL_PROCESS_INSTALLEDPROCESSIDENT_H
#define ZELGENERAL_PROCESS_INSTALLEDPROCESSIDENT_H

#include <atomic>

#include "ZelGeneral/mail/ProcessIdent.h"

class InstalledProcessIdent {
public:
    InstalledProcessIdent() : m_state(kEmpty) {}
    InstalledProcessIdent(const InstalledProcessIdent&) = delete;
    InstalledProcessIdent& operator=(const InstalledProcessIdent&) = delete;

    // Keeps a copy of the ident and answers true; when one is installed (or
    // being installed by another thread) already, keeps that one and
    // answers false.
    bool install(const ProcessIdent& ident);
    // Copies the installed ident; false, ident untouched, before.
    bool get(ProcessIdent& ident) const;
    bool isInstalled() const { return m_state.load(std::memory_order_acquire) == kInstalled; }

    // The same for an ident that must be installed exactly once: a second
    // installation, or a read before the first, throws
    // zel::exception::IllegalStateException(source, line, message).
    void installOnce(const ProcessIdent& ident, const char* source, int line, const char* message);
    ProcessIdent getInstalled(const char* source, int line, const char* message) const;

private:
    enum State : int { kEmpty, kInstalling, kInstalled };

    std::atomic<int> m_state;
    ProcessIdent m_ident;
};

#endif
