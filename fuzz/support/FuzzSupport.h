// What the fuzz targets share: a scratch folder of their own for readers
// that take a file name, the silencing of the failed-check and print
// output that malformed input produces by the thousand, the split of an
// input whose first byte picks the form of the rest, and, in a target that
// links the CAN functions, the framework's hooks installed at its start
// (LLVMFuzzerInitialize).
#ifndef KALDER_FUZZ_FUZZSUPPORT_H
#define KALDER_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The folder, <tmp>/kalder-fuzz-XXXXXX, made at the first call that can
// make it (one that cannot throws) and removed when the program ends.
const std::string& scratchFolder();

// Writes the bytes to the file of that name in the scratch folder, its
// folders made where missing, and answers its path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Failed checks go to a sender that drops them (without one they would
// queue up), and so do prints; once per program.
void quietReports();

// An input whose first byte picks what the rest holds. A target that reads
// one defines fuzzPicked, and the entry point of PickedEntry.cpp calls it
// for every input that is not empty, the reports silenced.
struct PickedInput {
    std::uint8_t pick = 0;
    std::string rest;
    // The whole input, the picking byte first.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

void fuzzPicked(PickedInput& input);

}  // namespace fuzz

#endif
