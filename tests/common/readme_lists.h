// The README's account of what the system does not build yet, as the tests read it.
#pragma once

#include <map>
#include <set>
#include <string>

namespace testhost {

// The lines "- <what> not built: <ids>. ..." of the README's section "What the system does not do
// yet", by <what> ("Panels", "Drawings", "3D models", "Flat outlines"). "211-216, 221, 223. Prose"
// gives {211, ..., 216, 221, 223}, "none." none; a note in brackets after an id ("255 (tee 5's
// branch), 274") is passed over. A list ends where the first character that is no digit, dash,
// comma or blank stands.
std::map<std::string, std::set<int>> readmeNotBuilt();

}  // namespace testhost
