// Stand-ins for the collaborators of the drilling measurements: a crosshead
// and a height position set by the test, a drill direction with plain
// fields, and a debug logger that keeps the texts it is given.
#ifndef DRILLCONTROL_TESTS_DRILLMEASUREMENTFAKES_H
#define DRILLCONTROL_TESTS_DRILLMEASUREMENTFAKES_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"
#include "Tools/IDebugLogger.h"

namespace drilltest {

// Three of the fakes answer straight from public fields, so a test sets a field and the very next
// call of the measurement sees it, with no other setup. The logger works the other way round: it
// formats each text at the moment of the call and appends it to one of two lists, which the test
// compares afterwards. Its two print methods share one formatter, so both cut long texts alike.
class FakeCrosshead : public ICrossheadPos {
public:
    double getPosition() const override { return position; }
    bool isOk() const override { return ok; }
    bool hasSensor() const override { return true; }
    double position = 0.0;
    bool ok = true;
};

class FakeHeight : public IHeightPos {
public:
    bool isOk() const override { return ok; }
    double getHeight() const override { return height; }
    double height = 0.0;
    bool ok = true;
};

// Downwards unless upwards is set; up-reaming when increasing is cleared.
// feed: 0 still, 1 advancing, 2 backing.
class FakeDirection : public rb::drillControl::IDrillDirection {
public:
    // Takes any number unchecked: with 3, isFeedMoving() is true while neither advancing nor
    // backing is.
    void setFeedDirection(int direction) override { feed = direction; }
    bool isFeedMoving() const override { return feed != 0; }
    bool isFeedAdvancing() const override { return feed == 1; }
    bool isFeedBacking() const override { return feed == 2; }
    bool isDrillingDownwards() const override { return !upwards; }
    bool isDrillingUpwards() const override { return upwards; }
    // There are just two drilling directions here, so "not downwards" equals "upwards" and the
    // strict variant below adds nothing.
    bool isNotDownwards() const override { return upwards; }
    bool isNotUpwards() const override { return !upwards; }
    bool isDrillingUpwardsStrict() const override { return upwards; }
    bool isHoleLengthIncreasing() const override { return increasing; }
    bool isDrillStringGrowing() const override { return increasing; }
    int feed = 0;
    bool upwards = false;
    bool increasing = true;
};

class TextLogger : public ruDedu::tools::IDebugLogger {
public:
    void print(const char* format, ...) override __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        texts.push_back(format_(format, args));
        va_end(args);
    }
    // The indexes count the implicit this as 1, which puts the format at 4 and its arguments at 5.
    void printXY(int x, int y, const char* format, ...) override __attribute__((format(printf, 4, 5)))
    {
        va_list args;
        va_start(args, format);
        // For example, printXY(3, 4, "%d", 7) stores "3,4:7".
        positioned.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + format_(format, args));
        va_end(args);
    }
    std::vector<std::string> texts;
    std::vector<std::string> positioned;

private:
    static std::string format_(const char* format, va_list args) __attribute__((format(printf, 1, 0)))
    {
        // Holds 299 characters and the terminator; vsnprintf cuts a longer text.
        char text[300];
        std::vsnprintf(text, sizeof text, format, args);
        return text;
    }
};

} // namespace drilltest

#endif
