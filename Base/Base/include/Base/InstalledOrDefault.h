// InstalledOrDefault: the slot behind a service's installed() and install():
// the object the program installed (not owned), or the service's defaults
// while none is. Installing null goes back to the defaults. The slot is
// constant-initialised, so it may be asked during the static start-up.
#ifndef BASE_INSTALLEDORDEFAULT_H
#define BASE_INSTALLEDORDEFAULT_H

#include <atomic>

template <class T>
class InstalledOrDefault {
public:
    constexpr explicit InstalledOrDefault(T& defaults) : m_defaults(defaults) {}
    InstalledOrDefault(const InstalledOrDefault&) = delete;
    InstalledOrDefault& operator=(const InstalledOrDefault&) = delete;

    T& get() const
    {
        T* const installed = m_installed.load();
        return installed != nullptr ? *installed : m_defaults;
    }
    void install(T* object) { m_installed.store(object); }

private:
    T& m_defaults;
    std::atomic<T*> m_installed{nullptr};
};

#endif
