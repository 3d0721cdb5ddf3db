#include "ZelBasic/Singleton.h"
#include "ZelGeneral/mail/MailEventFactory.h"

namespace zel {
namespace mail {

SingletonMailEventFactory* SingletonMailEventFactory::instance()
{
    return Singleton<SingletonMailEventFactory>::getInstance();
}

} // namespace mail
} // namespace zel
