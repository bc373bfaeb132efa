// Byte buffers for the generators' file formats: little-endian numbers and writing a file out.
// Shared by the picture and the sound generators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace gen
