#include "ShellLock.h"

#include <pthread.h>

namespace zel::os {

namespace {
pthread_mutex_t g_shellLock = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
}

ShellLock::ShellLock()
{
    pthread_mutex_lock(&g_shellLock);
}

ShellLock::~ShellLock()
{
    pthread_mutex_unlock(&g_shellLock);
}

} // namespace zel::os
