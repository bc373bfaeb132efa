// The game's data folder: the one folder its zone data files, menu music and manual come from.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The folders the data may lie in, in the order they are tried: the current folder, the
// executable's folder, then the folder the game is installed to (<prefix>/share/tarnwick).
std::vector<std::string> DataFolderCandidates();

// The first of `candidates` that holds `marker` as a regular file (a folder of that name does not
// count). When none does, raises "Cannot open file <marker>." followed by the folders tried, one a
// line, in the order they were tried.
std::string FindDataFolder(const std::vector<std::string>& candidates, const std::string& marker);

// The path of file `name` inside `folder`.
std::string PathIn(const std::string& folder, const std::string& name);

}  // namespace platform
