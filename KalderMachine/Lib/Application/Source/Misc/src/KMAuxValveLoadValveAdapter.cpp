/*
 * Lets a user of the auxiliary valve interface work on a load valve, by translating the user
 * number before passing request() or release() on.
 */
#include "Misc/KMAuxValveLoadValveAdapter.h"

#include "ZelBasic/DebugInfo.h"

namespace kalder::misc {

namespace {

constexpr std::int32_t kAdapterLubeMotorUser = 10;
constexpr std::int32_t kAdapterPipeloaderUser = 3;
constexpr std::int32_t kAdapterLubeMotorLoadUser = 6;
constexpr std::int32_t kAdapterPipeloaderLoadUser = 7;

} // namespace

KMAuxValveLoadValveAdapter::KMAuxValveLoadValveAdapter(ILoadValve* loadValve, bool pipeloaderUserEnabled)
    : m_pLoadValve(loadValve), m_pipeloaderUserEnabled(pipeloaderUserEnabled)
{
}

// User 10 becomes 6, and user 3 becomes 7 only if the pipeloader user is enabled. Others give -1,
// which the callers take as not mapped.
std::int32_t KMAuxValveLoadValveAdapter::loadValveUser(std::int32_t auxValveUser) const
{
    if (auxValveUser == kAdapterLubeMotorUser) {
        return kAdapterLubeMotorLoadUser;
    }
    if (auxValveUser == kAdapterPipeloaderUser && m_pipeloaderUserEnabled) {
        return kAdapterPipeloaderLoadUser;
    }
    return -1;
}

void KMAuxValveLoadValveAdapter::request(std::int32_t user)
{
    const std::int32_t mapped = loadValveUser(user);
    // An unmapped user is reported and not forwarded, so the load valve never gets a negative
    // number.
    if (mapped < 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, user);
        return;
    }
    m_pLoadValve->request(mapped);
}

void KMAuxValveLoadValveAdapter::release(std::int32_t user)
{
    const std::int32_t mapped = loadValveUser(user);
    if (mapped < 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, user);
        return;
    }
    m_pLoadValve->release(mapped);
}

// Reports the call and releases nothing; users have to be released one by one.
void KMAuxValveLoadValveAdapter::releaseAll()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
}

} // namespace kalder::misc
