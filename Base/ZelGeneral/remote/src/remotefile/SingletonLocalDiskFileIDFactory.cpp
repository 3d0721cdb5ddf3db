#include "ZelGeneral/remotefile/SingletonLocalDiskFileIDFactory.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::remotefile {

SingletonLocalDiskFileIDFactory* SingletonLocalDiskFileIDFactory::instance()
{
    return Singleton<SingletonLocalDiskFileIDFactory>::getInstance();
}

std::uint32_t SingletonLocalDiskFileIDFactory::getNextId()
{
    std::uint32_t current = m_counter.load();
    for (;;) {
        std::uint32_t next = current + 1;
        const bool wrapped = next == 0;
        if (wrapped) {
            next = 1;
        }
        if (m_counter.compare_exchange_weak(current, next)) {
            if (wrapped) {
                DebugInfo::reportAssert(__FILE__, __LINE__);
            }
            return next;
        }
    }
}

} // namespace zel::remotefile
