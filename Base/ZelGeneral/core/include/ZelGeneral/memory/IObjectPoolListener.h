// zel::memory::IObjectPoolListener: told by a pool that an item has come
// back and may be checked out. The call comes on the thread that gave the
// item back, under the pool's lock, which the listener may take again.
#ifndef ZELGENERAL_MEMORY_IOBJECTPOOLLISTENER_H
#define ZELGENERAL_MEMORY_IOBJECTPOOLLISTENER_H

namespace zel::memory {

class IObjectPoolListener {
public:
    virtual ~IObjectPoolListener() = default;
    virtual void itemAvailable() = 0;
};

} // namespace zel::memory

#endif
