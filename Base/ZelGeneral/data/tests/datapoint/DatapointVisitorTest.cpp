/*
 * Sends one datapoint of each kind through a visitor and checks which overload of the owner it
 * ends in. The datapoints are held as base pointers, so accept has to bring back the concrete type
 * before the visitor can call the owner. The owner is a plain class given as template argument and
 * needs no common interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelGeneral/datapoint/DatapointVisitor.h"
#include "datapoint/DatapointTestSupport.h"

using namespace zel::datapoint;
using dptest::MemoryDatapoint;
using dptest::MemoryVectorDatapoint;

namespace {

// Records which add operation the visitor chose.
class KindRecorder {
public:
    void addDatapoint(LongDatapoint&) { kinds.push_back("long"); }
    void addDatapoint(FloatDatapoint&) { kinds.push_back("float"); }
    void addDatapoint(BoolDatapoint&) { kinds.push_back("bool"); }
    void addDatapoint(StringDatapoint&) { kinds.push_back("string"); }
    void addDatapoint(StringUCDatapoint&) { kinds.push_back("stringUC"); }
    void addDatapoint(WordDatapoint&) { kinds.push_back("word"); }
    void addDatapoint(DWordDatapoint&) { kinds.push_back("dword"); }
    void addDatapoint(DoubleDatapoint&) { kinds.push_back("double"); }
    void addDatapoint(LongVectorDatapoint&) { kinds.push_back("long vector"); }
    void addDatapoint(FloatVectorDatapoint&) { kinds.push_back("float vector"); }
    void addDatapoint(BoolVectorDatapoint&) { kinds.push_back("bool vector"); }
    void addDatapoint(WordVectorDatapoint&) { kinds.push_back("word vector"); }
    void addDatapoint(DWordVectorDatapoint&) { kinds.push_back("dword vector"); }
    void addDatapoint(DoubleVectorDatapoint&) { kinds.push_back("double vector"); }

    // Holds the words in call order, so a missing, doubled or misdirected call shows up in one
    // comparison.
    std::vector<std::string> kinds;
};

} // namespace

TEST(DatapointVisitorTest, TheOwnerHearsTheKindOfEveryDatapoint)
{
    MemoryDatapoint<LongDatapoint> l("l");
    MemoryDatapoint<FloatDatapoint> f("f");
    MemoryDatapoint<BoolDatapoint> b("b");
    MemoryDatapoint<StringDatapoint> s("s");
    MemoryDatapoint<StringUCDatapoint> u("u");
    MemoryDatapoint<WordDatapoint> w("w");
    MemoryDatapoint<DWordDatapoint> d("d");
    MemoryDatapoint<DoubleDatapoint> x("x");
    MemoryVectorDatapoint<LongVectorDatapoint> lv("lv", 1);
    MemoryVectorDatapoint<FloatVectorDatapoint> fv("fv", 1);
    MemoryVectorDatapoint<BoolVectorDatapoint> bv("bv", 1);
    MemoryVectorDatapoint<WordVectorDatapoint> wv("wv", 1);
    MemoryVectorDatapoint<DWordVectorDatapoint> dv("dv", 1);
    MemoryVectorDatapoint<DoubleVectorDatapoint> xv("xv", 1);
    // Storing base pointers drops the static types; calling the owner directly with these elements
    // would not select an overload.
    Datapoint* all[] = {&l, &f, &b, &s, &u, &w, &d, &x, &lv, &fv, &bv, &wv, &dv, &xv};

    KindRecorder owner;
    DatapointVisitor<KindRecorder> visitor(&owner);
    for (Datapoint* datapoint : all) {
        datapoint->accept(visitor);
    }
    // The order follows the array. A vector counts as one entry: if its single element were
    // visited as well, "long" would follow "long vector" and the comparison would fail.
    EXPECT_EQ(owner.kinds, (std::vector<std::string>{"long", "float", "bool", "string", "stringUC", "word", "dword",
                                                      "double", "long vector", "float vector", "bool vector",
                                                      "word vector", "dword vector", "double vector"}));
}
