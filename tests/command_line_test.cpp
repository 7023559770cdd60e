#include "front/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ReadNumber, ReadsLikeTheCLibraryWithinSixteenBits) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"1988", 1988},
        {"  \t\n\v\f\r1988", 1988},
        {"+1988", 1988},
        {"-1988", -1988},
        {"1988abc", 1988},
        {"19 88", 19},
        // The characters just below '0' and just above '9' end the number.
        {"19/88", 19},
        {"1:", 1},
        {"", 0},
        {"abc", 0},
        {"+", 0},
        {"-", 0},
        {"+-5", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"-0", 0},
        {"0000000000000000000000042", 42},
        {"\xd9\xa1\xd9\xa9", 0},  // Arabic-Indic digits are not decimal digits here
        {"\xa0"
         "5",
         0},  // a no-break space is not white space in C
    };
    for (const auto& c : cases) {
        std::int16_t value = 7;
        EXPECT_TRUE(read_number(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// The bytes on either side of '+', '-', '0' and '9' are neither a sign nor
// a digit, before the number or after it.
TEST(ReadNumber, TheNeighboursOfSignsAndDigitsEndTheNumber) {
    for (const char c : {'*', ',', '.', '/', ':'}) {
        for (const std::string& text : {std::string(1, c) + "5", std::string(1, c) + "-5"}) {
            std::int16_t value = 7;
            EXPECT_TRUE(read_number(text.c_str(), value)) << '"' << text << '"';
            EXPECT_EQ(value, 0) << '"' << text << '"';
        }
        std::int16_t value = 7;
        EXPECT_TRUE(read_number((std::string("-5") + c + "1").c_str(), value)) << c;
        EXPECT_EQ(value, -5) << c;
    }
}

// An empty text is read to its end and no further: here a digit follows the
// end, as the next argument follows it on a command line.
TEST(ReadNumber, StopsAtTheEndOfAnEmptyText) {
    const char texts[] = {'\0', '5', '\0'};
    std::int16_t value = 7;
    EXPECT_TRUE(read_number(texts, value));
    EXPECT_EQ(value, 0);
}

TEST(ReadNumber, RefusesWhatDoesNotFitSixteenBits) {
    const std::string long_number(10000, '9');
    for (const std::string& text :
         {std::string("32768"), std::string("-32769"), std::string("99999999999999999999999"),
          std::string(" -000099999x"), long_number}) {
        std::int16_t value = 7;
        EXPECT_FALSE(read_number(text.c_str(), value)) << '"' << text << '"';
        EXPECT_EQ(value, 7);
    }
}

}  // namespace
