// A record's values keep views of their names: the file must still list them in name order, each
// once, whether a name came from a setter's literal or from a text that is gone since.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostsim/drawing/drawing_items.h"

namespace {

TEST(ValueStore, ListsEachNameOnceInNameOrderWhereverItCameFrom) {
    hostsim::ValueStore store;
    std::map<std::string, double> want;
    // A dimension's values in the library's own order, names read from a file among them (their
    // texts made and dropped at once), some set twice and by either route.
    const std::vector<std::string> fromFile{"Y3", "OptionA", "X10", "Hard0", "X1", "Style", "Z", "A", "OptionAB", "X"};
    int step = 0;
    auto fromLiteral = [&](const char* name, double v) { want[name] = v; };
    store["OptionA"] = 1, fromLiteral("OptionA", 1);
    store["X3"] = 2, fromLiteral("X3", 2);
    for (const std::string& name : fromFile) {
        const double v = 10 + step++;
        store[std::string(name)] = v;  // a temporary: the store keeps its own
        want[name] = v;
    }
    store["Orientation"] = 3, fromLiteral("Orientation", 3);
    store["X1"] = 4, fromLiteral("X1", 4);
    store[std::string("X3")] = 5, fromLiteral("X3", 5);
    store["Y3"] = 6, fromLiteral("Y3", 6);

    std::vector<std::pair<std::string, double>> listed;
    for (const auto& [name, v] : store) listed.emplace_back(std::string(name), v);
    const std::vector<std::pair<std::string, double>> expected(want.begin(), want.end());
    EXPECT_EQ(listed, expected);
    const std::map<std::string, double> copied = store;
    EXPECT_EQ(copied, want);
    for (const auto& [name, v] : want) {
        ASSERT_NE(store.find(name), store.end()) << name;
        EXPECT_EQ(store.find(name)->second, v) << name;
    }
    EXPECT_EQ(store.find("X2"), store.end());
    EXPECT_EQ(store.find("Option"), store.end());
    EXPECT_EQ(store.count("OptionAB"), 1u);
}

}  // namespace
