// Helvik, the rig simulator: "Helvik [-OpSim] [options]" (HelvikSettings.h).
#include "ZelGeneral/can/FrameworkHooks.h"
#include "helvik/HelvikEntry.h"
#include "helvik/RaiseBoringRig.h"

int main(int argc, char** argv)
{
    installFrameworkHooks();
    RaiseBoringRig rig;
    runHelvik(argc, argv, rig);
}
