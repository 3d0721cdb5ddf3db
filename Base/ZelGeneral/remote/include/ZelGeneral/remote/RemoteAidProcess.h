// RemoteAidProcess: receives the requests for the remote objects of this
// module, hands each to the remote object with the request's object id,
// which answers the sender of the request. One per program, created on
// first use; its process id is the one the process map gives logical
// process -7 on this module. Priority 27, 200 mails, started with the other
// processes.
#ifndef ZELGENERAL_REMOTE_REMOTEAIDPROCESS_H
#define ZELGENERAL_REMOTE_REMOTEAIDPROCESS_H

#include "ZelGeneral/remote/AidProcess.h"

class RemoteObject;

class RemoteAidProcess : public AidProcess<RemoteObject> {
public:
    static constexpr std::int32_t kLogicalNumber = -7;

    static RemoteAidProcess* instance();

    RemoteAidProcess();

protected:
    void deliver(RemoteObject& object, const ZelMail& mail) override;
};

#endif
