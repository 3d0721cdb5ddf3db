/*
 * Checks how a typed variable reads, writes and refuses access to the item instances bound to it.
 * A test makes an item on the fixture's memory, frames and mails, binds it together with the
 * shared mutex, and calls the variable. The outcome is then read from the returned code, the
 * item's log of writes, the mutex's lock count and the module numbers collected by the database.
 * Pauses between read attempts go to a manual clock, so their number can be checked and a value
 * can be made to arrive during one of them.
 */
#include "ZelGeneral/database/TypedDataBaseVariable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "database/VariableTestSupport.h"

using LongVariable = zel::database::DataBaseVariable<std::int32_t>;
using vartest::RecordingItem;

namespace {

class TypedDataBaseVariableTest : public ::testing::Test {
protected:
    // A long row of the count on unit 2; local unless told otherwise.
    std::unique_ptr<RecordingItem> item(std::int32_t count, bool isLocal = true, std::int32_t unit = 2)
    {
        // The row runs from 0 to 100 with default 5, so a local item reads 5 before its first
        // write. The item is handed raw pointers to fixture members and must not outlive them.
        return std::make_unique<RecordingItem>(ItemFixture::numeric(0, count, 0.0, 5.0, 100.0), unit, true, isLocal,
                                               false, &fixture.memory, &clock, &fixture.frames, &fixture.mails);
    }
    // The variable does not own the instance or the others. They stay with the test, which
    // declares them first so that they live longer than the variable.
    LongVariable variable(IDbItem* instance, std::int32_t count, bool writable = true,
                                            std::vector<IDbItem*> others = {})
    {
        ::DataBaseVariable binding;
        binding.set(count, instance, &mutex);
        for (IDbItem* other : others) {
            binding.addOtherInstance(other);
        }
        return LongVariable(&db, binding, writable, &clock);
    }

    ItemFixture fixture;
    ManualTicks clock{1000};
    vartest::CountingMutex mutex;
    vartest::BindingDataBase db;
};

} // namespace

TEST_F(TypedDataBaseVariableTest, AReadWaitsForAValueThatArrivesBetweenAttempts)
{
    auto remote = item(1, false);
    // The reply is fed in during the 20th pause. Twenty attempts have failed by then and attempt
    // 21 finds 42, hence 20 pauses but 21 locks. A mutex held through the pauses would show up as
    // a single lock.
    clock.onSleep = [&](int pauses) {
        if (pauses == 20) {
            remote->receive(ItemFixture::message(DbMessage::READ_REPLY, 0, {42, 0, 0, 0}), true, false);
        }
    };
    LongVariable var = variable(remote.get(), 1);
    std::int32_t value = -1;
    EXPECT_EQ(var.get(value, 0), LongVariable::kDone);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(clock.sleeps().size(), 20u);
    EXPECT_EQ(mutex.locks, 21) << "the mutex is taken for each attempt only";
    EXPECT_TRUE(db.reported.empty());
}

TEST_F(TypedDataBaseVariableTest, AReadWithoutValueGivesUpAfter101AttemptsAndReportsTheModuleOnce)
{
    auto remote = item(1, false);
    LongVariable var = variable(remote.get(), 1);
    std::int32_t value = -1;
    EXPECT_EQ(var.get(value, 0), LongVariable::kNoValue);
    EXPECT_EQ(value, -1) << "nothing is stored";
    // No pause follows the last attempt, so 101 attempts make 100 pauses.
    EXPECT_EQ(clock.sleeps().size(), 100u);
    EXPECT_EQ(mutex.locks, 101);
    EXPECT_EQ(db.reported, (std::vector<std::int32_t>{remote->getOwnerModuleNumber()}));

    ZelVector<std::int32_t> values;
    // The whole read gives up in the same way and reports the module again: there is one report
    // per failed read, not one per attempt.
    EXPECT_EQ(var.getVector(values), LongVariable::kNoValue);
    EXPECT_EQ(db.reported.size(), 2u);
}

TEST_F(TypedDataBaseVariableTest, IndexesOutsideTheItemAreRefusedWithoutAnAttempt)
{
    auto local = item(1);
    LongVariable var = variable(local.get(), 1);
    std::int32_t value = -1;
    EXPECT_EQ(var.get(value, -1), LongVariable::kBadIndex);
    // With a count of 1, the index equal to the count is already outside; 0 is the one valid
    // index.
    EXPECT_EQ(var.get(value, 1), LongVariable::kBadIndex);
    EXPECT_EQ(var.set(9, 1, true, false), LongVariable::kBadIndex);
    EXPECT_EQ(var.subscribe(ProcessIdent(5), false, true, 1), LongVariable::kBadIndex);
    EXPECT_TRUE(local->log.empty());
    EXPECT_EQ(value, -1);
    EXPECT_EQ(var.set(9, 0, true, false), LongVariable::kDone);
    EXPECT_EQ(var.get(value, 0), LongVariable::kDone);
    EXPECT_EQ(value, 9);
}

TEST_F(TypedDataBaseVariableTest, AReadOnlyVariableRefusesWritesWithoutTakingTheMutex)
{
    auto local = item(2);
    LongVariable var = variable(local.get(), 2, false);
    // Has to exist before the writes, because it collects the failed checks they raise, one for
    // each of the three refusals.
    FailedChecks checks;
    EXPECT_EQ(var.set(9, 0, true, false), LongVariable::kReadOnly);
    EXPECT_EQ(var.set(9, 7, true, false), LongVariable::kReadOnly) << "before the index test";
    EXPECT_EQ(var.setVector(ZelVector<std::int32_t>(2, 1), 0, false), LongVariable::kReadOnly);
    EXPECT_EQ(mutex.locks, 0);
    EXPECT_TRUE(local->log.empty());
    ASSERT_EQ(checks.count(), 3u);
    EXPECT_TRUE(checks.contains("DBI_TEST is read only"));
}

TEST_F(TypedDataBaseVariableTest, AWriteReachesTheCopiesOnTheOtherUnitsUnderOneLock)
{
    auto own = item(1, true, 1);
    auto second = item(1, true, 2);
    auto third = item(1, true, 3);
    LongVariable var = variable(own.get(), 1, true, {second.get(), third.get()});
    // The two digits in a log entry are propagate and broadcast. The addressed instance gets
    // propagate as passed, but broadcast as 1 although the call says false. The copies get 01:
    // they are written without propagate.
    EXPECT_EQ(var.set(7, 0, true, false), LongVariable::kDone);
    EXPECT_EQ(own->log, (std::vector<std::string>{"setLong 7 @0 11"})) << "force is on whenever copies exist";
    EXPECT_EQ(second->log, (std::vector<std::string>{"setLong 7 @0 01"}));
    EXPECT_EQ(third->log, (std::vector<std::string>{"setLong 7 @0 01"}));
    EXPECT_EQ(mutex.locks, 1);

    EXPECT_EQ(var.setVector(ZelVector<std::int32_t>(1, 3), 1, true), LongVariable::kDone);
    EXPECT_EQ(own->log.back(), "setLongVector 1 11");
    EXPECT_EQ(second->log.size(), 1u) << "whole writes reach the addressed unit only";

    auto single = item(1);
    LongVariable alone = variable(single.get(), 1);
    // Without copies both flags arrive as passed, so false and false are logged as 00.
    alone.set(4, 0, false, false);
    EXPECT_EQ(single->log, (std::vector<std::string>{"setLong 4 @0 00"}));
}

TEST_F(TypedDataBaseVariableTest, VectorReadsSizeTheCallersVector)
{
    auto local = item(3);
    LongVariable var = variable(local.get(), 3);
    var.set(8, 2, false, false);
    // Starts with one element to show that the read resizes the vector to the item's three.
    ZelVector<std::int32_t> values(1, 0);
    EXPECT_EQ(var.getVector(values), LongVariable::kDone);
    ASSERT_EQ(values.getSize(), 3);
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[2], 8);
}

TEST_F(TypedDataBaseVariableTest, CreatedVariablesFollowTheDatabasesBindingAndRights)
{
    auto local = item(2);
    db.entries[500] = {local.get(), 2, DB_KIND_LONG, false};
    DataBaseAccess access(&db);
    auto readOnly = zel::database::createVariable<std::int32_t>(access, 500, -1, &clock);
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE(readOnly->isWritable());
    EXPECT_EQ(readOnly->getNumberOfItems(), 2);
    EXPECT_EQ(readOnly->getItem(), local.get());

    db.entries[500].writable = true;
    EXPECT_FALSE(readOnly->isWritable()) << "the rights at creation hold";
    EXPECT_TRUE(zel::database::createVariable<std::int32_t>(access, 500, -1, &clock)->isWritable());
    // The value type decides the kind asked for, which has to equal the kind of the entry. On a
    // mismatch or a missing entry the database answers false and the result is empty.
    EXPECT_FALSE(zel::database::createVariable<float>(access, 500, -1, &clock)) << "another kind";
    EXPECT_FALSE(zel::database::createVariable<std::int32_t>(access, 501, -1, &clock)) << "an unknown id";
}
