// zel::memory::NoDelete: the deleter of a shared pointer that does not own
// what it points to.
#ifndef ZELGENERAL_MEMORY_NODELETE_H
#define ZELGENERAL_MEMORY_NODELETE_H

namespace zel::memory {

struct NoDelete {
    template <class T>
    void operator()(T* /*pointer*/) const
    {
    }
};

} // namespace zel::memory

#endif
