// Helvik, the rig simulator: "Helvik [-OpSim] [options]" (HelvikSettings.h).
#include "helvik/HelvikEntry.h"
#include "helvik/RaiseBoringRig.h"

int main(int argc, char** argv)
{
    RaiseBoringRig rig;
    runHelvik(argc, argv, rig);
}
