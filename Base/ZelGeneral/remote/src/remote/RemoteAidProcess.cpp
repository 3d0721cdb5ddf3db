#include "ZelGeneral/remote/RemoteAidProcess.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/remote/RemoteObject.h"

RemoteAidProcess* RemoteAidProcess::instance()
{
    return Singleton<RemoteAidProcess>::getInstance();
}

RemoteAidProcess::RemoteAidProcess() : AidProcess(kLogicalNumber, "RemoteAidProcess", "RemoteAidProcess", 131) {}

void RemoteAidProcess::deliver(RemoteObject& object, const ZelMail& mail)
{
    object.onRequest(mail);
}
