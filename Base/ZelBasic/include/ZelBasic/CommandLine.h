// ZelCommandLine: a key/value line parser. The text is split into tokens
// (';' starts a comment line) that are read in pairs, key then value; the
// module description readers use it with the delimiters ":", blank and line
// feed, so that "CPU-Card: 42" gives the key CPU-Card with the value 42.
#ifndef ZELBASIC_COMMANDLINE_H
#define ZELBASIC_COMMANDLINE_H

#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

class ZelCommandLine : public ZelMap<ZelString, ZelString> {
public:
    static constexpr long kMaxPairs = 30;

    // A later equal key overwrites the value; a key without value is
    // dropped. Keys beyond the 30th distinct one are refused by the map with
    // a failed check.
    ZelCommandLine(const char* text, const char* delimiters);
    ~ZelCommandLine() override;

    // Copies the value of the key into value; false when the key is absent.
    bool getValue(const ZelString& key, ZelString& value) const;
    bool getValue(const char* key, ZelString& value) const;
};

#endif
