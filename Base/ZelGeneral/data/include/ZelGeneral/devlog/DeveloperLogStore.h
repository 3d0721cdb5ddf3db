// zel::devlog::IDeveloperLogStore: the sender through which the framework's
// developer-log functions (ZelBasic/DeveloperLog.h) hand every entry to the
// developer log process, from any thread, without touching a log file.
//
// The developer log process installs it once at its start-up:
//
//     installDeveloperLogStore(getProcessIdent());
//
// From then on each writeDeveloperLogKind0/1/2 (text, number) becomes one
// DeveloperLogItem in a 544-byte block of the process-wide memory pool,
// whose handle is mailed to that process in a ZelMemoryPoolHandleMail (-29);
// the block then belongs to the developer log, which gives it back to the
// pool. The entries written before the installation are replayed by the
// framework then. The three entry operations do the same: the kind of an
// entry is not kept.
//
// An entry is dropped while no process is installed, or when the installed
// one has the process id -2 (none). A text of 500 characters or more is a
// failed check and goes on as its first 500 characters. A mail that does
// not find room in the process's mailbox within 10 s, or a process that is
// not registered, is a failed check; the entry is lost and its block goes
// back to the pool.
#ifndef ZELGENERAL_DEVLOG_DEVELOPERLOGSTORE_H
#define ZELGENERAL_DEVLOG_DEVELOPERLOGSTORE_H

#include <cstdint>

#include "ZelBasic/DeveloperLog.h"

class IMailServer;
class InstalledProcessIdent;
class ProcessIdent;

namespace zel {
namespace time {
class ILocalClock;
}

namespace devlog {

class IDeveloperLogStore : public IDeveloperLogStoreBase {
public:
    typedef std::uint32_t (*TickSource)();

    static constexpr std::uint32_t kSendTimeoutMs = 10000;

    // Sends to the program's developer log process, through the program's
    // mail server, with the local time and the system's tick count.
    IDeveloperLogStore();
    // Sends to the target's process through the mail server; the date comes
    // from the clock (the process-wide local clock for null), the tick count
    // from the tick source. Nothing is owned; all must outlive the store.
    IDeveloperLogStore(const InstalledProcessIdent& target, IMailServer& mailServer,
                       zel::time::ILocalClock* clock, TickSource ticks);
    IDeveloperLogStore(const IDeveloperLogStore&) = delete;
    IDeveloperLogStore& operator=(const IDeveloperLogStore&) = delete;

    void storeKind2(const ZelString& text, std::int32_t number) override;
    void storeKind1(const ZelString& text, std::int32_t number) override;
    void store(const ZelString& text, std::int32_t number) override;

private:
    const InstalledProcessIdent& m_target;
    IMailServer& m_mailServer;
    zel::time::ILocalClock* m_clock;
    TickSource m_ticks;
};

// The program's developer log process. The first call keeps a copy of the
// ident, makes the program's store and installs it for the developer-log
// functions (which replay what they buffered); a later call is a failed
// check and changes nothing.
void installDeveloperLogStore(const ProcessIdent& developerLogProcess);

} // namespace devlog
} // namespace zel

#endif
