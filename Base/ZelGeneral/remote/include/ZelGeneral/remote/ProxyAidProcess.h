// ProxyAidProcess: receives the replies of remote objects on this module and
// hands each to the proxy object with the reply's object id. One per
// program, created on first use; its process id is the one the process map
// gives logical process -6 on this module. Priority 27, 200 mails, started
// with the other processes.
#ifndef ZELGENERAL_REMOTE_PROXYAIDPROCESS_H
#define ZELGENERAL_REMOTE_PROXYAIDPROCESS_H

#include "ZelGeneral/remote/AidProcess.h"

class ProxyObject;

class ProxyAidProcess : public AidProcess<ProxyObject> {
public:
    static constexpr std::int32_t kLogicalNumber = -6;

    static ProxyAidProcess* instance();

    ProxyAidProcess();

protected:
    void deliver(ProxyObject& object, const ZelMail& mail) override;
};

#endif
