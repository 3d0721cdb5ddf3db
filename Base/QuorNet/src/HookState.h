// HookState: a state of the transport's state machines whose entry and exit
// each run an action; either may be empty.
#ifndef QUORNET_SRC_HOOKSTATE_H
#define QUORNET_SRC_HOOKSTATE_H

#include <functional>
#include <utility>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/State.h"

namespace zel::quornet {

class HookState : public zel::fsm::State<zel::fsm::IFsm> {
public:
    using Hook = std::function<void()>;

    HookState(const char* name, zel::fsm::IFsm* pFsm, Hook entry, Hook exit)
        : State(name, pFsm), m_entry(std::move(entry)), m_exit(std::move(exit))
    {
    }

protected:
    void onEntry(const zel::events::Event& /*event*/) override
    {
        if (m_entry) {
            m_entry();
        }
    }
    void onExit(const zel::events::Event& /*event*/) override
    {
        if (m_exit) {
            m_exit();
        }
    }

private:
    Hook m_entry;
    Hook m_exit;
};

} // namespace zel::quornet

#endif
