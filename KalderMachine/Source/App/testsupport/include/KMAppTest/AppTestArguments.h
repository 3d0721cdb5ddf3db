// The command-line options for an App that a test starts, App's own tests
// and those that run it beside the simulator alike.
#ifndef KMAPPTEST_APPTESTARGUMENTS_H
#define KMAPPTEST_APPTESTARGUMENTS_H

#include <string>

#include "ZelBasicTest/TestPorts.h"

// "-evrbind=": App's event-recorder servers keep their fixed ports and
// listen on the loopback address of the test process's own, so that the
// Apps of tests run side by side never share them.
inline std::string appEvrBindArgument()
{
    return "-evrbind=" + testLoopbackAddress();
}

// "-port=": App's network port is the first of the test process's own (UDP,
// beside a Helvik's TCP ones that start from the same block).
inline std::string appTestPortArgument()
{
    return "-port=" + std::to_string(testPort());
}

#endif
