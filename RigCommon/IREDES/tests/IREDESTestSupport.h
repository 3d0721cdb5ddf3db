// An in-memory stream and a fixed local clock for the IREDES tests.
#ifndef IREDES_TESTS_IREDESTESTSUPPORT_H
#define IREDES_TESTS_IREDESTESTSUPPORT_H

#include <algorithm>
#include <cstring>
#include <string>

#include "ZelBasic/LocalClock.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace iredestest {

// Reads from input, writes to output.
class MemoryText : public ZelText {
public:
  explicit MemoryText(std::string text = std::string())
      : input(std::move(text)) {}

  std::int32_t write(const void *data, std::int32_t itemSize,
                     std::int32_t itemCount) override {
    output.append(static_cast<const char *>(data),
                  static_cast<std::size_t>(itemSize * itemCount));
    return itemSize * itemCount;
  }
  std::int32_t read(void *buffer, std::int32_t itemSize,
                    std::int32_t itemCount) override {
    const std::size_t n =
        std::min(input.size() - position,
                 static_cast<std::size_t>(itemSize * itemCount));
    std::memcpy(buffer, input.data() + position, n);
    position += n;
    return static_cast<std::int32_t>(n);
  }
  bool remove() override { return false; }
  bool readLine(ZelString &, bool) override { return false; }
  bool readLine(char *, std::int32_t, bool) override { return false; }
  bool readChar(char &) override { return false; }
  bool writeLine(const ZelString &, bool) override { return false; }
  bool writeLine(const char *, bool) override { return false; }
  bool writeChar(char c) override {
    output.push_back(c);
    return true;
  }

  std::string input;
  std::size_t position = 0;
  std::string output;
};

// Answers the time it was given until set again.
class FixedClock : public zel::time::ILocalClock {
public:
  FixedClock(int year, int month, int day, int hour, int minute, int second) {
    set(year, month, day, hour, minute, second);
  }
  void set(int year, int month, int day, int hour, int minute, int second) {
    m_time = ZelSystemTime();
    m_time.year = static_cast<std::uint16_t>(year);
    m_time.month = static_cast<std::uint16_t>(month);
    m_time.day = static_cast<std::uint16_t>(day);
    m_time.hour = static_cast<std::uint16_t>(hour);
    m_time.minute = static_cast<std::uint16_t>(minute);
    m_time.second = static_cast<std::uint16_t>(second);
  }
  ZelSystemTime now() override { return m_time; }

private:
  ZelSystemTime m_time;
};

} // namespace iredestest

#endif
