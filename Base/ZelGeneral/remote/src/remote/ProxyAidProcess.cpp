#include "ZelGeneral/remote/ProxyAidProcess.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/remote/ProxyObject.h"

ProxyAidProcess* ProxyAidProcess::instance()
{
    return Singleton<ProxyAidProcess>::getInstance();
}

ProxyAidProcess::ProxyAidProcess() : AidProcess(kLogicalNumber, "ProxyAidProcess", "ProxyAidProcess", 70) {}

void ProxyAidProcess::deliver(ProxyObject& object, const ZelMail& mail)
{
    object.onReply(mail);
}
