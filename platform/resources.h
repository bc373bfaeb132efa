// Data built into the program (pictures, sounds), found by path: ":/pictures/menu.jpg".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The bytes of a built-in resource; false when the program has none under that path.
bool ReadResource(const std::string& path, std::vector<uint8_t>* bytes);

// Whether the program has a resource under that path.
bool ResourceExists(const std::string& path);

}  // namespace platform
