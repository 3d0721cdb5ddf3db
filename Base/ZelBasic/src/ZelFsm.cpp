#include "ZelBasic/ZelFsm.h"

#include "ZelBasic/DebugInfo.h"

namespace {

bool isProperAncestor(const ZelState* candidate, const ZelState* state)
{
    for (const ZelState* s = state->getParent(); s != nullptr; s = s->getParent()) {
        if (s == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

void ZelFsm::changeState(ZelState* target)
{
    if (target == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    const std::uint32_t transition = ++m_transitions;

    ZelState* commonAncestor = nullptr;
    for (ZelState* s = m_current; s != nullptr; s = s->getParent()) {
        s->exit();
        if (m_transitions != transition) {
            return;
        }
        ZelState* parent = s->getParent();
        if (parent != nullptr && isProperAncestor(parent, target)) {
            commonAncestor = parent;
            break;
        }
    }

    ZelState* top = target;
    while (top->getParent() != nullptr) {
        ZelState* parent = top->getParent();
        parent->m_activeChild = top;
        if (parent == commonAncestor) {
            break;
        }
        top = parent;
    }

    for (ZelState* s = top; s != nullptr; s = s->getActiveChild()) {
        m_current = s;
        s->entry();
        if (m_transitions != transition) {
            return;
        }
    }
}
