// App, the machine-control program: "App [<module number>] [options]"
// (KMAppCommandLine.h; "App --help" prints them).
#include "KMApp/KMAppCommandLine.h"
#include "KMApp/KMAppInit.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelGeneral/can/FrameworkHooks.h"

int main(int argc, char** argv)
{
    installFrameworkHooks();
    kmAppCheckCommandLine(argc, argv);
    CommandLineArgumentAccessor::store(argc, argv);
    kmAppCheckOptionsFile();
    kmAppClaimModule();
    KMAppInit* application = new KMAppInit(argc, argv);
    application->execute();
    return 0;
}
