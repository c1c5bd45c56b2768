// The area result and options objects a drawing makes for the plane geometry's area
// calculation (the document's object types 10141 and 10143 answer these).
#pragma once

#include <string>

#include "outline_area.h"
#include "sim_object.h"

namespace hostsim {

class SimAreaMassOptions : public SimObject, public virtual vtapi::IAreaMassOptions {
public:
    void SetOption(int option) override { option_ = option; }
    int option() const { return option_; }

private:
    int option_ = 0;
};

// Keeps the last calculation: a failed one reads area 0 and says why.
class SimAreaMassResult : public SimObject, public virtual vtapi::IAreaMassResult {
public:
    double GetArea() override { return outline_.closed ? outline_.area : 0.0; }

    void record(OutlineArea outline, int option) {
        outline_ = std::move(outline);
        option_ = option;
        ++calculations_;
    }
    const OutlineArea& outline() const { return outline_; }
    bool failed() const { return calculations_ > 0 && !outline_.closed; }
    int option() const { return option_; }
    int calculations() const { return calculations_; }

private:
    OutlineArea outline_;
    int option_ = 0;
    int calculations_ = 0;
};

vtapi::SmartPtr<vtapi::IAreaMassResult> makeAreaMassResult();
vtapi::SmartPtr<vtapi::IAreaMassOptions> makeAreaMassOptions();

}  // namespace hostsim
