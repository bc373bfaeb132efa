/*
 * Picks the first candidate folder that holds the marker file, or raises an error listing every
 * folder tried; PathIn builds the paths both use.
 */
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <filesystem>

#include "platform/error.h"
#include "platform/translate.h"

namespace platform {

std::vector<std::string> DataFolderCandidates() {
  std::vector<std::string> folders;
  std::error_code error;
  // The error_code form does not throw, so an unreadable current folder is simply left out.
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (!error) folders.push_back(current.string());
  if (QCoreApplication::instance()) folders.push_back(QCoreApplication::applicationDirPath().toStdString());
  folders.push_back(TARNWICK_DATA_DIR);
  return folders;
}

std::string FindDataFolder(const std::vector<std::string>& candidates, const std::string& marker) {
  for (const std::string& folder : candidates) {
    std::error_code error;
    // A check that fails, for instance on an unreadable folder, counts as no marker there.
    if (std::filesystem::is_regular_file(PathIn(folder, marker), error)) return folder;
  }
  // Quoted, so that a full stop added to the message's end is not taken for a folder name's last letter.
  std::string message = FillIn(
      Translate("DataFolder", TR_TEXT("DataFolder", "Cannot open file %1.\nFolders tried, in this order:")),
      {marker});
  for (const std::string& folder : candidates) message += "\n\"" + folder + "\"";
  throw Exception(message);
}

std::string PathIn(const std::string& folder, const std::string& name) {
  // By std::filesystem's rule, an absolute name replaces the folder.
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace platform
