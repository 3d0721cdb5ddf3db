// What the fuzz targets share: a scratch folder of their own for readers
// that take a file name, the silencing of the failed-check and print
// output that malformed input produces by the thousand, and the split of
// an input whose first byte picks the form of the rest.
#ifndef KALDER_FUZZ_FUZZSUPPORT_H
#define KALDER_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The folder, made at the first call and removed when the program ends.
const std::string& scratchFolder();

// Writes the bytes to the file of that name in the scratch folder and
// answers its path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Failed checks go to a sender that drops them (without one they would
// queue up), and so do prints; once per program.
void quietReports();

// An input whose first byte picks what the rest holds.
struct PickedInput {
    std::uint8_t pick = 0;
    std::string rest;
};

// Silences the reports (quietReports) and splits the input; false for an
// empty one, which picks nothing.
bool pickInput(const std::uint8_t* data, std::size_t size, PickedInput& input);

}  // namespace fuzz

#endif
