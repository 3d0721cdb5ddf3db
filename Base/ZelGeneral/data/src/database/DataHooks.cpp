#include "ZelGeneral/database/DataHooks.h"

#include "ZelGeneral/database/DefaultExceptionHandler.h"

void installDataHooks()
{
    zel::exception::installDefaultExceptionHandler(&zel::exception::DefaultExceptionHandler::instance());
}
