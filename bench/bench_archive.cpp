// Writing and reading back 10,000 small polymorphic objects through the
// framework's binary archives against Boost's own binary archives, with the
// same objects, the same export key and no header in both.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/string.hpp>

#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"

namespace {

class Reading {
public:
    virtual ~Reading() = default;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

class PressureReading : public Reading {
public:
    // Boost builds an object with the default constructor when it loads through a pointer, then
    // fills the members through serialize.
    PressureReading() = default;
    PressureReading(std::int32_t channel, double bar, std::int16_t quality, std::string unit)
        : channel(channel), bar(bar), quality(quality), unit(std::move(unit))
    {
    }

    // One function serves both directions: ar & writes with an output archive and reads with an
    // input archive, so the order of the members is the stored format.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        // Besides visiting the base part, base_object registers the link between PressureReading
        // and Reading, which saving and loading through a Reading pointer needs.
        ar & boost::serialization::base_object<Reading>(*this);
        ar & channel;
        ar & bar;
        ar & quality;
        ar & unit;
    }

    std::int32_t channel = 0;
    double bar = 0.0;
    std::int16_t quality = 0;
    std::string unit;
};

} // namespace

// Reading has no pure virtual function, so this tells Boost to treat it as abstract and not to
// create one itself. Both macros specialise Boost templates and so stand outside the unnamed
// namespace.
BOOST_SERIALIZATION_ASSUME_ABSTRACT(Reading)
BOOST_CLASS_EXPORT_GUID(PressureReading, "bench.PressureReading")

namespace {

constexpr int kObjects = 10000;

const std::vector<std::unique_ptr<Reading>>& objects()
{
    static const std::vector<std::unique_ptr<Reading>> all = [] {
        std::vector<std::unique_ptr<Reading>> v;
        for (int i = 0; i < kObjects; ++i) {
            // Odd and even objects differ in the length of their unit. For i = 9 this gives bar
            // 2.25, quality 2 and unit "kPa (gauge)".
            v.emplace_back(new PressureReading(i, i * 0.25, static_cast<std::int16_t>(i % 7),
                                               i % 2 == 0 ? "bar" : "kPa (gauge)"));
        }
        return v;
    }();
    return all;
}

template <class OutputArchive, class InputArchive>
void writeAndReadBack(benchmark::State& state)
{
    const auto& source = objects();
    // Kept across iterations, so from the second one on, the reset below also destroys the
    // previous object within the timed loop.
    std::vector<std::unique_ptr<Reading>> loaded(source.size());
    for (auto _ : state) {
        std::stringstream stream;
        {
            // The braces end the output archive before reading starts, so anything its destructor
            // still writes is in the stream. The no_header flag must be given on both sides, or
            // the two would disagree about the first bytes.
            OutputArchive oa(stream, boost::archive::no_header);
            for (const auto& object : source) {
                const Reading* p = object.get();
                oa << p;
            }
        }
        {
            InputArchive ia(stream, boost::archive::no_header);
            for (auto& object : loaded) {
                // The load creates the object and sets p; the unique_ptr then takes ownership.
                Reading* p = nullptr;
                ia >> p;
                object.reset(p);
            }
        }
        benchmark::DoNotOptimize(loaded.back().get());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjects);
}

// The framework's archives used the way the system uses them: through the
// archive interfaces.
class ZelOutput {
public:
    ZelOutput(std::ostream& stream, unsigned int flags) : m_archive(stream, flags) {}
    template <class T>
    ZelOutput& operator<<(const T& t)
    {
        // The cast picks the interface's operator, even if the concrete archive has its own.
        static_cast<zel::serialization::IOutputArchive&>(m_archive) << t;
        return *this;
    }

private:
    zel::serialization::BinaryOutputArchive m_archive;
};

class ZelInput {
public:
    ZelInput(std::istream& stream, unsigned int flags) : m_archive(stream, flags) {}
    template <class T>
    ZelInput& operator>>(T& t)
    {
        static_cast<zel::serialization::IInputArchive&>(m_archive) >> t;
        return *this;
    }

private:
    zel::serialization::BinaryInputArchive m_archive;
};

void BM_BoostBinaryArchive(benchmark::State& state)
{
    writeAndReadBack<boost::archive::binary_oarchive, boost::archive::binary_iarchive>(state);
}

void BM_ZelBinaryArchive(benchmark::State& state)
{
    writeAndReadBack<ZelOutput, ZelInput>(state);
}

} // namespace

BENCHMARK(BM_BoostBinaryArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelBinaryArchive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
