// The listeners of a peer's session, told when a session becomes active
// (with the remote end's session information) and when it ends; and the
// container through which the session machine tells them (see
// ListenerRegistry for the order and re-entrancy rules). A null listener
// given to add throws AssertNotNullFailure ("pListener"); adding one twice
// or removing an unknown one answers false.
#ifndef QUORNET_QUORNET_PEER_DETAIL_ISESSIONLISTENER_H
#define QUORNET_QUORNET_PEER_DETAIL_ISESSIONLISTENER_H

#include "QuorNet/quornet/peer/detail/SessionInfo.h"

namespace zel::quornet::peer::detail {

class ISessionListener {
public:
    virtual void onSessionEstablished(const SessionInfoPtr& info) = 0;
    virtual void onSessionTerminated() = 0;
    virtual ~ISessionListener() = default;
};

class ISessionListenerContainer {
public:
    virtual bool add(ISessionListener* pListener) = 0;
    virtual bool remove(ISessionListener* listener) = 0;
    virtual void notifySessionEstablished(const SessionInfoPtr& info) = 0;
    virtual void notifySessionTerminated() = 0;
    virtual ~ISessionListenerContainer() = default;
};

} // namespace zel::quornet::peer::detail

#endif
