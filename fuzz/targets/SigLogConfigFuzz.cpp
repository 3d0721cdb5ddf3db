// The lines of SIGLOGCFG.TXT in both passes, over a small item table, and
// the whole input as the file with its checksum line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Hw/NvRam.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

class NoServer : public siglog::ILocalSignalLogServer {
public:
    void logLong(std::int32_t, std::int32_t, std::int32_t) override {}
    void logFloat(std::int32_t, std::int32_t, double) override {}
};

class NoSync : public siglog::ISyncSignalTarget {
public:
    void addSyncSignal(const ZelString&, const DataBaseIdent&, std::int32_t) override {}
};

// Stands in for the remote side: both calls answer the same fixed code and touch no file.
class NoRemote : public siglog::IRemoteConfigSource {
public:
    std::int32_t listFile(const ZelFileInfo&, std::int32_t) override { return 6; }
    std::int32_t copyFile(const ZelFileInfo&, std::int32_t, const ZelFileInfo&, std::int32_t) override { return 6; }
};

void setUpOnce()
{
    // The table items and the global database outlive a single input, so the flag keeps later
    // inputs from adding the items again.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    static NoRemote remote;
    siglog::SignalLoggerConfigManagerTxt::setRemoteSource(&remote);
    DataBaseTable& table = *DataBaseTable::instance();
    table.addItem(DataBaseTableItem(-32361, "DBI_SIGNAL_LOGGER_MAX", 0, 1, 0, 3, 0, 120, 120, 1, nullptr, -1));
    table.addItem(DataBaseTableItem(30001, "DBI_TEST_LONG", 0, 1, 0, 2, -1000, 0, 1000, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(30002, "DBI_TEST_FLOAT", 1, 1, 0, 1, -1000, 0, 1000, 0, nullptr, -1));
    // Each object takes the one before it, so the order is device, NV-RAM, database. They are
    // created with new and never deleted, so the pointer given to the global factory stays valid
    // until the process ends. The device holds 6 * 32768 = 196608 bytes.
    static zel::memory::BufferMemoryDevice* const device = new zel::memory::BufferMemoryDevice(6, 32768);
    static NvRam* const nvRam = new NvRam(device);
    static StandAloneDataBase* const database = new StandAloneDataBase(&table, nvRam);
    GlobalDataBaseFactory::instance()->setDataBase(database);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    setUpOnce();
    static NoServer server;
    static NoSync sync;
    // Client and reader are new for each input, while the server and sync targets are static and
    // hold no state. The client is declared before the reader that points to it, so it is
    // destroyed after it.
    siglog::SignalLoggerClient client(ProcessIdent(-2), -1, &server);
    siglog::SignalLoggerConfigManagerTxt reader;
    reader.setClient(&client);
    reader.setSyncTarget(&sync);
    siglog::SignalLoggerConfigManagerTxt::reloadLoggerLimits();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    // With <= the text after the last newline is parsed too, even when it is empty: "a\n" gives
    // "a" and an empty line, and empty input gives one empty line. The last round sets start to
    // size + 1, which ends the loop.
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        const std::string line = input.substr(start, end - start);
        // Here each line gets both passes before the next line is looked at; the file run below
        // finishes the first pass over the whole file before the second starts.
        reader.parseLine(line, false);
        reader.parseLine(line, true);
        start = end + 1;
    }
    // The whole input as the RAM file, checksum checked.
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(reader.ramConfigFile());
    if (file->open(ZelText::BinaryWrite)) {
        file->write(data, 1, static_cast<std::int32_t>(size));
        // Closed before parsing, since the reader is not given this handle and finds the file by
        // itself.
        file->close();
        siglog::SignalLoggerConfigManagerTxt::setChecksumCheck(true);
        reader.parseConfigFile(false);
        reader.parseConfigFile(true);
    }
    // Runs even when the open failed, so that no file is left for the next input.
    reader.deleteRamConfigFile();
    return 0;
}
