// The remote file factory, the file load and the network's multi-copy over
// a provider whose remote file access is held in memory; the local files
// live in temporary disk folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/remotefile/EthernetMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/RemoteDiskHandler.h"
#include "ZelGeneral/remotefile/RemoteFileFactory.h"
#include "ZelGeneral/remotefile/RemoteFileLoad.h"
#include "ZelGeneral/remotefile/ZelRemoteFile.h"
#include "file/FileTestSupport.h"
#include "file/SlotFile.h"
#include "remotefile/RecordingRemoteFile.h"

using namespace zel::remotefile;

namespace {

// The module number that ends the logged remote calls, as in "open FLAT.BIN 6 5". It must differ
// from the node's own number, or the factory would give a local file.
constexpr long kLoadModule = 5;

// Gives every caller the same recording access, so all remote calls of a test land in one log in
// the order they were made. The multi-copy gets the provider's own address; remote is declared
// before it and is therefore already constructed at that point.
class RecordingProvider : public IRemoteFileHandlerProvider {
public:
    IRemoteFile* getRemoteFile() override { return &remote; }
    IMultiCopyRemoteFiles* getMultiCopy() override { return &multiCopy; }

    remotetest::RecordingRemoteFile remote;
    EthernetMultiCopyRemoteFiles multiCopy{this};
};

// The raw values a progress scaling was given, in order.
class RecordingScaling : public IDbLinearScaling {
public:
    void setIdent(const DataBaseIdent&) override {}
    void write(double input) override { values.push_back(input); }
    // Writes -1 into values as well, so that one list shows which progress values belong to which
    // range: the entry after a -1 is the first value reported in the new range.
    void setRange(double low, double high, double offset) override
    {
        ranges.push_back({low, high, offset});
        values.push_back(-1);
    }

    std::vector<std::vector<double>> ranges;
    // -1 marks a setRange.
    std::vector<double> values;
};

class RemoteFileLoadTest : public ::testing::Test {
protected:
    // Local names are made with the temporary disks and remote names without them. The in-memory
    // access looks a remote file up by its name text alone.
    ZelFileInfo local(const char* name) { return filetest::slotFile(name, &disks); }
    ZelFileInfo remoteName(const char* name)
    {
        return filetest::slotFile(name);
    }
    // Returns the recorder's own list, not a copy, so that calls().clear() starts a fresh log
    // between the steps of a test.
    std::vector<std::string>& calls() { return provider.remote.calls; }
    std::map<std::string, std::string>& remoteFiles() { return provider.remote.files; }

    TestDisks disks;
    RecordingProvider provider;
    // Takes the address of provider, which therefore has to be declared first: it is then
    // constructed earlier and destroyed later than the factory.
    RemoteFileFactory factory{&provider};
};

TEST_F(RemoteFileLoadTest, TheFactoryGivesLocalFilesForThisNodeAndRemoteOnesOtherwise)
{
    // The module number passed to createFile decides the kind. The cast to ZelRemoteFile tells the
    // two apart, as both come back as a ZelFile pointer.
    const std::shared_ptr<ZelFile> own = factory.createFile(local("OWN.BIN"), currentModuleNumber());
    EXPECT_EQ(nullptr, dynamic_cast<ZelRemoteFile*>(own.get()));
    const std::shared_ptr<ZelFile> other = factory.createFile(remoteName("OTHER.BIN"), kLoadModule);
    EXPECT_NE(nullptr, dynamic_cast<ZelRemoteFile*>(other.get()));
    // Unlike files, a disk is a RemoteDiskHandler even when it is asked for with this node's own
    // number.
    EXPECT_NE(nullptr, dynamic_cast<RemoteDiskHandler*>(factory.createDisk(currentModuleNumber()).get()));
    EXPECT_EQ(&provider.multiCopy, factory.getMultiCopy());
    EXPECT_TRUE(calls().empty()) << "nothing is sent while files are made";
}

TEST_F(RemoteFileLoadTest, ACopyToARemoteNameCreatesItsDirectoriesFirstAndReportsProgress)
{
    const std::string content(3000, 'p');
    disks.write(2, "SRC.BIN", content);
    RemoteFileLoad load(&factory, false);
    RecordingScaling scaling;
    ASSERT_TRUE(load.copyToRemote(local("SRC.BIN"), kLoadModule, remoteName("LOGS\\2026\\DST.BIN"), &scaling));
    EXPECT_EQ(content, remoteFiles()["LOGS\\2026\\DST.BIN"]);
    ASSERT_FALSE(calls().empty());
    // The directory is the name up to its last backslash: LOGS\2026\DST.BIN gives LOGS\2026. It
    // has to be the first call, since the file is opened inside that directory.
    EXPECT_EQ("dirCreate LOGS\\2026 recursive 5", calls().front());
    // Exactly one call is expected for the two levels, because the recursive form covers LOGS as
    // well.
    EXPECT_EQ(1, std::count_if(calls().begin(), calls().end(),
                               [](const std::string& call) { return call.rfind("dirCreate", 0) == 0; }));
    ASSERT_EQ(1u, scaling.ranges.size());
    // Low 0, high 3000 for the size in bytes, and offset 0, as there is a single target.
    EXPECT_EQ((std::vector<double>{0, 3000, 0}), scaling.ranges[0]);
    // At least the -1 of setRange, the starting 0 and the final 3000; the assertion also keeps the
    // index below in range.
    ASSERT_GE(scaling.values.size(), 3u);
    EXPECT_EQ(0, scaling.values[1]) << "the value 0 before the first block";
    EXPECT_EQ(3000, scaling.values.back());

    // Without clearing, front() would still be the dirCreate of the first copy.
    calls().clear();
    ASSERT_TRUE(load.copyToRemote(local("SRC.BIN"), kLoadModule, remoteName("FLAT.BIN"), nullptr));
    EXPECT_EQ("open FLAT.BIN 6 5", calls().front()) << "no directory for a name without a backslash";

    // From here on the recorder answers false to dirCreate. The copy has to stop there, so the
    // whole log is that one call.
    provider.remote.dirCreateResult = false;
    calls().clear();
    EXPECT_FALSE(load.copyToRemote(local("SRC.BIN"), kLoadModule, remoteName("NEW\\DST.BIN"), nullptr));
    EXPECT_EQ((std::vector<std::string>{"dirCreate NEW recursive 5"}), calls()) << "no file opened";
}

TEST_F(RemoteFileLoadTest, ACopyFromARemoteFileFillsTheLocalFile)
{
    remoteFiles()["REMOTE.TXT"] = "line 1\r\nline 2\r\n";
    RemoteFileLoad load(&factory, true);
    RecordingScaling scaling;
    // The load is built with true here, yet the access reports no compression, so the file travels
    // as it is. The compressed tests below differ in setting that flag.
    ASSERT_TRUE(load.copyFromRemote(local("COPY.TXT"), kLoadModule, remoteName("REMOTE.TXT"), &scaling));
    EXPECT_EQ("line 1\r\nline 2\r\n", disks.read(2, "COPY.TXT"));
    ASSERT_EQ(1u, scaling.ranges.size());
    // 16 is the size of the remote file: two lines of six characters, each with a carriage return
    // and a line feed.
    EXPECT_EQ((std::vector<double>{0, 16, 0}), scaling.ranges[0]);
    // The remote handle must be closed once the copy has ended.
    EXPECT_EQ(0u, provider.remote.openCount());
    EXPECT_EQ(calls().end(), std::find(calls().begin(), calls().end(), "compress REMOTE.TXT 5"))
        << "the network's remote files are copied plainly";

    // The map holds no such name, and the recorder answers 0 when a missing file is opened for
    // reading.
    EXPECT_FALSE(load.copyFromRemote(local("NONE.TXT"), kLoadModule, remoteName("MISSING.TXT"), nullptr));
}

TEST_F(RemoteFileLoadTest, ACompressedCopyGoesThroughThePackedFilesAndRemovesThem)
{
    provider.remote.compression = true;
    // 20000 equal characters pack to far less, so the range checked at the end can tell the packed
    // size from the plain one.
    const std::string content(20000, 'z');
    disks.write(2, "PACK.BIN", content);
    RemoteFileLoad load(&factory, true);
    RecordingScaling scaling;
    ASSERT_TRUE(load.copyToRemote(local("PACK.BIN"), kLoadModule, remoteName("PACK.BIN"), &scaling));
    EXPECT_FALSE(disks.exists(2, "PACK.BIN.gz")) << "the local packed file is removed";
    // The recorder's decompress logs the call and leaves the map alone, so the packed file
    // disappears through a separate erase sent by the load. For the same reason no unpacked
    // PACK.BIN is looked for.
    EXPECT_EQ(0u, remoteFiles().count("PACK.BIN.gz")) << "the remote packed file is erased after unpacking";
    EXPECT_NE(calls().end(), std::find(calls().begin(), calls().end(), "decompress PACK.BIN 5"));
    EXPECT_NE(calls().end(), std::find(calls().begin(), calls().end(), "open PACK.BIN.gz 6 5"));
    ASSERT_EQ(1u, scaling.ranges.size());
    EXPECT_LT(scaling.ranges[0][1], 20000) << "the range is the packed size";
    EXPECT_GT(scaling.ranges[0][1], 0);
}

TEST_F(RemoteFileLoadTest, ACompressedCopyFromARemoteFilePacksThereAndRemovesBothPackedFiles)
{
    provider.remote.compression = true;
    remoteFiles()["FROM.BIN"] = "plain";
    // The recorder's compress creates nothing, so the packed file that the load fetches afterwards
    // has to be in the map beforehand.
    remoteFiles()["FROM.BIN.gz"] = "packed";
    RemoteFileLoad load(&factory, true);
    ASSERT_TRUE(load.copyFromRemote(local("FROM.BIN"), kLoadModule, remoteName("FROM.BIN"), nullptr));
    EXPECT_NE(calls().end(), std::find(calls().begin(), calls().end(), "compress FROM.BIN 5"));
    EXPECT_EQ(0u, remoteFiles().count("FROM.BIN.gz")) << "the remote packed file is erased";
    EXPECT_FALSE(disks.exists(2, "FROM.BIN.gz")) << "the local packed file is removed after unpacking";
}

TEST_F(RemoteFileLoadTest, MultiCopyCopiesToEveryNodeInTurnWithProgressOverAllOfThem)
{
    disks.write(2, "MULTI.BIN", std::string(1000, 'm'));
    RemoteFileLoad load(&factory, true);
    RecordingScaling scaling;
    ZelList<long int> nodes;
    // With no nodes the copy succeeds without doing anything.
    EXPECT_TRUE(load.copyToRemotes(local("MULTI.BIN"), nodes, remoteName("DIR\\MULTI.BIN"), &scaling));
    EXPECT_TRUE(calls().empty()) << "an empty target list touches no node";

    nodes.addTail(21);
    nodes.addTail(22);
    nodes.addTail(23);
    ASSERT_TRUE(load.copyToRemotes(local("MULTI.BIN"), nodes, remoteName("DIR\\MULTI.BIN"), &scaling));
    ASSERT_EQ(3u, scaling.ranges.size());
    for (std::size_t k = 0; k < 3; ++k) {
        // One scale spans all nodes: high is 3 nodes times 1000 bytes, and the offset is what
        // earlier nodes have received, so 0, 1000 and 2000.
        EXPECT_EQ((std::vector<double>{0, 3000, 1000.0 * static_cast<double>(k)}), scaling.ranges[k]);
    }
    std::vector<double> starts;
    // Collects the value after each -1, which is the first progress reported for each node.
    // Stopping one short of the end keeps i + 1 valid.
    for (std::size_t i = 0; i + 1 < scaling.values.size(); ++i) {
        if (scaling.values[i] == -1) {
            starts.push_back(scaling.values[i + 1]);
        }
    }
    EXPECT_EQ((std::vector<double>{0, 1000, 2000}), starts);
    // The prefix leaves out the module number, so it matches the calls to 21, 22 and 23 alike:
    // each node gets its own directory.
    EXPECT_EQ(3, std::count_if(calls().begin(), calls().end(),
                               [](const std::string& call) { return call.rfind("dirCreate DIR recursive", 0) == 0; }));
    // The nodes share one map in the recorder, and opening for writing clears the entry. The
    // content is therefore one copy of 1000 bytes and not three in a row.
    EXPECT_EQ(std::string(1000, 'm'), remoteFiles()["DIR\\MULTI.BIN"]);

    calls().clear();
    ASSERT_TRUE(load.copyToRemotes(local("MULTI.BIN"), nodes, remoteName("DIR\\MULTI.BIN"), nullptr));
    EXPECT_EQ(3, std::count_if(calls().begin(), calls().end(),
                               [](const std::string& call) { return call.rfind("dirCreate DIR recursive", 0) == 0; }))
        << "without a progress scaling the directory is created too";

    calls().clear();
    // The recorder logs an open before refusing it, so node 22 still shows up in the list. Node 23
    // must be missing from it.
    provider.remote.refusingModule = 22;
    EXPECT_FALSE(load.copyToRemotes(local("MULTI.BIN"), nodes, remoteName("X.BIN"), nullptr));
    std::vector<std::string> opens;
    std::copy_if(calls().begin(), calls().end(), std::back_inserter(opens),
                 [](const std::string& call) { return call.rfind("open", 0) == 0; });
    EXPECT_EQ((std::vector<std::string>{"open X.BIN 6 21", "open X.BIN 6 22"}), opens)
        << "the first failing node ends the copy";
    // The bytes are those sent to node 21. The refused open for 22 returns before the entry is
    // cleared, so they are still there.
    EXPECT_EQ(std::string(1000, 'm'), remoteFiles()["X.BIN"]);
}

} // namespace
