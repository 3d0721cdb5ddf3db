// What a call that must fail a check throws, to be compared in one line:
//
//     EXPECT_EQ("pEventService", thrownVariable([&] { ACEventServiceProxy proxy(nullptr, &factory); }));
//     EXPECT_NE(std::string::npos, thrownText([&] { proxy.add(1); }).find("'m_pRealSubject' must not be null."));
//     EXPECT_EQ("I'm busy", thrownMessage<IllegalStateException>([&] { thread.execute(&job); }));
//
// The failure type defaults to the null check; a call that throws none
// answers kNoFailure, a failure of another type goes on to the test.
#ifndef ZELBASICTEST_THROWNFAILURE_H
#define ZELBASICTEST_THROWNFAILURE_H

#include <string>

#include "ZelBasic/AssertionFailure.h"

namespace failuretest {

inline const std::string kNoFailure = "no exception";

// read(failure) of the failure the call threw.
template <class Failure, class Call, class Read>
std::string thrownPart(Call call, Read read)
{
    try {
        call();
    } catch (const Failure& failure) {
        return read(failure);
    }
    return kNoFailure;
}

// The text of the failure the call threw.
template <class Failure = zel::assert::AssertNotNullFailure, class Call>
std::string thrownText(Call call)
{
    return thrownPart<Failure>(call, [](const Failure& failure) { return std::string(failure.what()); });
}

// The name of the variable whose check the call failed.
template <class Failure = zel::assert::AssertNotNullFailure, class Call>
std::string thrownVariable(Call call)
{
    return thrownPart<Failure>(call, [](const Failure& failure) { return failure.getVariableName(); });
}

// The message (getText) of the framework exception the call threw.
template <class Exception, class Call>
std::string thrownMessage(Call call)
{
    return thrownPart<Exception>(call, [](const Exception& exception) { return std::string(exception.getText()); });
}

} // namespace failuretest

#endif
