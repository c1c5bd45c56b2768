// Recording doubles of the builders; see Recorder.h.
#include "Recorder.h"

namespace {

BuilderCall& record(Recorder& r, const char* name, Document& doc, TesmarBuilder* rec) {
    BuilderCall call;
    call.builder = name;
    call.hadDocument = static_cast<bool>(doc);
    call.record = *rec;
    r.calls.push_back(std::move(call));
    return r.calls.back();
}

std::wstring nextPath(Recorder& r) {
    return r.nextPath < r.savedPaths.size() ? r.savedPaths[r.nextPath++] : std::wstring();
}

}  // namespace

std::vector<std::string> Recorder::names() const {
    std::vector<std::string> out;
    for (const BuilderCall& c : calls) out.push_back(c.builder);
    return out;
}

#define REC(name) [&r](Document& d, TesmarBuilder* rec) { record(r, name, d, rec); }
#define REC_N(name) [&r](Document& d, TesmarBuilder* rec, int n) { record(r, name, d, rec).number = n; }
#define REC_T(name) [&r](Document& d, TesmarBuilder* rec, std::wstring t) { record(r, name, d, rec).text = t; }
#define PART(name) [&r](Document& d, TesmarBuilder* rec) { record(r, name, d, rec); return nextPath(r); }
#define ASM3(name)                                                                             \
    [&r](Document& d, TesmarBuilder* rec, std::wstring a, std::wstring b, std::wstring c) {    \
        record(r, name, d, rec).paths = {a, b, c};                                             \
    }
#define ASM2(name) \
    [&r](Document& d, TesmarBuilder* rec, std::wstring a, std::wstring b) { record(r, name, d, rec).paths = {a, b}; }

FlatBuilders recordingFlatBuilders(Recorder& r) {
    return FlatBuilders{
        REC("Cyl1"), REC("Cyl2"), REC("Cyl3"), REC("Cyl4"), REC("Cyl5"),
        REC("Con1"), REC("Con2"), REC("Con3"), REC("Con4"), REC("Con5"), REC("Con6"),
        REC("Trans1"), REC("Trans12"),
        REC("Rect"), REC("Polygon"), REC("FlatOval"),
        REC_N("Tee2Pipe"),
        REC("Tee3Branch"), REC("Tee3Pipe"),
        REC_T("Tee4Pipe"),
        REC("Tee5Trunk"), REC("Tee5Branch"),
        REC_N("Tap4Sector"),
    };
}

ModelBuilders recordingModelBuilders(Recorder& r) {
    return ModelBuilders{
        REC("Cyl1"), REC("Cyl2"), REC("Cyl3"), REC("Cyl4"), REC("Cyl5"),
        REC("Con1"), REC("Con2"), REC("Con3"), REC("Con4"), REC("Con5"), REC("Con6"),
        REC("Trans1"), REC("Trans12"),
        REC("Rect"), REC("Polygon"), REC("FlatOval"),
        PART("Offset.Left"), PART("Offset.Transition"), PART("Offset.Right"), ASM3("Offset"),
        PART("Tee1.Central"), PART("Tee1.Left"), PART("Tee1.Right"), ASM3("Tee1"),
        PART("Tee2.1"), PART("Tee2.2"), PART("Tee2.3"), ASM3("Tee2"),
        PART("Tee3.Branch"), PART("Tee3.Pipe"), ASM2("Tee3"),
        PART("Tee4.Left"), PART("Tee4.Right"), ASM2("Tee4"),
        PART("Tee5.Trunk"), PART("Tee5.Branch"), ASM2("Tee5"),
        PART("Tap1.Half1"), PART("Tap1.Half2"), PART("Tap1.Sector"), ASM3("Tap1"),
        PART("Tap2.Half1"), PART("Tap2.Half2"), PART("Tap2.Sector"), ASM3("Tap2"),
        PART("Tap3.Half1"), PART("Tap3.Half2"), PART("Tap3.Sector"), ASM3("Tap3"),
        PART("Tap4.Half1"), PART("Tap4.Half2"),
        [&r](Document& d, TesmarBuilder* rec, int n) {
            record(r, "Tap4.Sector", d, rec).number = n;
            return nextPath(r);
        },
        [&r](Document& d, TesmarBuilder* rec, std::wstring a, std::wstring b, const std::vector<std::wstring>& s) {
            auto& call = record(r, "Tap4", d, rec);
            call.paths = {a, b};
            call.paths.insert(call.paths.end(), s.begin(), s.end());
        },
    };
}
