// The pictures and files of one zone: its table, ball sprites, in-hole pictures and mask, and for
// zones 1 to 5 the zone data file that carries them.
#pragma once

#include <string>

#include "encode.h"
#include "raster.h"
#include "zone_designs.h"
#include "zonefile/format.h"
#include "zonefile/writer.h"

namespace gen {

struct ZonePictures {
  Canvas bare_table;  // no holes and no bumpers
  Canvas table;
  Canvas ball[2];
  Canvas in_hole[2];
  Bytes table_jpeg;
  Bytes ball_bmp[2];
  Bytes in_hole_bmp[2];
  Bytes mask_bmp;
};

ZonePictures MakeZonePictures(const Zone& zone);

zonefile::ZoneFileContent ZoneContent(const Zone& zone, const ZonePictures& pictures);

// The name the game opens: "sclzone" + number + " code".
using zonefile::ZoneFileName;

// Reads a written zone file back and checks every picture and the layout block against the zone.
void VerifyZoneFile(const Bytes& file, const Zone& zone);

}  // namespace gen
