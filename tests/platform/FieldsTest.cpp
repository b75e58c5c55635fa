/*
 * Checks that records can be read from JSON, written back and copied into one another, and that
 * the names of an enumeration keep in step with its values. Reading, writing and copying all go
 * through a record's Describe, which pairs each member with its key; the order of the calls there
 * is the order in which the keys are written. The enumeration checks are static assertions and
 * fail the build, while the rest run on Outer and the Inner nested in it.
 */
#include <gtest/gtest.h>

#include "platform/data/EnumNames.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

enum class Side { Left, Right };
// The parameter only selects the overload. A name's place in the string is its value, counted from
// 0.
constexpr std::string_view EnumNames(Side) {
    return "Left Right";
}

// A kind added to an enumeration but not to its names, or the other way about, stops the build.
enum class Unnamed { Left, Right, Up };
constexpr std::string_view EnumNames(Unnamed) {
    return "Left Right";
}
enum class Surplus { Left, Right };
constexpr std::string_view EnumNames(Surplus) {
    return "Left Right Up";
}
// The count is right here, so only comparing each name with its enumerator finds the fault.
enum class Swapped { Left, Right };
constexpr std::string_view EnumNames(Swapped) {
    return "Right Left";
}
// Names and order are right, but the values start at 1 where the names count from 0.
enum class Numbered { Left = 1, Right = 2 };
constexpr std::string_view EnumNames(Numbered) {
    return "Left Right";
}
static_assert(EnumNamesInStep<Side> && EnumCount<Side> == 2);
static_assert(!EnumNamesInStep<Unnamed> && !EnumNamesInStep<Surplus> && !EnumNamesInStep<Swapped> &&
              !EnumNamesInStep<Numbered>);

// The defaults are not zero, so a member that the text leaves out can be seen to keep its own.
struct Inner {
    int count = 7;
    float weight = 0.1f;

    void Describe(Fields& fields) {
        fields("count", count);
        fields("weight", weight);
    }
};

struct Outer {
    std::int64_t stamp = 0;
    Side side = Side::Left;
    Inner inner;
    // Starts out filled to show that reading [9] replaces the list and does not append to it.
    std::vector<int> list{1, 2};

    void Describe(Fields& fields) {
        fields("stamp", stamp);
        fields("side", side);
        fields("inner", inner);
        fields("list", list);
    }
};

// The stamp is above 2^53, and a double of that size moves in steps of 16, so a detour through one
// would lose the final 1. The keys come in another order than Describe has them, and the unknown
// "odd" is passed over without a problem. The side is read by name but written as its number.
TEST(FieldsTest, RoundTripKeepsOrderDefaultsAndAll64Bits) {
    Outer record;
    EXPECT_TRUE(
        ReadRecord(R"({"list":[9],"odd":1,"inner":{"count":3},"side":"Right","stamp":134247888000000001})", record)
            .IsClean());
    EXPECT_EQ(WriteRecord(record),
              R"({"stamp":134247888000000001,"side":1,"inner":{"count":3,"weight":0.1},"list":[9]})");
}

TEST(FieldsTest, BadTextIsReportedAndChangesNothing) {
    // 3000000000 is more than an int holds and 1e300 more than a float does. The text that breaks
    // off after a complete stamp must not set even that stamp.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"stamp":"x"})", "stamp: expected a whole number"},
        {R"({"inner":{"count":3000000000}})", "inner.count: expected a whole number"},
        {R"({"inner":{"weight":1e300}})", "inner.weight: expected a number"},
        {R"({"side":2})", "side: expected one of: Left Right"},
        {R"({"list":{}})", "list: expected a list"},
        {"[]", "expected an object"},
        {R"({"stamp":5)", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, problem] : cases) {
        Outer record;
        const ReadResult result = ReadRecord(text, record);
        ASSERT_EQ(result.problems.size(), 1u) << problem;
        EXPECT_TRUE(result.problems[0].starts_with(problem)) << result.problems[0];
        EXPECT_EQ(WriteRecord(record), WriteRecord(Outer()));
    }
}

// Only count agrees in key and type. A double weight does not fit the float one, so it is reported
// and 0.1 stays; extra has no counterpart and is not reported.
TEST(FieldsTest, CopyMatchingTakesOnlyMembersOfTheSameKeyAndType) {
    struct Source {
        int count = 3;
        double weight = 9;
        bool extra = true;

        void Describe(Fields& fields) {
            fields("count", count);
            fields("weight", weight);
            fields("extra", extra);
        }
    };
    Inner target;
    const std::vector<std::string_view> clashes = RecordView(target).CopyMatching(Source());
    EXPECT_EQ(target.count, 3);
    EXPECT_FLOAT_EQ(target.weight, 0.1f);
    EXPECT_EQ(clashes, std::vector<std::string_view>{"weight"});
}

}  // namespace
}  // namespace pelto
