// The real App (module 0) started against the real Helvik, the net master as
// display module 10, on a simulated bus of their own, each program in its own
// temporary working folder, the rig's SYSCONF.TXT on Helvik's disk 1. A
// listener on the central and the boom net tells which nodes answer SYNC.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

TEST(HelvikAppProcessTest, AppStartsAgainstHelvikTheRigsModulesAnswerSyncAndBothEndOnTerminate)
{
    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    HelvikTestFolder appFolder;
    HelvikTestFolder listenerFolder;
    helvikFolder.addRigConfiguration("Helvik");
    const auto environment = helvikBusOf(bus);
    ChildProgram listener(KALDER_SYNC_LISTENER, {"MAIN/0", "BOOM/0"}, listenerFolder.path, environment);
    ASSERT_NE(std::string::npos, listener.waitFor("BOOM/0 connected"));
    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, helvikFolder.path, environment);
    ASSERT_NE(std::string::npos, helvik.waitFor("I'm the net master"));
    ChildProgram app(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, appFolder.path, environment);

    // The console redraws its lines, so only lines of one writer are
    // checked for their order.
    expectHelvikOrder(app, {"I'm a net slave", "Configuration loaded with CfgId = ", "db isInitReady",
                            "System prestarted", "System start command received", "System started"});
    expectHelvikOrder(helvik, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    expectHelvikOrder(helvik, {"Db isInitReady"});

    // Every I/O module of the rig's SYSCONF.TXT that the full simulation
    // plays sends its input frames after each SYNC once App has configured
    // it: central IoT2 1, 3 and 4 (nodes 32, 34, 35), boom 1's IoT2 1 to 5
    // (nodes 32 to 36) and its resolver (node 8). The central decoders are
    // the operator-panel instance's.
    for (const char* node : {"MAIN/0 node 32 ", "MAIN/0 node 34 ", "MAIN/0 node 35 ", "BOOM/0 node 32 ",
                             "BOOM/0 node 33 ", "BOOM/0 node 34 ", "BOOM/0 node 35 ", "BOOM/0 node 36 ",
                             "BOOM/0 node 8 "}) {
        EXPECT_NE(std::string::npos, listener.waitFor(std::string(node) + "answers SYNC"))
            << node << "in\n" << listener.output();
    }
    // The rig's analog output module (module 85, node 53) falls to
    // pre-operational when App initialises it, then repeats its heartbeat
    // on its timer: pre-operational, or operational again when the net
    // master's start of the bus came after App's initialisation (Helvik and
    // App run side by side, either may come first).
    const std::size_t initialised = listener.waitFor("BOOM/0 node 53 heartbeat 127");
    ASSERT_NE(std::string::npos, initialised) << "in\n" << listener.output();
    EXPECT_NE(std::string::npos, listener.waitForAny({"BOOM/0 node 53 heartbeat 127 repeated",
                                                      "BOOM/0 node 53 heartbeat 5 repeated"},
                                                     initialised))
        << "in\n" << listener.output();

    endHelvikTestProgram(app, SIGTERM);
    endHelvikTestProgram(helvik, SIGTERM);
    endHelvikTestProgram(listener, SIGTERM);
}

} // namespace
