#include "Base/oppanel/IOpPanelBuilder.h"

#include "ZelBasic/Singleton.h"

OpPanelBuilderFactoryHolder* OpPanelBuilderFactoryHolder::instance()
{
    return Singleton<OpPanelBuilderFactoryHolder>::getInstance();
}
