// The byte level of reading a zone data file: where each picture's bytes lie and what the layout
// block says. Decoding the pictures is left to the caller.
#pragma once

#include <cstdint>
#include <span>

#include "zonefile/format.h"

namespace zonefile {

struct ZoneFileParts {
  // The pictures' own bytes, in file order; only the first `pictures` are there.
  std::span<const uint8_t> picture[kZonePictureCount];
  // How many pictures were framed whole: the split stops at the first length below 1 or beyond
  // the end of the data.
  int pictures = 0;
  // The bytes of the layout block that the data holds, at most kZoneBlockSize; none unless all six
  // pictures are there. Bytes after the block are not part of the file.
  std::span<const uint8_t> block;
};

// Splits a whole file into its parts; allocates nothing and never reads past the data.
ZoneFileParts SplitZoneFile(std::span<const uint8_t> file);

// Reads the block's bytes into `block`, word by word in file order. A block cut short leaves the
// words (and the high bytes of the one word) it does not reach as they were.
void ReadZoneBlock(std::span<const uint8_t> bytes, ZoneBlock& block);

}  // namespace zonefile
