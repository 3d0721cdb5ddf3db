// Reading a 1 MiB XML document through the element tree, beside a plain scan
// of the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ZelBasic/ZelText.h"
#include "ZelBasic/xml/XMLDocument.h"
#include "ZelBasic/xml/XMLMultipleElement.h"
#include "ZelBasic/xml/XMLSpecializedElement.h"

namespace {

// A ZelText over a string in memory.
class MemoryText : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;

    bool remove() override { return false; }
    bool readLine(ZelString& line, bool keepNewline) override
    {
        char buffer[300];
        if (!readLine(buffer, sizeof buffer, keepNewline)) {
            return false;
        }
        line = buffer;
        return true;
    }
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override
    {
        if (position >= text.size()) {
            return false;
        }
        std::size_t n = 0;
        while (n + 1 < static_cast<std::size_t>(size) && position < text.size()) {
            buffer[n++] = text[position++];
            if (buffer[n - 1] == '\n') {
                break;
            }
        }
        if (!keepNewline && n > 0 && buffer[n - 1] == '\n') {
            --n;
        }
        buffer[n] = '\0';
        return true;
    }
    bool readChar(char& c) override
    {
        if (position >= text.size()) {
            return false;
        }
        c = text[position++];
        return true;
    }
    bool writeLine(const ZelString& line, bool newline) override { return writeLine(line.c_str(), newline); }
    bool writeLine(const char* line, bool newline) override
    {
        text += line;
        if (newline) {
            text += "\r\n";
        }
        return true;
    }
    bool writeChar(char c) override
    {
        text.push_back(c);
        return true;
    }

    std::string text;
    std::size_t position = 0;
};

struct Record {
    ZelString id;
    ZelString name;
    ZelString serial;
    bool active = false;
    int kind = 0;
};

class RecordElement : public XMLMultipleElement {
public:
    RecordElement(std::vector<Record>& records, const ZelVector<ZelString>& kinds)
        : XMLMultipleElement("record", 1), m_records(records), m_name("name", nullptr, 1),
          m_serial("serial", nullptr, 0), m_active("active", nullptr, 1), m_kind("kind", nullptr, &kinds, 1)
    {
        addAttribute("id", &m_id);
        addChild(&m_name);
        addChild(&m_serial);
        addChild(&m_active);
        addChild(&m_kind);
    }
    void select(int index) override
    {
        if (index >= static_cast<int>(m_records.size())) {
            m_records.resize(static_cast<std::size_t>(index) + 1);
        }
        Record& record = m_records[static_cast<std::size_t>(index)];
        m_id = record.id;
        m_name.setText(&record.name);
        m_serial.setText(&record.serial);
        m_active.setValue(&record.active);
        m_kind.setIndex(&record.kind);
    }

private:
    std::vector<Record>& m_records;
    ZelString m_id;
    XMLStringElement m_name;
    XMLStringElement m_serial;
    XMLBoolElement m_active;
    XMLEnumElement m_kind;
};

// The document and its tree.
struct RecordFile {
    RecordFile() : kinds(3), item(records, kinds), list("records", 1, &item, nullptr, &count), document(&list, 1)
    {
        kinds[0] = "drill";
        kinds[1] = "reamer";
        kinds[2] = "service";
    }
    ZelVector<ZelString> kinds;
    std::vector<Record> records;
    int count = 0;
    RecordElement item;
    XMLMultipleElementContainer list;
    XMLDocument document;
};

void addRecords(RecordFile& file, std::size_t total)
{
    while (file.records.size() < total) {
        Record record;
        record.id = ZelString(static_cast<long>(file.records.size()));
        record.name = "Operator \xc3\x85sa & \"crew\" of the north shaft";
        record.serial = "SN-2024-0000417";
        record.active = file.records.size() % 2 == 0;
        record.kind = static_cast<int>(file.records.size() % 3);
        file.records.push_back(record);
    }
    file.count = static_cast<int>(file.records.size());
}

std::string written(RecordFile& file)
{
    MemoryText out;
    file.document.write(out);
    return out.text;
}

// A document of at least 1 MiB: the record count comes from the size of a
// sample of 100 records.
const std::string& document()
{
    static const std::string text = [] {
        const std::size_t target = 1u << 20;
        RecordFile file;
        addRecords(file, 100);
        const std::size_t perRecord = written(file).size() / 100;
        addRecords(file, target / perRecord + 1);
        std::string result = written(file);
        while (result.size() < target) {
            addRecords(file, file.records.size() + 16);
            result = written(file);
        }
        return result;
    }();
    return text;
}

void BM_XmlDocumentRead(benchmark::State& state)
{
    const std::string& text = document();
    RecordFile file;
    for (auto _ : state) {
        MemoryText in;
        in.text = text;
        file.records.clear();
        if (!file.document.read(in)) {
            state.SkipWithError(file.document.getReadError().c_str());
            break;
        }
        benchmark::DoNotOptimize(file.count);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["records"] = file.count;
}
BENCHMARK(BM_XmlDocumentRead)->Unit(benchmark::kMillisecond);

void BM_PlainScan(benchmark::State& state)
{
    const std::string& text = document();
    for (auto _ : state) {
        const std::string copy = text;
        const auto tags = std::count(copy.begin(), copy.end(), '<');
        benchmark::DoNotOptimize(tags);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
