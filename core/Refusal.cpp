// The one refusal message; see Refusal.h.
#include "core/Refusal.h"

#include <cmath>

#include "core/TesmarSystemSettings.h"
#include "vtapi_application.h"

bool headIsBuildable(const TesmarBuilder& record) {
    const double ro = record.GetRo(), k = record.GetK();
    return std::isfinite(ro) && std::isfinite(ro * 1000.0) && std::isfinite(k);
}

void tellNotBuildable(const std::wstring& text) {
    if (!vortanAppl) return;
    const std::wstring shown = text.empty() ? L"Размеры заданы неверно. Построение невозможно." : text;
    // 0x30: a warning with an OK button, as every refusal of the library has looked.
    vortanAppl->MessageBox(translate(shown), translate(L"Сообщение"), 0x30, 0, 0);
}
