// GlobalResourceAllocate: the process "GLOBAL_RES_ALLOC" (priority 31) of
// every module through which the module's threads lock and unlock global
// resources at the manager. One exists per program; it registers itself as
// the program's allocation process (a second one is a failed check and the
// first is kept).
//
// lock(id): the resource's local mutex first, so that one thread of this
// program at a time competes for it; then a request to the manager and a
// wait until the grant arrives. Another module may hold the resource for
// long, so lock never gives up; each answer time-out it waits longer is a
// failed check with the resource id. unlock(id): a release to the manager
// and a wait of at most the answer time-out for its confirmation (none: a
// failed check), then the local mutex is unlocked.
// The grant and the confirmation come through this process's mailbox and
// are handed to the waiting thread by a semaphore per resource. At most 20
// resource ids are known.
#ifndef ZELGENERAL_GLOBALRES_GLOBALRESOURCEALLOCATE_H
#define ZELGENERAL_GLOBALRES_GLOBALRESOURCEALLOCATE_H

#include <atomic>
#include <cstdint>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_sync.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

class GlobalResourceAllocate : public ZelProcess {
public:
    static constexpr std::int32_t kLogicalNumber = -1003;
    static constexpr ProcessSetup kSetup{TaskPriority::kGlobalResourceAllocate, StackSize{0x4000}, MailboxSize{200}};
    static constexpr long kMaxResources = 20;

    // The manager of the system: process -85, instance 0, module index 0.
    static ProcessIdent managerIdent();
    // The program's allocation process; null before one is made.
    static GlobalResourceAllocate* getInstance();

    static constexpr std::uint32_t kAnswerTimeoutMs = 10000;

    GlobalResourceAllocate(std::int32_t processId, const ProcessIdent& manager,
                           std::uint32_t answerTimeoutMs = kAnswerTimeoutMs);

    void lock(std::int32_t resourceId);
    void unlock(std::int32_t resourceId);

    // For ever: the next mail, handled.
    void run() override;
    // A grant or a release confirmation, handed to the waiting thread.
    void handle(ZelMail& mail);

private:
    struct Resource {
        ZelMutex* mutex = nullptr;
        OSH_Semaphore granted = nullptr;
        OSH_Semaphore released = nullptr;
    };

    // The resource's objects, made on first use; null (after the map's
    // failed check) when 20 resources are known already.
    Resource* resource(std::int32_t resourceId);

    ProcessIdent m_manager;
    std::uint32_t m_answerTimeoutMs;
    ZelMutex m_mutex;
    ZelMap<std::int32_t, Resource> m_resources;

    static std::atomic<GlobalResourceAllocate*> s_instance;
};

#endif
