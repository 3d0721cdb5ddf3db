// zel::fsm::detail::checkIndex: the bounds check of the indexed getters of
// states and transitions: i must lie in [0, count), else
// AssertIndexWithinBoundsFailure<unsigned int> on "i".
#ifndef ZELGENERAL_FSM_DETAIL_INDEXCHECK_H
#define ZELGENERAL_FSM_DETAIL_INDEXCHECK_H

namespace zel::fsm::detail {

// The source that the failed checks of states and history pseudo-states
// name, with their fixed lines.
inline constexpr char kStateSource[] = "Include/fsm/detail/StateImpl";

[[noreturn]] void throwIndexOutOfBounds(const char* file, int line, unsigned int i, unsigned int count);

inline void checkIndex(const char* file, int line, unsigned int i, unsigned int count)
{
    if (i >= count) {
        throwIndexOutOfBounds(file, line, i, count);
    }
}

} // namespace zel::fsm::detail

#endif
