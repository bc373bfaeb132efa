// Framing the pictures of a zone data file and reading its layout block.
#include "zonefile/reader.h"

#include <algorithm>
#include <cstring>

namespace zonefile {

namespace {

constexpr size_t kLengthSize = 4;

int32_t LittleEndian32(const uint8_t* b) {
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

}  // namespace

ZoneFileParts SplitZoneFile(std::span<const uint8_t> file) {
  ZoneFileParts parts;
  size_t pos = 0;
  for (auto& picture : parts.picture) {
    // pos never passes the data's size, so the remainder cannot wrap; fewer than four bytes left
    // ends the split with an empty block.
    if (file.size() - pos < kLengthSize) return parts;
    const int32_t length = LittleEndian32(file.data() + pos);
    pos += kLengthSize;
    // The length is read signed, so one with its top bit set counts as below 1 and stops the
    // split.
    if (length < 1 || size_t(length) > file.size() - pos) return parts;
    picture = file.subspan(pos, size_t(length));
    pos += size_t(length);
    ++parts.pictures;
  }
  parts.block = file.subspan(pos, std::min(kZoneBlockSize, file.size() - pos));
  return parts;
}

void ReadZoneBlock(std::span<const uint8_t> bytes, ZoneBlock& block) {
  constexpr size_t kWords = kZoneBlockSize / 4;
  uint32_t words[kWords];
  // Starting from the block's current words is what leaves the bytes a short block never reaches
  // as they were.
  std::memcpy(words, &block, kZoneBlockSize);
  const size_t n = std::min(bytes.size(), kZoneBlockSize);
  for (size_t i = 0; i < n; ++i) {
    // Byte i fills byte i % 4 of word i / 4 from the low end: byte 5 lands in bits 8 to 15 of word
    // 1.
    const unsigned shift = 8 * unsigned(i % 4);
    uint32_t& word = words[i / 4];
    word = (word & ~(uint32_t(0xff) << shift)) | uint32_t(bytes[i]) << shift;
  }
  std::memcpy(&block, words, kZoneBlockSize);
}

}  // namespace zonefile
