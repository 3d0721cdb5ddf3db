#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/MailEventFactory.h"

namespace zel {
namespace mail {

SingletonMailEventFactory* SingletonMailEventFactory::instance()
{
    return Singleton<SingletonMailEventFactory>::getInstance();
}

} // namespace mail
} // namespace zel
