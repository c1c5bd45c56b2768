// A stand-in application installed as the library's host for the length of one test.
#pragma once

#include <gtest/gtest.h>

#include "core/TesmarSystemSettings.h"
#include "hostsim/app/sim_application.h"

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { vortanAppl = app.get(); }
    void TearDown() override {
        vortanAppl = nullptr;
        tesmarSystemSettings = nullptr;
    }
    // Types of the documents made during the test, in order.
    std::vector<int> documentTypes() const {
        std::vector<int> types;
        for (const auto& d : app->documentHistory()) types.push_back(d->type());
        return types;
    }

    vtapi::SmartPtr<hostsim::SimApplication> app = hostsim::makeObject<hostsim::SimApplication>();
};
