// The data folder: which folder the game takes its zone files, music and manual from.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/error.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "sclzone1 code";

// Three candidate folders in a temporary folder of their own, as start-up tries them: the current
// folder, the executable's folder and the installed data folder.
class Candidates {
 public:
  Candidates() {
    for (const char* name : {"current", "exe", "share"}) fs::create_directory(Folder(name));
  }
  std::string Folder(const std::string& name) const {
    return (fs::path(root_.path().toStdString()) / name).string();
  }
  std::vector<std::string> InOrder() const { return {Folder("current"), Folder("exe"), Folder("share")}; }
  void PutFile(const std::string& folder) const {
    std::ofstream(fs::path(Folder(folder)) / kMarker) << "zone";
  }
  void PutFolder(const std::string& folder) const {
    fs::create_directory(fs::path(Folder(folder)) / kMarker);
  }

 private:
  QTemporaryDir root_;
};

TEST(DataFolder, the_first_folder_holding_the_file_is_taken) {
  struct Case {
    std::vector<const char*> files;    // folders holding the file
    std::vector<const char*> folders;  // folders holding a folder of that name
    const char* found;
  };
  const Case cases[] = {
      {{"current", "exe", "share"}, {}, "current"},
      {{"exe", "share"}, {}, "exe"},
      {{"current", "share"}, {}, "current"},
      {{"share"}, {}, "share"},
      {{"exe"}, {"current"}, "exe"},
      {{"share"}, {"current", "exe"}, "share"},
  };
  for (const Case& c : cases) {
    const Candidates folders;
    for (const char* f : c.files) folders.PutFile(f);
    for (const char* f : c.folders) folders.PutFolder(f);
    EXPECT_EQ(platform::FindDataFolder(folders.InOrder(), kMarker), folders.Folder(c.found))
        << "expected " << c.found;
  }
}

TEST(DataFolder, none_holding_the_file_names_every_folder_tried_in_order) {
  const Candidates folders;
  folders.PutFolder("exe");  // a folder bearing the file's name counts as missing
  try {
    platform::FindDataFolder(folders.InOrder(), kMarker);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file sclzone1 code.\nFolders tried, in this order:\n\"" +
                                         folders.Folder("current") + "\"\n\"" + folders.Folder("exe") +
                                         "\"\n\"" + folders.Folder("share") + "\"");
  }
}

TEST(DataFolder, a_path_in_a_folder_joins_them_with_one_separator) {
  EXPECT_EQ(platform::PathIn("/opt/game", "manual.html"), "/opt/game/manual.html");
  EXPECT_EQ(platform::PathIn("/opt/game/", "sclzone1 code"), "/opt/game/sclzone1 code");
}

TEST(DataFolderCandidates, current_folder_then_the_executables_then_the_installed_one) {
  const std::vector<std::string> folders = platform::DataFolderCandidates();
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(fs::path(folders[0]), fs::current_path());
  EXPECT_EQ(fs::path(folders[1]), fs::path(QCoreApplication::applicationDirPath().toStdString()));
  EXPECT_TRUE(folders[2].ends_with("/share/tarnwick")) << folders[2];
}

}  // namespace
