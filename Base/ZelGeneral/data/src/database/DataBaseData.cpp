#include "ZelGeneral/database/DataBaseData.h"

#include <cstring>
#include <string>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/NvVariables.h"

namespace {

const char kDataBaseDataSource[] = "DataBaseData";

bool isDataBaseTextNumber(long number) { return number >= 1 && number <= DataBaseData::kTextCount; }

} // namespace

DataBaseData::DataBaseData() : m_texts(kTextCount) {}

DataBaseData::~DataBaseData() = default;

void DataBaseData::store() {}

void DataBaseData::setText(long number, const ZelString& text)
{
    if (!isDataBaseTextNumber(number)) {
        DebugInfo::reportAssertValue(kDataBaseDataSource, __LINE__, static_cast<std::int32_t>(number));
        return;
    }
    m_texts[number - 1] = text;
    store();
}

ZelString& DataBaseData::getText(long number, ZelString& out) const
{
    if (!isDataBaseTextNumber(number)) {
        DebugInfo::reportAssertValue(kDataBaseDataSource, __LINE__, static_cast<std::int32_t>(number));
        return out;
    }
    out = m_texts[number - 1];
    return out;
}

bool DataBaseData::load(ZelText& file)
{
    if (!file.open(ZelText::TextRead)) {
        DebugInfo::reportAssert(kDataBaseDataSource, __LINE__);
        return false;
    }
    for (long i = 0; i < kTextCount; ++i) {
        ZelString line;
        if (!file.readLine(line, false)) {
            line = "";
        }
        m_texts[i] = line;
    }
    file.close();
    store();
    return true;
}

bool DataBaseData::save(ZelText& file) const
{
    if (!file.open(ZelText::TextWrite)) {
        DebugInfo::reportAssert(kDataBaseDataSource, __LINE__);
        return false;
    }
    for (long i = 0; i < kTextCount; ++i) {
        file.writeLine(m_texts[i], true);
    }
    file.close();
    return true;
}

bool DataBaseData::exportTexts(ZelText& out) const
{
    for (long i = 0; i < kTextCount; ++i) {
        ZelString line("; ");
        line += m_texts[i].c_str();
        out.writeLine(line, true);
    }
    return true;
}

bool DataBaseData::importTexts(ZelText& in)
{
    for (long i = 0; i < kTextCount; ++i) {
        m_texts[i] = "";
    }
    for (long i = 0; i < kTextCount; ++i) {
        ZelString line;
        if (!in.readLine(line, false)) {
            return false;
        }
        const char* text = line.c_str();
        if (text[0] != ';') {
            break;
        }
        ++text;
        while (*text == ' ' || *text == '\t') {
            ++text;
        }
        m_texts[i] = text;
    }
    store();
    return true;
}

DataBaseDataBin::DataBaseDataBin()
{
    for (long i = 0; i < kTextCount; ++i) {
        m_texts[i] = "";
    }
}

class DataBaseDataPersistent::Variable : public NVvar<DataBaseDataPersistent::Image> {
public:
    explicit Variable(NvVariables& registry) : NVvar<Image>(registry, kNvVariable, 1) {}
};

DataBaseDataPersistent::DataBaseDataPersistent() : DataBaseDataPersistent(*NvVariables::instance()) {}

DataBaseDataPersistent::DataBaseDataPersistent(NvVariables& registry)
    : m_nvVar(std::make_unique<Variable>(registry))
{
    restore();
}

DataBaseDataPersistent::~DataBaseDataPersistent() = default;

void DataBaseDataPersistent::restore()
{
    Image image{};
    if (!m_nvVar->isBound() || !m_nvVar->read(image)) {
        DebugInfo::reportAssert(kDataBaseDataSource, __LINE__);
        std::memset(image.bytes, 0, sizeof image.bytes);
    }
    for (long i = 0; i < kTextCount; ++i) {
        const char* slot = image.bytes + i * kSlotBytes;
        m_texts[i] = std::string(slot, strnlen(slot, kSlotBytes - 1)).c_str();
    }
}

void DataBaseDataPersistent::store()
{
    Image image{};
    for (long i = 0; i < kTextCount; ++i) {
        const long length = m_texts[i].getLength();
        if (length >= kSlotBytes) {
            DebugInfo::reportAssertValue(kDataBaseDataSource, __LINE__, static_cast<std::int32_t>(length));
            continue;
        }
        std::memcpy(image.bytes + i * kSlotBytes, m_texts[i].c_str(), static_cast<std::size_t>(length));
    }
    if (!m_nvVar->isBound()) {
        DebugInfo::reportAssert(kDataBaseDataSource, __LINE__);
        return;
    }
    m_nvVar->write(image);
}
