#include "ZelBasic/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> tokensOf(ZelTokenizer& tokenizer)
{
    std::vector<std::string> tokens;
    ZelString token;
    for (bool ok = tokenizer.firstToken(token); ok; ok = tokenizer.nextToken(token)) {
        tokens.emplace_back(token.c_str());
    }
    return tokens;
}
} // namespace

TEST(TokenizerTest, SplitsAtRunsOfDelimiters)
{
    const struct {
        const char* text;
        const char* delimiters;
        char comment;
        std::vector<std::string> tokens;
    } cases[] = {
        {" a  b\tc ", ZelTokenizer::kDefaultDelimiters, 0, {"a", "b", "c"}},
        {"#x y", " ", '#', {}},
        {"x #y", " ", '#', {"x", "#y"}},
        {"CPU-Card: 42\n", ": \n", ';', {"CPU-Card", "42"}},
        {"  a b ", "", 0, {"  a b "}},
        {" \t ", ZelTokenizer::kDefaultDelimiters, 0, {}},
        {"", ZelTokenizer::kDefaultDelimiters, 0, {}},
    };
    for (const auto& c : cases) {
        ZelTokenizer tokenizer(c.text, c.delimiters, c.comment);
        EXPECT_EQ(tokensOf(tokenizer), c.tokens) << '"' << c.text << '"';
        EXPECT_EQ(tokenizer.countTokens(), static_cast<long>(c.tokens.size())) << c.text;
        ZelString token;
        EXPECT_FALSE(tokenizer.nextToken(token)) << c.text;
    }
    ZelTokenizer none(static_cast<const char*>(nullptr));
    EXPECT_TRUE(tokensOf(none).empty());
    EXPECT_EQ(none.countTokens(), 0);
    EXPECT_STREQ(none.getRemainder(), "");
}

TEST(TokenizerTest, RemainderAndCountLeaveThePositionAlone)
{
    ZelTokenizer tokenizer("key value rest");
    ZelString token;
    ASSERT_TRUE(tokenizer.firstToken(token));
    EXPECT_EQ(token, "key");
    EXPECT_STREQ(tokenizer.getRemainder(), " value rest");
    EXPECT_EQ(tokenizer.countTokens(), 3);
    ASSERT_TRUE(tokenizer.nextToken(token));
    EXPECT_EQ(token, "value");

    // A comment line counts no tokens wherever the position stands.
    ZelTokenizer comment("#a b", " ", '#');
    EXPECT_EQ(comment.countTokens(), 0);

    ZelTokenizer copy("x", ",", 0);
    copy = tokenizer;
    ASSERT_TRUE(copy.nextToken(token));
    EXPECT_EQ(token, "rest");
    tokenizer.reset();
    ASSERT_TRUE(tokenizer.nextToken(token));
    EXPECT_EQ(token, "key");

    ZelTokenizer later(",;", 0);
    later = "a,b;;c";
    EXPECT_EQ(later.countTokens(), 3);
    later.setDelimiters(nullptr);
    ASSERT_TRUE(later.firstToken(token));
    EXPECT_EQ(token, "a,b;;c");
}
