// The queue interface zel::util::IQueue.
#ifndef ZELBASIC_IQUEUE_H
#define ZELBASIC_IQUEUE_H

namespace zel::util {

// Lets callers use a queue without knowing its storage; pop delivers the item through its
// reference parameter, leaving the result for a bool.
template <class T>
class IQueue {
public:
    virtual ~IQueue() {}
    virtual void clear() = 0;
    virtual bool push(const T& item) = 0;
    virtual bool pop(T& out) = 0;
    virtual bool isEmpty() const = 0;
    virtual long count() const = 0;
    virtual long getCapacity() const = 0;
    virtual bool isBounded() const = 0;
};

} // namespace zel::util

#endif
