/*
 * Gets the part type from MOD_INFO.TXT once, when the shared object is built, and keeps it only if
 * the file's checksum holds. An unsealed file, a missing entry or unusable text leaves the type at
 * 0.
 */
#include "Hw/ModulePartTypeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "Hw/OshApplicationFolders.h"
#include "ModuleFileReader.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelString.h"

namespace {

std::atomic<ModulePartTypeFile*> s_modulePartTypeFile{nullptr};

// The part type in decimal, hexadecimal after "0x" or octal after a leading
// 0; anything else, or a number that does not fit, gives 0.
std::int32_t partTypeOfText(const ZelString& text)
{
    if (text.isEmpty()) {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 0);
    // strtol works in long, which can be wider than 32 bits, so the range is tested as well as
    // ERANGE. "0x20" gives 32, "12a" gives 0.
    if (*end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

ModulePartTypeFile* ModulePartTypeFile::instance()
{
    return createOnce(s_modulePartTypeFile,
                      [] { return new ModulePartTypeFile(OSH_makeApplicationPath("MOD_INFO.TXT").c_str()); });
}

void ModulePartTypeFile::resetForTesting()
{
    delete s_modulePartTypeFile.exchange(nullptr);
}

ModulePartTypeFile::ModulePartTypeFile(const char* fileName) : m_partType(0)
{
    ZelString partType;
    zel::hw::ModuleFileReader reader(fileName, ": ", true);
    // Reads to the end because the seal covers the whole file; if several lines name a part type,
    // the last one wins.
    while (reader.nextLine()) {
        reader.getValue("PartType", partType);
    }
    if (reader.isSealed()) {
        m_partType = partTypeOfText(partType);
    }
}
