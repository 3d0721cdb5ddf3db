// A database that wraps the stand-alone database through TypedDataBase: each
// typed operation reaches the wrapper once, as its kind, and is then made by
// the stand-alone database with the same arguments.
#include "ZelGeneral/database/TypedDataBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/database/ValueKind.h"
#include "database/EveryKindRoundTrip.h"
#include "database/StandAloneTestSupport.h"

namespace {

using namespace satest;
using zel::database::ValueKind;

// One access as the wrapper saw it. The tests compare whole lists of these, so the order and
// number of accesses count too, not just their content.
struct SeenAccess {
    std::int32_t kind;
    bool vector;
    bool write;
    bool checkLimits;

    bool operator==(const SeenAccess& other) const
    {
        return kind == other.kind && vector == other.vector && write == other.write &&
               checkLimits == other.checkLimits;
    }
};

class RecordingDataBase : public zel::database::TypedDataBase<RecordingDataBase, StandAloneDataBase> {
public:
    using TypedDataBase::TypedDataBase;

    // Filled before the access is passed on, so refused accesses are listed as well.
    std::vector<SeenAccess> seen;

private:
    // TypedDataBase calls the four private methods below in its derived class, which needs the
    // friendship.
    friend class zel::database::TypedDataBase<RecordingDataBase, StandAloneDataBase>;

    template <class T>
    bool readElement(T& out, const DataBaseIdent& key, int& error)
    {
        // An element access has no limits flag, so false is noted.
        seen.push_back({ValueKind<T>::kind, false, false, false});
        // The passed-on call has to reach the stand-alone database's own getter. Through the
        // virtual one it would come back here without end.
        return ValueKind<T>::readIn(static_cast<StandAloneDataBase&>(*this), out, key, error);
    }
    template <class T>
    void writeElement(const T& value, const DataBaseIdent& key)
    {
        seen.push_back({ValueKind<T>::kind, false, true, false});
        ValueKind<T>::writeIn(static_cast<StandAloneDataBase&>(*this), value, key);
    }
    template <class T>
    bool readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error)
    {
        seen.push_back({ValueKind<T>::kind, true, false, false});
        return ValueKind<T>::readVectorIn(static_cast<StandAloneDataBase&>(*this), out, key, error);
    }
    template <class T>
    void writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits, bool propagate)
    {
        // propagate is passed on but not noted, so the lists say nothing about it.
        seen.push_back({ValueKind<T>::kind, true, true, checkLimits});
        ValueKind<T>::writeVectorIn(static_cast<StandAloneDataBase&>(*this), values, key, checkLimits, propagate);
    }
};

class TypedDataBaseTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration: the fixture first, since nvRam uses
    // its device and wrapper its table. wrapper is itself the one StandAloneDataBase allowed at a
    // time, so these tests do not call fixture.start().
    TypedDataBaseTest() : nvRam(&fixture.device), wrapper(&fixture.table, &nvRam) {}

    StandAloneFixture fixture;
    NvRam nvRam;
    RecordingDataBase wrapper;
    // Accesses through the base reference go by virtual dispatch, which is what leads them into
    // the wrapper.
    ZelDataBase& db = wrapper;
};

TEST_F(TypedDataBaseTest, EveryElementAndTextAccessReachesTheWrapperOnceAndTheDatabase)
{
    expectEveryKindReadBack(db);

    const std::int32_t kinds[] = {DB_KIND_LONG, DB_KIND_FLOAT,  DB_KIND_BOOL,   DB_KIND_WORD,
                                  DB_KIND_DWORD, DB_KIND_DOUBLE, DB_KIND_STRING, DB_KIND_STRING_UC};
    std::vector<SeenAccess> expected;
    // expectEveryKindReadBack writes the eight kinds and then reads them in the same order, so 16
    // entries are expected.
    for (const bool write : {true, false}) {
        for (const std::int32_t kind : kinds) {
            expected.push_back({kind, false, write, false});
        }
    }
    EXPECT_EQ(wrapper.seen, expected);
}

TEST_F(TypedDataBaseTest, VectorsPassTheLimitsCheckBoolsWriteWithout)
{
    ZelVector<std::int32_t> longs(3);
    longs[0] = -5;
    longs[1] = 50;
    longs[2] = 150;
    db.setLongVector(longs, key(kLong), true, false);
    ZelVector<double> doubles(2);
    doubles[0] = 1.5;
    doubles[1] = 2e6;
    db.setDoubleVector(doubles, key(kDouble), false, false);
    ZelVector<bool> bools(2, false);
    db.setBoolVector(bools, key(kBool), false);

    int error = -1;
    ZelVector<std::int32_t> readLongs(3);
    EXPECT_TRUE(db.getLongVector(readLongs, key(kLong), error));
    EXPECT_EQ(readLongs[0], 0);
    EXPECT_EQ(readLongs[2], 100) << "with checkLimits";
    ZelVector<double> readDoubles(2);
    EXPECT_TRUE(db.getDoubleVector(readDoubles, key(kDouble), error));
    EXPECT_EQ(readDoubles[1], 2e6) << "without checkLimits";
    // Starts as true while false was written, so a read that does nothing fails.
    ZelVector<bool> readBools(2, true);
    EXPECT_TRUE(db.getBoolVector(readBools, key(kBool), error));
    EXPECT_FALSE(readBools[0] || readBools[1]);

    const std::vector<SeenAccess> expected = {
        {DB_KIND_LONG, true, true, true},   {DB_KIND_DOUBLE, true, true, false}, {DB_KIND_BOOL, true, true, false},
        {DB_KIND_LONG, true, false, false}, {DB_KIND_DOUBLE, true, false, false}, {DB_KIND_BOOL, true, false, false}};
    EXPECT_EQ(wrapper.seen, expected);
}

TEST_F(TypedDataBaseTest, ARefusedAccessAnswersTheDatabasesErrorThroughTheWrapper)
{
    FailedChecks checks;
    std::int32_t value = 77;
    int error = 0;
    EXPECT_FALSE(db.getLong(value, key(kFloat), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    ZelVector<std::uint16_t> words(2);
    EXPECT_FALSE(db.getWordVector(words, key(kWord), error));
    EXPECT_EQ(error, DB_READ_BAD_SIZE);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(checks.count(), 2u);
    // Both refused reads are listed: the wrapper leaves the decision to the stand-alone database.
    EXPECT_EQ(wrapper.seen.size(), 2u);
}

} // namespace

// Compiles the template's member functions for this pair of classes, including those that no test
// calls. It stands outside the unnamed namespace because an explicit instantiation has to be in a
// namespace that encloses the template.
template class zel::database::TypedDataBase<RecordingDataBase, StandAloneDataBase>;
