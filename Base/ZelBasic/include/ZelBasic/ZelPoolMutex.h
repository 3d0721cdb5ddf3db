// The process-wide lock of the buffer pool ZelMemoryPool. Start-up installs a
// ZelMutex named "ZelPoolMutex" once; until then locking does nothing, so the
// pool must not be shared between threads before that.
#ifndef ZELBASIC_ZELPOOLMUTEX_H
#define ZELBASIC_ZELPOOLMUTEX_H

#include "ZelBasic/ZelMutexBase.h"

// Installs the mutex (not owned). A second installation is a failed check
// and replaces the first; installing none is a failed check.
void setPoolMutex(ZelMutexBase* mutex);
ZelMutexBase* getPoolMutex();

#endif
