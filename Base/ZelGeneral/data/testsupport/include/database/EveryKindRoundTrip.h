// Test helper: an element of every kind of the stand-alone test items
// (StandAloneTestSupport.h) written through the database interface and read
// back, for each database that answers for those items.
#ifndef ZELGENERAL_TESTS_DATABASE_EVERYKINDROUNDTRIP_H
#define ZELGENERAL_TESTS_DATABASE_EVERYKINDROUNDTRIP_H

#include <gtest/gtest.h>

#include <cstdint>

#include "ZelGeneral/database/ZelDataBase.h"
#include "database/StandAloneTestSupport.h"

namespace satest {

// The long is written above its maximum and read back limited; every read
// answers error 0.
inline void expectEveryKindReadBack(ZelDataBase& db)
{
    db.setLong(500, key(kLong, 1));
    db.setFloat(2.5f, key(kFloat));
    db.setBool(false, key(kBool, 0));
    db.setWord(65000, key(kWord));
    db.setDWord(4000000000u, key(kDWord));
    db.setDouble(-3.75, key(kDouble, 1));
    db.setString("hello", key(kText));
    db.setStringUC(ZelStringUC(u"uvw"), key(kTextUC));

    int error = -1;
    std::int32_t l = 0;
    EXPECT_TRUE(db.getLong(l, key(kLong, 1), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(l, 100) << "limited to the maximum";
    float f = 0;
    EXPECT_TRUE(db.getFloat(f, key(kFloat), error));
    EXPECT_EQ(f, 2.5f);
    bool b = true;
    EXPECT_TRUE(db.getBool(b, key(kBool, 0), error));
    EXPECT_FALSE(b);
    std::uint16_t w = 0;
    EXPECT_TRUE(db.getWord(w, key(kWord), error));
    EXPECT_EQ(w, 65000);
    std::uint32_t dw = 0;
    EXPECT_TRUE(db.getDWord(dw, key(kDWord), error));
    EXPECT_EQ(dw, 4000000000u);
    double d = 0;
    EXPECT_TRUE(db.getDouble(d, key(kDouble, 1), error));
    EXPECT_EQ(d, -3.75);
    ZelString text;
    EXPECT_TRUE(db.getString(text, key(kText), error));
    EXPECT_STREQ(text.c_str(), "hello");
    ZelStringUC uc;
    EXPECT_TRUE(db.getStringUC(uc, key(kTextUC), error));
    EXPECT_TRUE(uc == ZelStringUC(u"uvw"));
    EXPECT_EQ(error, 0);
}

} // namespace satest

#endif
