// zel::quornet::detail::SystemManagerSlot<Manager>: the one manager of the
// system node manager or the system peer manager, with the settings the
// start-up hands it (SystemManagerSettings).
//   instance<Dummy>(makeReal)  the manager, made at the first call under the
//              singleton mutex: a Dummy after initDummy, else what makeReal
//              (given the settings) returns as std::unique_ptr<Manager>;
//              "Not initialized" before either; a throwing makeReal leaves
//              the slot empty for the next call. The manager is kept to
//              the end of the program: it runs on its context until then.
#ifndef BASE_QUORNET_DETAIL_SYSTEMMANAGERSLOT_H
#define BASE_QUORNET_DETAIL_SYSTEMMANAGERSLOT_H

#include <atomic>
#include <memory>

#include "Base/quornet/detail/SystemManagerSettings.h"
#include "ZelBasic/Singleton.h"

namespace zel::quornet::detail {

template <class Manager>
class SystemManagerSlot {
public:
    explicit SystemManagerSlot(const char* source) : m_settings(source) {}

    SystemManagerSettings& settings() { return m_settings; }

    template <class Dummy, class MakeReal>
    Manager* instance(MakeReal makeReal)
    {
        if (Manager* made = m_made.load()) {
            return made;
        }
        m_settings.check();
        return createOnce(m_made, [this, &makeReal]() -> Manager* {
            if (m_settings.useDummy()) {
                m_manager = std::make_unique<Dummy>();
            } else {
                m_manager = makeReal(static_cast<const SystemManagerSettings&>(m_settings));
            }
            return m_manager.get();
        });
    }

private:
    SystemManagerSettings m_settings;
    std::unique_ptr<Manager> m_manager;
    std::atomic<Manager*> m_made{nullptr};
};

} // namespace zel::quornet::detail

#endif
