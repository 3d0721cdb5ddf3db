// An XML document read from a file into the operator file's element tree,
// which uses every kind of element.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ZelBasic/ZelCStdFile.h"
#include "ZelBasicTest/OperatorDocument.h"

namespace {

// A note limit short enough that inputs reach it.
constexpr int kFuzzNoteMaxLength = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    ZelCStdFile file(fuzz::writeScratchFile("document.xml", data, size).c_str());
    if (!file.open(ZelText::TextRead)) {
        return 0;
    }
    xmltest::OperatorDocument document(kFuzzNoteMaxLength);
    document.document.read(file);
    file.close();
    return 0;
}
