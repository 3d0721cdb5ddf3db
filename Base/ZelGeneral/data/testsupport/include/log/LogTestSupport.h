// Test helpers of the log writers and servers: a log group that hands out
// scripted samples, a server of one long datapoint, and the lines of a text
// file.
#ifndef ZELGENERAL_TESTS_LOG_LOGTESTSUPPORT_H
#define ZELGENERAL_TESTS_LOG_LOGTESTSUPPORT_H

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/DataValue.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneral/log/detail/TimeValuePair.h"

namespace logtest {

// Supplies both ends of a logging test. ScriptedGroup collects samples through record and gives
// each iterator its own copy of the list, so a sample recorded later shows up only in iterators
// made later. OneLongServer matches datapoint configurations by key prefix, hands out its single
// long datapoint and refuses the other kinds by exception. crlfLines then splits written text into
// lines for comparison.
inline zel::time::TimeStamp microseconds(std::uint64_t us)
{
    return zel::time::TimeStamp(us, 1000000u, 0);
}

// A group whose datapoints are what the test adds and whose iterators walk
// the samples the test scripted, in the scripted order. A stream iterator
// made while overwrites are scripted throws InvalidIteratorException once,
// when it reaches the scripted position.
class ScriptedGroup : public zel::log::ILogGroup {
public:
    using Pair = boost::shared_ptr<zel::log::ITimeValuePair>;

    ScriptedGroup() : m_config(ZelString("Scripted")) {}

    template <class V>
    void record(const zel::time::TimeStamp& time, const V& value, zel::datapoint::Datapoint* datapoint)
    {
        // The datapoint is only attached to the sample; record does not add it to datapoints, so a
        // test that needs it listed there calls add as well.
        pairs.push_back(boost::make_shared<zel::log::detail::TimeValuePair<V>>(
            time, zel::log::detail::DataValue<V>(value, datapoint)));
    }

    const zel::datapoint::GroupConfig& getConfig() const override { return m_config; }
    void add(zel::datapoint::Datapoint* datapoint) override { datapoints.push_back(datapoint); }
    void remove(zel::datapoint::Datapoint* datapoint) override
    {
        // Drops every entry equal to the pointer, including duplicates; a pointer that was never
        // added changes nothing. The group does not delete datapoints.
        datapoints.erase(std::remove(datapoints.begin(), datapoints.end(), datapoint), datapoints.end());
    }
    std::int32_t size() const override { return static_cast<std::int32_t>(datapoints.size()); }
    zel::datapoint::Datapoint* getElement(std::int32_t index) const override
    {
        // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t in
        // the cast and throws too.
        return datapoints.at(static_cast<std::size_t>(index));
    }
    boost::shared_ptr<zel::log::ITimeValuePairIterator> createSnapshotIterator() override
    {
        // Passes overwriteAt on without resetting it, so a scripted overwrite also hits snapshot
        // iterators and stays pending for the next stream iterator.
        return boost::make_shared<Iterator>(pairs, overwriteAt);
    }
    boost::shared_ptr<zel::log::ITimeValuePairIterator> createStreamIterator() override
    {
        ++streamIterators;
        // The position is taken and reset before the iterator is built, so only one stream
        // iterator gets it. With three pairs and overwriteAt 1, the first stream gives pair 0 and
        // then throws, while the next stream gives all three from the beginning.
        const std::size_t at = overwriteAt;
        overwriteAt = kNever;
        return boost::make_shared<Iterator>(pairs, at);
    }
    void start() override { started.store(true); }
    void stop() override { started.store(false); }
    bool isStarted() const override { return started.load(); }

    // The largest size_t, a position that m_next cannot reach in practice, so it stands for no
    // overwrite.
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    std::vector<zel::datapoint::Datapoint*> datapoints;
    std::vector<Pair> pairs;
    std::size_t overwriteAt = kNever;
    // Atomic, as is streamIterators, so a test can poll them while another thread uses the group;
    // the vectors and overwriteAt have no such protection.
    std::atomic<bool> started{false};
    std::atomic<int> streamIterators{0};

private:
    class Iterator : public zel::log::ITimeValuePairIterator {
    public:
        Iterator(std::vector<Pair> pairs, std::size_t overwriteAt)
            : m_pairs(std::move(pairs)), m_overwriteAt(overwriteAt)
        {
        }
        Pair next() override
        {
            // Going through hasNext means that next also throws at the overwrite position, even
            // when the caller did not ask hasNext first.
            if (!hasNext()) {
                throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Iterator is empty");
            }
            return m_pairs[m_next++];
        }
        bool hasNext() override
        {
            // Tested before the end of the list, so a position equal to the number of pairs throws
            // after the last sample, and a larger one never takes effect. m_next does not move, so
            // this iterator keeps throwing on further calls.
            if (m_next == m_overwriteAt) {
                throw zel::exception::InvalidIteratorException(__FILE__, __LINE__,
                                                               "Iterator invalid due to buffer overwrite");
            }
            return m_next < m_pairs.size();
        }

    private:
        std::vector<Pair> m_pairs;
        std::size_t m_overwriteAt;
        std::size_t m_next = 0;
    };

    zel::datapoint::GroupConfig m_config;
};

// A server of one long datapoint, for every configuration whose key text
// begins with the prefix; it counts the requests.
class OneLongServer : public zel::datapoint::IDatapointServer {
public:
    explicit OneLongServer(const char* prefix)
        : datapoint(std::make_shared<const zel::log::LogDatapointConfig>(ZelString(prefix))), m_prefix(prefix)
    {
    }

    bool supports(const zel::datapoint::GroupConfig&) const override { return false; }
    bool supports(const zel::datapoint::DatapointConfig& config) const override
    {
        // rfind with position 0 can match only at the start of the text. With prefix "Log", the
        // keys "Log" and "Log.A" are supported and "MyLog" is not.
        return std::string(config.getKey().getText().c_str()).rfind(m_prefix, 0) == 0;
    }
    zel::datapoint::LongDatapoint& getLongDatapoint(const zel::datapoint::DatapointConfig& config) override
    {
        // Checked before counting, so a refused configuration does not raise requests.
        check(config);
        ++requests;
        return datapoint;
    }
// Each use defines one getter override that always throws, even for a key that supports() accepts.
// Config must name the parameter type of the base class's getter, otherwise override does not
// compile.
#define LOGTEST_REFUSE(Kind, Config)                                                         \
    zel::datapoint::Kind& get##Kind(const zel::datapoint::Config& config) override           \
    {                                                                                        \
        throw zel::datapoint::NotSupportedConfigException(__FILE__, __LINE__, config);       \
    }
    LOGTEST_REFUSE(FloatDatapoint, DatapointConfig)
    LOGTEST_REFUSE(BoolDatapoint, DatapointConfig)
    LOGTEST_REFUSE(StringDatapoint, DatapointConfig)
    LOGTEST_REFUSE(StringUCDatapoint, DatapointConfig)
    LOGTEST_REFUSE(WordDatapoint, DatapointConfig)
    LOGTEST_REFUSE(DWordDatapoint, DatapointConfig)
    LOGTEST_REFUSE(DoubleDatapoint, DatapointConfig)
    LOGTEST_REFUSE(LongVectorDatapoint, VectorDatapointConfig)
    LOGTEST_REFUSE(FloatVectorDatapoint, VectorDatapointConfig)
    LOGTEST_REFUSE(BoolVectorDatapoint, VectorDatapointConfig)
    LOGTEST_REFUSE(WordVectorDatapoint, VectorDatapointConfig)
    LOGTEST_REFUSE(DWordVectorDatapoint, VectorDatapointConfig)
    LOGTEST_REFUSE(DoubleVectorDatapoint, VectorDatapointConfig)
#undef LOGTEST_REFUSE
    zel::datapoint::IGroup* getGroup(const zel::datapoint::GroupConfig& config) override
    {
        throw zel::datapoint::NotSupportedConfigException(__FILE__, __LINE__, config);
    }

    // Handed out by reference, so the server must outlive whoever keeps the result.
    zel::log::detail::LogDatapoint<zel::datapoint::LongDatapoint> datapoint;
    int requests = 0;

private:
    void check(const zel::datapoint::DatapointConfig& config) const
    {
        if (!supports(config)) {
            throw zel::datapoint::NotSupportedConfigException(__FILE__, __LINE__, config);
        }
    }

    std::string m_prefix;
};

// The lines of a text with CR LF line ends; a missing CR is marked by "!"
// at the line's end.
inline std::vector<std::string> crlfLines(const std::string& text)
{
    // Example: "a\r\nb\n" gives "a" and "b!". A final line feed adds no empty line, and an empty
    // text gives no lines.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        // Without a further line feed, the rest of the text is the last line. It is marked only
        // for a missing CR, not for the missing line feed.
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        } else {
            line += "!";
        }
        lines.push_back(line);
        // Must leave the loop here: npos + 1 wraps to 0 and would start again at the beginning of
        // the text.
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace logtest

#endif
