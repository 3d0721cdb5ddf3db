#include "ZelBasic/CommandLine.h"

#include "ZelBasic/Tokenizer.h"

ZelCommandLine::ZelCommandLine(const char* text, const char* delimiters)
    : ZelMap<ZelString, ZelString>(kMaxPairs)
{
    ZelTokenizer tokenizer(text, delimiters, ';');
    ZelString key;
    ZelString value;
    for (bool ok = tokenizer.firstToken(key); ok && tokenizer.nextToken(value);
         ok = tokenizer.nextToken(key)) {
        insert(key, value);
    }
}

ZelCommandLine::~ZelCommandLine() = default;

bool ZelCommandLine::getValue(const ZelString& key, ZelString& value) const
{
    return find(key, value);
}

bool ZelCommandLine::getValue(const char* key, ZelString& value) const
{
    return find(ZelString(key), value);
}
