// The real App (module 0) started against the real Helvik, the net master as
// display module 10, on a simulated bus of their own, each program in its own
// temporary working folder, the rig's SYSCONF.TXT on Helvik's disk 1.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

TEST(HelvikAppProcessTest, AppStartsAgainstHelvikAndBothEndOnTerminate)
{
    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    HelvikTestFolder appFolder;
    helvikFolder.addRigConfiguration("Helvik");
    const auto environment = helvikBusOf(bus);
    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, helvikFolder.path, environment);
    ASSERT_NE(std::string::npos, helvik.waitFor("I'm the net master"));
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, environment);

    // The console redraws its lines, so only lines of one writer are
    // checked for their order.
    expectHelvikOrder(app, {"I'm a net slave", "Configuration loaded with CfgId = ", "db isInitReady",
                            "System prestarted", "System start command received", "System started"});
    expectHelvikOrder(helvik, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    expectHelvikOrder(helvik, {"Db isInitReady"});

    endHelvikTestProgram(app, SIGTERM);
    endHelvikTestProgram(helvik, SIGTERM);
}

} // namespace
