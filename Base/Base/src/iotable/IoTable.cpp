/*
 * Provides the program's single I/O table, built on first use from the module information and the
 * safety actuation configuration. GlobalIoTableProvider hands out that same object through the
 * IIoTable interface.
 */
#include "Base/iotable/IoTable.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

IoTable* IoTable::instance() { return Singleton<IoTable>::getInstance(); }

IoTable::IoTable()
    : zel::io::IoTableImpl(ModuleInfoProvider::instance()->getModuleInfo(),
                           SafetyActuationSettings::getConfiguration())
{
}

namespace zel::io {

GlobalIoTableProvider* GlobalIoTableProvider::instance() { return Singleton<GlobalIoTableProvider>::getInstance(); }

IIoTable* GlobalIoTableProvider::getIoTable() { return IoTable::instance(); }

} // namespace zel::io
