#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/MailEventFactory.h"

namespace zel::mail {

SingletonMailEventFactory* SingletonMailEventFactory::instance()
{
    return Singleton<SingletonMailEventFactory>::getInstance();
}

} // namespace zel::mail
