// Records the failed-check reports made on any thread while it lives, as
// their texts "file@line" (the file part may carry a value: "File(7)").
#ifndef ZELGENERALTEST_FAILEDCHECKS_H
#define ZELGENERALTEST_FAILEDCHECKS_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"

class FailedChecks : public AssertSenderBase {
public:
    // Reports made before any sender was installed are handed to it at
    // once; they are dropped.
    FailedChecks();
    ~FailedChecks() override;
    FailedChecks(const FailedChecks&) = delete;
    FailedChecks& operator=(const FailedChecks&) = delete;

    void send(const char* file, std::int32_t line) override;

    std::vector<std::string> texts() const;
    std::size_t count() const;
    // Reports whose text holds the part.
    std::size_t count(const std::string& part) const;
    bool empty() const;
    // A report whose text holds the part.
    bool contains(const std::string& part) const;
    // A report whose file part begins with the source name, on that line.
    bool has(const std::string& source, std::int32_t line) const;
    void clear();

private:
    mutable std::mutex m_lock;
    std::vector<std::pair<std::string, std::int32_t>> m_reports;
};

#endif
