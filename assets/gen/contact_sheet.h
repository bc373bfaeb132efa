// One PNG that shows every generated picture at its size, labelled, for a quick review.
#pragma once

#include <QImage>
#include <array>
#include <map>
#include <string>

#include "encode.h"
#include "zone_designs.h"
#include "zone_files.h"

namespace gen {

// `pictures` maps the built-in pictures' file names to their bytes.
QImage ContactSheet(const std::map<std::string, Bytes>& pictures,
                    const std::array<ZonePictures, kZoneCount>& zones);

}  // namespace gen
