// zel::fsm::detail::SingleGuard<Ev>: the built-in guard of a transition
// built with one guard (n = 1): the transition implements operator().
#ifndef ZELGENERAL_FSM_SINGLEGUARD_H
#define ZELGENERAL_FSM_SINGLEGUARD_H

namespace zel::fsm::detail {

template <class Ev>
class SingleGuard {
public:
    virtual bool operator()(const Ev& event) = 0;

protected:
    ~SingleGuard() = default;
};

} // namespace zel::fsm::detail

#endif
