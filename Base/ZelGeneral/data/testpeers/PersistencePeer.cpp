// persistence_peer: one start of a program that keeps persistent data and NV
// variables in the NV-RAM file of its working directory, for the restart
// tests. It allocates in the start-up order (the five persistent data
// areas, then the NV variables, then one database area), initialises and
// checks the persistent data before the NV variables are built, as the
// start-up does, and prints what it found before it stores new values
// (failed checks are printed as lines beginning "ASSERT:"):
//
//     persistence_peer <version text> <serial> <variable set A|B>
//
//     <what PersistentData::load printed>
//     areas <block A> <header> <block B> <version number> <version text>
//     app <first> <second>          the application's fields after restore
//     var <variable 5> <variable 7 byte 999> <signature stored at start>
//     db <the database area>
//
// It then saves the fields 1111 and 2222, writes 55 and 77 into the
// variables and 99 into the database area.
#include <cstdint>
#include <cstdio>
#include <string>

#include "Hw/NvRam.h"
#include "ZelGeneral/database/DataHooks.h"
#include "ZelGeneral/database/NvVariables.h"
#include "ZelGeneral/database/PersistentData.h"
#include "database/DbCanLinkWithoutBus.h"

namespace {

// The application's long-lived values: two of them, at the offsets 0 and 96,
// so the second ends block A.
class AppData : public PersistentData {
public:
    std::int32_t first = 0;
    std::int32_t second = 0;

protected:
    void serialize(bool write) override
    {
        std::int32_t offset = 0;
        persistInt(first, offset, write);
        offset = 96;
        persistInt(second, offset, write);
    }
};

struct Big {
    std::uint8_t bytes[1000];
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: persistence_peer <version text> <serial> <A|B>\n");
        return 2;
    }
    installDataHooks();
    dbtest::installDbCanLinkWithoutBus();
    NvRam* nvRam = NvRam::instance();
    PersistentData::allocateItems(*nvRam);
    PersistentData::init(ZelString(argv[1]));
    PersistentData::load(ZelString(argv[2]) + ZelString(":App1"));

    // Set B registers another element size for id 7, which moves nothing
    // but changes the signature.
    const bool setB = std::string(argv[3]) == "B";
    NvVarTable::instance()->append({5, 4, 1});
    NvVarTable::instance()->append({7, setB ? 1 : 1000, setB ? 1000 : 1});
    NvVariables registry(nvRam, *NvVarTable::instance());
    const std::int32_t database = nvRam->allocate(4, 1, nullptr);
    std::printf("\nareas");
    for (std::int32_t area = 0; area < 5; ++area) {
        std::printf(" %ld", static_cast<long>(nvRam->getSize(area)));
    }
    std::printf("\n");

    AppData app;
    app.restore();
    std::printf("app %ld %ld\n", static_cast<long>(app.first), static_cast<long>(app.second));

    NVvar<std::int32_t> five(registry, 5);
    std::int32_t value = -1;
    five.read(value);
    std::uint8_t last = 0xFF;
    if (setB) {
        NVvar<std::uint8_t> seven(registry, 7, 1000);
        seven.read(last, 999);
        seven.write(77, 999);
    } else {
        NVvar<Big> seven(registry, 7);
        Big big{};
        seven.read(big);
        last = big.bytes[999];
        big.bytes[999] = 77;
        seven.write(big);
    }
    std::printf("var %ld %u %lu\n", static_cast<long>(value), static_cast<unsigned>(last),
                static_cast<unsigned long>(registry.getStoredSignature()));
    std::int32_t stored = -1;
    nvRam->read(database, &stored);
    std::printf("db %ld\n", static_cast<long>(stored));

    app.first = 1111;
    app.second = 2222;
    app.save();
    five.write(55);
    const std::int32_t databaseValue = 99;
    nvRam->write(database, &databaseValue);
    nvRam->flush();
    return 0;
}
