// Writing a generated file.
#include "bytes.h"

#include <fstream>
#include <stdexcept>

namespace gen {

void WriteFile(const std::string& path, const Bytes& bytes) {
  // Binary mode writes the bytes unchanged, and trunc empties any existing file.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open also fails the stream, so one check covers opening and writing.
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace gen
