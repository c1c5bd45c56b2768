// The object model: identifiers, queries, reference counting and the smart pointer's rules.
#include <gtest/gtest.h>

#include <set>

#include "hostsim/sim_object.h"

namespace {

struct Probe : hostsim::SimObject, virtual vtapi::ICurveObject {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    int* destroyed_;
};

TEST(ObjectModel, EveryInterfaceHasAUniqueThirtySixCharacterIdentifier) {
    std::set<std::wstring> seen;
    size_t count = 0;
#define CHECK_IID(Name)                                        \
    ++count;                                                   \
    EXPECT_EQ(std::wstring(vtapi::Name::iid).size(), 36u) << #Name; \
    EXPECT_TRUE(seen.insert(vtapi::Name::iid).second) << #Name;
    VTAPI_ALL_INTERFACES(CHECK_IID)
#undef CHECK_IID
    EXPECT_EQ(count, 155u);
}

TEST(ObjectModel, QueryReachesOfferedInterfacesAndRefusesOthers) {
    int destroyed = 0;
    {
        auto probe = hostsim::makeObject<Probe>(&destroyed);
        vtapi::SmartPtr<vtapi::IVortanAPIObject> generic = probe.query<vtapi::IVortanAPIObject>();
        ASSERT_TRUE(generic);
        auto curve = generic.query<vtapi::ICurveObject>();
        ASSERT_TRUE(curve);
        EXPECT_TRUE(curve.isSameObject(generic));
        EXPECT_FALSE(generic.query<vtapi::IApplication>());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(ObjectModel, AssigningTheSameObjectKeepsOneReferencePerHolder) {
    int destroyed = 0;
    {
        auto probe = hostsim::makeObject<Probe>(&destroyed);
        vtapi::SmartPtr<vtapi::IVortanAPIObject> a = probe.query<vtapi::IVortanAPIObject>();
        vtapi::SmartPtr<vtapi::IVortanAPIObject> b = probe.query<vtapi::IVortanAPIObject>();
        a = b;
        a = std::move(b);
        EXPECT_FALSE(b);
        probe.reset();
        EXPECT_EQ(destroyed, 0);
        a.reset();
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
