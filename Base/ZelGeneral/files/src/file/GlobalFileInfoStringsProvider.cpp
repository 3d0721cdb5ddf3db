#include "ZelGeneral/file/GlobalFileInfoStringsProvider.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"

namespace zel::file {

GlobalFileInfoStringsProvider* GlobalFileInfoStringsProvider::instance()
{
    return Singleton<GlobalFileInfoStringsProvider>::getInstance();
}

GlobalFileInfoStringsProvider::GlobalFileInfoStringsProvider() : m_pFileInfoStrings(nullptr) {}

GlobalFileInfoStringsProvider::~GlobalFileInfoStringsProvider() = default;

IFileInfoStrings* GlobalFileInfoStringsProvider::getStrings()
{
    return createOnce(m_pFileInfoStrings, [this] {
        m_default.reset(new DefaultFileInfoStrings());
        return m_default.get();
    });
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

} // namespace zel::file
