// App, the machine-control program: "App <module number>" (0 to 3, the boom
// modules; "-cannet=<n>" selects another set of CAN net names).
#include "KMApp/KMAppInit.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

int main(int argc, char** argv)
{
    CommandLineArgumentAccessor::store(argc, argv);
    KMAppInit* application = new KMAppInit(argc, argv);
    application->execute();
    return 0;
}
