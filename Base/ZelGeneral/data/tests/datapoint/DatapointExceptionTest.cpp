/*
 * Checks the message of each datapoint exception, that a copy keeps its data, and which classes a
 * handler for DatapointException catches. The messages are built from a source position plus the
 * key or configuration handed to the constructor, so the expected texts follow from the two
 * constants below.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/DbExceptions.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"

using namespace zel::datapoint;

namespace {

const DbDatapointConfig kNamed(DataBaseIdent(7, 1, 2), ZelString("Pump"));
const DbDatapointConfig kUnnamed(DataBaseIdent(7, 1, 0));

// The common start of the database messages. It ends before the bracketed name, because that part
// and what follows differ from case to case.
const std::string kItem = "Src.cpp(12): Error while trying to access database table item with id 7 ";

} // namespace

TEST(DatapointExceptionTest, TextsOfEveryClass)
{
    struct Case {
        // Has to be a string of its own: what() belongs to a temporary exception that is gone once
        // the table has been initialised.
        std::string text;
        std::string expected;
    };
    // The first case passes a path, of which only the file name appears in the text. An unnamed
    // configuration leaves empty brackets, and the wrong vector size is reported without index and
    // unit. The unsupported configurations appear under their own class name, GroupConfig as well
    // as DatapointConfig.
    const Case cases[] = {
        {DatapointException("dir/Src.cpp", 12, kNamed.getKey()).what(), "Src.cpp(12):"},
        {WrongVectorSizeException("Src.cpp", 12, kNamed.getKey(), 3, 4).what(),
         "Src.cpp(12): Bad vector size 3 (expected size = 4)."},
        {DbNoAccessException("Src.cpp", 12, kNamed).what(),
         kItem + "(Pump), index 2 on unit number 1: No data base access"},
        {DbTimeoutException("Src.cpp", 12, kNamed).what(),
         kItem + "(Pump), index 2 on unit number 1: Data base access timeout"},
        {DbUnexpectedErrorException("Src.cpp", 12, kUnnamed, 7).what(),
         kItem + "(), index 0 on unit number 1: Unexpected data base error (code 7)"},
        {DbWrongVectorSizeException("Src.cpp", 12, kNamed, 2, 3).what(),
         kItem + "(Pump): Wrong vector size 2 (expected size = 3)"},
        {NotSupportedConfigException("Src.cpp", 12, DatapointConfig(ZelString("x"), 0)).what(),
         "Src.cpp(12):Configuration type \"zel::datapoint::DatapointConfig\" is not supported by this server."},
        {NotSupportedConfigException("Src.cpp", 12, GroupConfig(ZelString("x"))).what(),
         "Src.cpp(12):Configuration type \"zel::datapoint::GroupConfig\" is not supported by this server."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(DatapointExceptionTest, CopiesKeepEveryFieldAndTheRootCatchesTheDatabaseFailures)
{
    const DbUnexpectedErrorException original("Src.cpp", 12, kNamed, 3);
    const DbUnexpectedErrorException copy(original);
    EXPECT_STREQ(copy.what(), original.what());
    EXPECT_EQ(copy.getCode(), 3);
    EXPECT_EQ(copy.getConfig().getDataBaseIdent().index, 2);
    EXPECT_EQ(copy.getKey(), kNamed.getKey());

    // Gives true only for an exception that is a DatapointException. Another exception ends in the
    // second handler and gives false, as would a thrower that returns normally.
    auto caughtAsDatapointFailure = [](auto thrower) {
        try {
            thrower();
        } catch (const DatapointException&) {
            return true;
        } catch (...) {
            // Caught, but not as a datapoint failure.
        }
        return false;
    };
    EXPECT_TRUE(caughtAsDatapointFailure([] { throw DbTimeoutException("a", 1, kNamed); }));
    EXPECT_TRUE(caughtAsDatapointFailure([] { throw DbWrongVectorSizeException("a", 1, kNamed, 1, 2); }));
    EXPECT_TRUE(caughtAsDatapointFailure([] { throw WrongVectorSizeException("a", 1, kNamed.getKey(), 1, 2); }));
    // The unsupported configuration stands outside the DatapointException family, so code that
    // handles only datapoint failures lets it through.
    EXPECT_FALSE(caughtAsDatapointFailure(
        [] { throw NotSupportedConfigException("a", 1, DatapointConfig(ZelString("x"), 0)); }));
}
