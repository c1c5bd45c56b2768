// The object model: identifiers, queries, reference counting and the smart pointer's rules.
#include <gtest/gtest.h>

#include <set>

#include "hostsim/sim_object.h"
#include "hostsim/text.h"

namespace {

// Checks the identity and lifetime rules of simulated objects, with a probe that offers a curve
// interface and counts its own destructions through a caller's int. Tests create it with
// makeObject, reach its interfaces by query or QueryInterface, and read the counter to see when
// the last reference went. The counter must outlive the probe, since the destructor writes to it.
struct Probe : hostsim::SimObject, virtual vtapi::ICurveObject {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    int* destroyed_;
};

TEST(ObjectModel, EveryInterfaceHasAUniqueThirtySixCharacterIdentifier) {
    std::set<std::wstring> seen;
    size_t count = 0;
// Expanded once for each listed interface; insert reports false for an identifier already in the
// set, which exposes duplicates.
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

// Answers are kept by the identifier text's address: a caller's own text, rewritten in place to
// ask something else, gets the answer to what it now says.
TEST(ObjectModel, ATextRewrittenInPlaceIsAnsweredForWhatItNowSays) {
    int destroyed = 0;
    auto probe = hostsim::makeObject<Probe>(&destroyed);
    vtapi::IAPIObject* self = probe.get();
    struct Case {
        const wchar_t* iid;
        void* expected;
    };
    // Each expected pointer is cast to its interface before it becomes void*, because the base
    // parts of one object may lie at different addresses. The curve identifier is asked twice,
    // with a refusal between, so a stale answer would show.
    const Case cases[] = {
        {vtapi::ICurveObject::iid, static_cast<vtapi::ICurveObject*>(probe.get())},
        {vtapi::IApplication::iid, nullptr},
        {vtapi::IAPIObject::iid, self},
        {vtapi::ICurveObject::iid, static_cast<vtapi::ICurveObject*>(probe.get())},
        {L"a5d1f0zz-0000-4000-8000-000000000000", nullptr},  // no interface at all
        {vtapi::IVortanAPIObject::iid, static_cast<vtapi::IVortanAPIObject*>(probe.get())},
    };
    // Sized to the 36 characters of an identifier, so replace has no need to reallocate.
    std::wstring asked(36, L' ');
    const wchar_t* buffer = asked.data();
    for (const Case& c : cases) {
        asked.replace(0, asked.size(), c.iid);
        ASSERT_EQ(asked.data(), buffer);  // the same text, rewritten
        EXPECT_EQ(probe->QueryInterface(asked), c.expected) << hostsim::toUtf8(asked);
    }
}

TEST(ObjectModel, AssigningTheSameObjectKeepsOneReferencePerHolder) {
    int destroyed = 0;
    {
        auto probe = hostsim::makeObject<Probe>(&destroyed);
        vtapi::SmartPtr<vtapi::IVortanAPIObject> a = probe.query<vtapi::IVortanAPIObject>();
        vtapi::SmartPtr<vtapi::IVortanAPIObject> b = probe.query<vtapi::IVortanAPIObject>();
        // Both already hold the probe, so an unbalanced add or release here would shift the
        // destruction checked below.
        a = b;
        a = std::move(b);
        EXPECT_FALSE(b);
        probe.reset();
        EXPECT_EQ(destroyed, 0);
        a.reset();
        EXPECT_EQ(destroyed, 1);
    }
    // Still one: the emptied pointers release nothing when the scope ends.
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
