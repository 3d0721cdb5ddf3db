// The check of a time record against the local time it should hold: every
// calendar field, each compared with its own, so that a field left out or
// carried into another shows by its name.
#ifndef HW_TESTS_TIMEFIELDS_H
#define HW_TESTS_TIMEFIELDS_H

#include <gtest/gtest.h>

#include "Hw/os_shell_time.h"

namespace hwtest {

// Success when every field of the record (an OSH_LocalTime, ZelSystemTime
// or another record with the same field names) equals the expected one;
// otherwise a failure naming each field that differs with both values.
template <class Time>
::testing::AssertionResult hasTimeFields(const Time& record, const OSH_LocalTime& expected)
{
    const struct {
        const char* name;
        unsigned actual;
        unsigned wanted;
    } fields[] = {
        {"year", record.year, expected.year},
        {"month", record.month, expected.month},
        {"dayOfWeek", record.dayOfWeek, expected.dayOfWeek},
        {"day", record.day, expected.day},
        {"hour", record.hour, expected.hour},
        {"minute", record.minute, expected.minute},
        {"second", record.second, expected.second},
        {"milliseconds", record.milliseconds, expected.milliseconds},
    };
    bool same = true;
    ::testing::Message differences;
    for (const auto& field : fields) {
        if (field.actual != field.wanted) {
            same = false;
            differences << " " << field.name << " " << field.actual << " (expected " << field.wanted << ")";
        }
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "fields differ:" << differences;
}

} // namespace hwtest

#endif
