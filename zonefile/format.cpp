// The zone data files' names.
#include "zonefile/format.h"

namespace zonefile {

std::string ZoneFileName(int n) { return "sclzone" + std::to_string(n) + " code"; }

}  // namespace zonefile
