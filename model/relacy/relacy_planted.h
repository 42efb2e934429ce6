// relacy_planted.h: the planted fault a check's run is to show, by name (from
// its command line; empty: none). Included before the locks' headers: a
// planted copy of a header (model/relacy/CMakeLists.txt) holds each of its
// faults behind relacy_check::planted("NAME"), so that one build serves all
// of them, and the fault's else is the header's own text.
#pragma once

#include <cstring>

namespace relacy_check {

inline const char* plantedFault = "";
inline bool planted(const char* name) { return std::strcmp(plantedFault, name) == 0; }

}  // namespace relacy_check
