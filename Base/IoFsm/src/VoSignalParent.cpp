/*
 * Works out the parent under which I/O signals are looked up in the table. voIoParent sets the
 * unit and then adds net and module number to the same object; voOwnUnitParent does this for the
 * unit given by this program's own module info.
 */
#include "IoFsm/VoSignalParent.h"

#include "Base/iotable/IIoTable.h"
#include "ZelBasic/ModuleInfoProvider.h"

std::int32_t voOwnIndex() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex(); }

std::int32_t voElement(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

std::int32_t voOwnModuleNumber() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber(); }

IoSignalParent voIoParent(zel::io::IIoTable& table, std::int32_t unit, std::int32_t net, std::int32_t moduleNumber)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

IoSignalParent voOwnUnitParent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber)
{
    return voIoParent(table, voOwnIndex(), net, moduleNumber);
}
