// A JSON tree written in place by the stream writer: byte for byte what the tree's own writer gives,
// numbers included (parts and assemblies have always been saved in that form).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "hostsim/json_writer.h"

namespace {

using nlohmann::json;

TEST(JsonTree, WrittenInPlaceAsTheTreeDumpsItself) {
    const double inf = std::numeric_limits<double>::infinity();
    const json trees[] = {
        // Numbers at the edges of fixed notation, signed zero, the extremes, and sums that are
        // not what they look like.
        1e-05, 0.0001, 0.00012345, 1e15, 1e16, 123456789012345680.0, -0.0, 0.0, 2.0, 0.1 + 0.2,
        5e-324, std::numeric_limits<double>::max(), -1.0 / 3.0, std::nan(""), inf, -inf,
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 0, -7,
        // Texts with every escape, a control character, DEL and UTF-8 left as it stands.
        "quote \" backslash \\ \b\f\n\r\t \x01 \x1f \x7f Сталь ✓", "", true, false, nullptr,
        json::array(), json::object(), json::array({json::object(), json::array(), 1.5}),
        // Members given out of order come out by name, nested ones too.
        {{"z", 1}, {"a", {{"y", 2.5}, {"b", nullptr}}}, {"m", json::array({"x", {{"k", -0.5}}})}},
    };
    for (const json& tree : trees) {
        std::string text;
        hostsim::JsonWriter out(text);
        out.beginArray().value(tree).value(tree).endArray();
        EXPECT_EQ(text, fmt::format("[{},{}]", tree.dump(), tree.dump()));
        if (tree.is_number_float()) {
            std::string number;
            hostsim::JsonWriter(number).treeNumber(tree.get<double>());
            EXPECT_EQ(number, tree.dump());
        }
    }
}

}  // namespace
