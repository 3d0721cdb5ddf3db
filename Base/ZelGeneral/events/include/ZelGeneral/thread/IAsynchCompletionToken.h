// zel::events::IAsynchCompletionToken: what a completion event carries to
// tell finished jobs apart (a worker thread puts the job it has just run).
#ifndef ZELGENERAL_THREAD_IASYNCHCOMPLETIONTOKEN_H
#define ZELGENERAL_THREAD_IASYNCHCOMPLETIONTOKEN_H

namespace zel::events {

class IAsynchCompletionToken {
public:
    virtual ~IAsynchCompletionToken() = default;
};

} // namespace zel::events

#endif
