// zel::activecxt::detail::IACEventProcessor: what the run loop of an active
// context calls to deliver the queued events on the context's thread.
#ifndef ZELGENERAL_ACTIVECXT_IACEVENTPROCESSOR_H
#define ZELGENERAL_ACTIVECXT_IACEVENTPROCESSOR_H

namespace zel::activecxt::detail {

class IACEventProcessor {
public:
    // On the context's thread: delivers every queued event; elsewhere only
    // wakes the context.
    virtual void processEvents() = 0;
    virtual ~IACEventProcessor() = default;
};

} // namespace zel::activecxt::detail

#endif
