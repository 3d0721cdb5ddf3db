#include "helvik/RaiseBoringRig.h"

#include "HelvikRig/RigIoTable.h"
#include "Hw/PrintList.h"

void RaiseBoringRig::createTable()
{
    createRigIoTable();
    printText("KalderMachine IO Table!");
}

void RaiseBoringRig::createModeObjects(bool) {}

void RaiseBoringRig::createModels() {}
