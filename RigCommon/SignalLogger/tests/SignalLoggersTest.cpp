#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignalLogger/AnalogSignalChangeLogger.h"
#include "SignalLogger/AnalogSignalPeriodicSampleLogger.h"
#include "SignalLogger/DigitalSignalChangeLogger.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLoggerTestSupport.h"
#include "ZelGeneral/database/DbParamOrder.h"

using namespace siglog;
using namespace siltest;

namespace {

// Keeps what the loggers log, as "id:value".
class LogRecorder : public ISignalLoggerClient {
public:
    void logLong(std::int32_t id, std::int32_t value) override { logged.push_back(std::to_string(id) + ":" + std::to_string(value)); }
    void logFloat(std::int32_t id, double value) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%d:%.2f", static_cast<int>(id), value);
        logged.emplace_back(text);
    }
    std::vector<std::string> logged;
};

class SignalLoggersTest : public ::testing::Test, protected MachineReady {
protected:
    SignalLoggersTest() { ensureMachine(); }

    void set(std::int32_t id, double value)
    {
        if (id == kFloat) {
            database.setFloat(element(id), value);
        } else {
            database.setLong(element(id), static_cast<std::int32_t>(value));
        }
    }
    template <class Logger>
    void start(Logger& logger)
    {
        logger.setClient(&recorder);
        logger.setSignalId(4);
        logger.subscribe(ProcessIdent(-2));
        logger.triggerInitialValue();
    }

    DataBaseAccess database;
    LogRecorder recorder;
};

} // namespace

TEST_F(SignalLoggersTest, AnAnalogChangeLoggerLogsMovesOfAtLeastTheResolution)
{
    set(kFloat, 10.0);
    AnalogSignalChangeLogger logger("a", element(kFloat), AnalogSignalChangeLogger::kIgnore, DataBaseIdent::own(-1),
                                    DataBaseIdent::own(-1));
    start(logger);
    for (double value : {10.5, 11.0, 11.5, 9.9}) {
        set(kFloat, value);
        logger.sample();
    }
    EXPECT_EQ((std::vector<std::string>{"4:10.00", "4:11.00", "4:9.90"}), recorder.logged);
}

TEST_F(SignalLoggersTest, ThresholdModesLogOnlyStrictlyAboveOrBelow)
{
    struct Case {
        std::int32_t mode;
        double value;
        bool logged;
    } cases[] = {{AnalogSignalChangeLogger::kAbove, 5.0, false}, {AnalogSignalChangeLogger::kAbove, 7.0, true},
                 {AnalogSignalChangeLogger::kBelow, 5.0, false}, {AnalogSignalChangeLogger::kBelow, 3.0, true}};
    for (const Case& c : cases) {
        set(kFloat, 0.0);
        set(kLong, 5);
        AnalogSignalChangeLogger logger("t", element(kFloat), c.mode, element(kLong), DataBaseIdent::own(-1));
        recorder.logged.clear();
        start(logger);
        // The threshold arrives as an order of its item, read as the value's
        // type.
        DbParamOrder threshold;
        threshold.initShort(kLong, 0, 0x40a00000u /* 5.0f */, 0, 1, 0, 1);
        logger.onParameterOrder(threshold);
        set(kFloat, c.value);
        logger.sample();
        EXPECT_EQ(c.logged ? 2u : 1u, recorder.logged.size()) << c.mode << " " << c.value;
    }
}

TEST_F(SignalLoggersTest, ADigitalLoggerLogsChangesOnly)
{
    set(kLong, 7);
    DigitalSignalChangeLogger logger("d", element(kLong));
    // Inactive: orders are ignored.
    logger.setClient(&recorder);
    logger.setSignalId(4);
    logger.subscribe(ProcessIdent(-2));
    logger.onParameterOrder(longOrder(kLong, 9));
    EXPECT_TRUE(recorder.logged.empty());
    logger.triggerInitialValue();
    logger.triggerInitialValue();
    logger.onParameterOrder(longOrder(kLong, 7));
    logger.onParameterOrder(longOrder(kLong, 8));
    logger.onParameterOrder(longOrder(kLong, 8));
    logger.onParameterOrder(longOrder(kWord, 3));
    EXPECT_EQ((std::vector<std::string>{"4:7", "4:8"}), recorder.logged);

    // An element the item does not have: the initial value is 2147483647.
    CheckRecorder checks;
    DigitalSignalChangeLogger broken("x", element(kLong, 5));
    recorder.logged.clear();
    start(broken);
    EXPECT_EQ((std::vector<std::string>{"4:2147483647"}), recorder.logged);
}

TEST_F(SignalLoggersTest, APeriodicLoggerSamplesOnTheFirstTickAfterThePeriod)
{
    manualTicks() = 1000;
    set(kLong, 1);
    AnalogSignalPeriodicSampleLogger logger("p", element(kLong), 1000, readManualTicks);
    start(logger);
    std::vector<std::uint32_t> sampleTimes;
    for (int tick = 1; tick <= 40; ++tick) {
        manualTicks() += 80;
        const std::size_t before = recorder.logged.size();
        logger.sample();
        if (recorder.logged.size() != before) {
            sampleTimes.push_back(manualTicks() - 1000);
        }
    }
    EXPECT_EQ((std::vector<std::uint32_t>{1040, 2080, 3120}), sampleTimes);
}
