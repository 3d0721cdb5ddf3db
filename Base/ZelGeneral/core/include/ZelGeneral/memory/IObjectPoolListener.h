// zel::memory::IObjectPoolListener: told by a pool that an object has come
// back and may be checked out. The call comes on the thread that gave the
// object back, under the pool's lock, which the listener may take again.
#ifndef ZELGENERAL_MEMORY_IOBJECTPOOLLISTENER_H
#define ZELGENERAL_MEMORY_IOBJECTPOOLLISTENER_H

namespace zel {
namespace memory {

class IObjectPoolListener {
public:
    virtual ~IObjectPoolListener() = default;
    virtual void objectAvailable() = 0;
};

} // namespace memory
} // namespace zel

#endif
