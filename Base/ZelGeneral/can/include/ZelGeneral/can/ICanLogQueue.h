// zel::can::ICanLogQueue: the persistent store of a CAN logger: a rotating
// set of fixed-size blocks, oldest first, each the whole ring buffer of the
// logger at the moment it filled up.
#ifndef ZELGENERAL_CAN_ICANLOGQUEUE_H
#define ZELGENERAL_CAN_ICANLOGQUEUE_H

#include <cstdint>

class ZelString;

namespace zel::can {

class ICanLogQueue {
public:
    // Writes one block (the queue's block size of bytes) over the oldest
    // one, which becomes the newest.
    virtual void push(const unsigned char* bytes) = 0;
    virtual ~ICanLogQueue();
    // The next used block from position on (0 is the oldest) into bytes,
    // with position moved behind it; false when none is left.
    virtual bool next(unsigned char* bytes, std::int32_t& position) = 0;
    // Every block zero and unused.
    virtual void clear() = 0;
    virtual bool isEmpty() const = 0;
    // The date and time of the last push: "yyyy-mm-dd hh:mm:ss".
    virtual ZelString& getLastLoggingTime(ZelString& out) const = 0;
    virtual std::int32_t getBlockSize() const = 0;
};

} // namespace zel::can

#endif
