// The main of every test program: its run by hand isolates the tests as
// CTest does. CTest runs one isolation unit a process (a test suite, or each
// case of the suites that run per case), each in a working folder of its
// own, since the services a test starts are process-wide and set once.
//
// A run whose selection (the gtest filter, or all tests) holds one unit, and
// a run that only lists the tests or shows the help, is gtest's run in this
// process, as CTest, a debugger and the death tests start the program. A
// selection of several units runs each unit in turn as a child process of
// the program, with the program's arguments and the unit's filter, in a new
// temporary working folder removed after it; the children write to the
// program's output, and a summary at the end names the units that failed or
// were killed by a signal. The program then exits with 1 when one did, or 0.
#ifndef TESTMAIN_TESTMAIN_H
#define TESTMAIN_TESTMAIN_H

// Runs the test program's tests. perCaseSuites are the suites whose every
// case is a unit of its own, as gtest patterns separated by ':' ("*": all).
int runTestProgram(int argc, char** argv, const char* perCaseSuites);

#endif
