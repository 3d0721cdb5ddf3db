// The OS shell's global lock: guards the task table and the mailbox table.
// Statically initialised and recursive, so it is sound at any moment of the
// process's life.
#ifndef HW_SHELLLOCK_H
#define HW_SHELLLOCK_H

namespace zel::os {

class ShellLock {
public:
    ShellLock();
    ~ShellLock();
    ShellLock(const ShellLock&) = delete;
    ShellLock& operator=(const ShellLock&) = delete;
};

} // namespace zel::os

#endif
