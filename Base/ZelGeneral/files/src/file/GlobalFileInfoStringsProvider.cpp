#include "ZelGeneral/file/GlobalFileInfoStringsProvider.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"

namespace zel {
namespace file {

GlobalFileInfoStringsProvider* GlobalFileInfoStringsProvider::instance()
{
    return Singleton<GlobalFileInfoStringsProvider>::getInstance();
}

GlobalFileInfoStringsProvider::GlobalFileInfoStringsProvider() : m_pFileInfoStrings(nullptr) {}

GlobalFileInfoStringsProvider::~GlobalFileInfoStringsProvider() = default;

IFileInfoStrings* GlobalFileInfoStringsProvider::getStrings()
{
    IFileInfoStrings* strings = m_pFileInfoStrings.load(std::memory_order_acquire);
    if (strings != nullptr) {
        return strings;
    }
    lockSingletonMutex();
    strings = m_pFileInfoStrings.load(std::memory_order_acquire);
    if (strings == nullptr) {
        try {
            m_default.reset(new DefaultFileInfoStrings());
        } catch (...) {
            unlockSingletonMutex();
            throw;
        }
        strings = m_default.get();
        m_pFileInfoStrings.store(strings, std::memory_order_release);
    }
    unlockSingletonMutex();
    return strings;
}

void GlobalFileInfoStringsProvider::setStrings(IFileInfoStrings* strings)
{
    // Under the lock of getStrings' first use, so that one of the two
    // tables wins and the other is refused, never lost unseen.
    lockSingletonMutex();
    IFileInfoStrings* held = m_pFileInfoStrings.load(std::memory_order_acquire);
    if (held == nullptr) {
        m_pFileInfoStrings.store(strings, std::memory_order_release);
    }
    unlockSingletonMutex();
    if (held != nullptr) {
        throw zel::assert::AssertNullFailure("GlobalFileInfoStringsProvider", 43, "m_pFileInfoStrings", held);
    }
}

} // namespace file
} // namespace zel
