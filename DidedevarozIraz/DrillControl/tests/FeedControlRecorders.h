// The developer log sink of the feed control tests: the texts stored, in order.
#ifndef DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H
#define DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H

#include <string>
#include <vector>

#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace feedcontroltest {

class DeveloperLogRecorder : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void storeKind1(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void store(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    std::vector<std::string> lines;
};

} // namespace feedcontroltest

#endif
