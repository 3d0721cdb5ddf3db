// The command loop of the test peers driven by lines on standard input:
// the peers of the framework's tests and those of the simulated bus's tests
// alike. Standard C++ only, as the peer process.
#ifndef ZELGENERALTEST_PEERCOMMANDS_H
#define ZELGENERALTEST_PEERCOMMANDS_H

#include <iostream>
#include <sstream>
#include <string>

namespace peerlines {

// Takes the command lines until "exit" or the end of input: each line's
// first word and the stream of the rest go to the run (an empty line is
// passed over).
template <class Run>
void takeCommands(Run&& run)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "exit") {
            return;
        }
        if (!command.empty()) {
            run(command, in);
        }
    }
}

} // namespace peerlines

#endif
