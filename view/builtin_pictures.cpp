// The pictures built into the program: decoded once at start-up into the stores, the level
// buttons' image list and zone 0's pictures; and the zone data files of zones 1 to 5.
#include "view/builtin_pictures.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/resources.h"
#include "view/view.h"

namespace {

using platform::Picture;

// Reads the picture's bytes from the built-in resources and decodes them in place, throwing
// platform::Exception with the picture's name when the resource is absent or will not decode; with
// the default empty language only the shared folder is looked up.
void Load(Picture& picture, const char* name, const std::string& language = "") {
  std::vector<uint8_t> bytes;
  if (!platform::ReadResource(builtin_pictures::PathOf(name, language), &bytes)) {
    throw platform::Exception(std::string("Built-in picture missing: ") + name);
  }
  std::string error;
  // Only a name ending in ".jpg" goes to the JPEG decoder; every other name is decoded as BMP.
  const bool jpeg = std::string_view(name).ends_with(".jpg");
  if (!(jpeg ? picture.LoadJpeg(bytes, &error) : picture.LoadBmp(bytes, &error))) {
    throw platform::Exception(std::string("Built-in picture ") + name + " is damaged: " + error);
  }
}

// Gives a new picture, owned by the returned pointer, filled from p through Assign.
std::unique_ptr<Picture> CopyOf(const Picture& p) {
  auto copy = std::make_unique<Picture>();
  copy->Assign(p);
  return copy;
}

}  // namespace

// The language's own folder is tried only for a non-empty language and only when the picture
// exists there.
std::string builtin_pictures::PathOf(const char* name, const std::string& language) {
  if (!language.empty()) {
    const std::string own = std::string(kPrefix) + language + "/" + name;
    if (platform::ResourceExists(own)) return own;
  }
  return std::string(kPrefix) + name;
}

void LoadBuiltinPictures(TView& view, ZoneDef (&zones)[kZoneCount], const std::string& language) {
  namespace n = builtin_pictures;
  TStoredPictures& p = view.Stored;
  // These pictures carry no words, so they come from the shared folder; from MenuJpgImage on, the
  // language's folder is tried first.
  Load(p.Level10Image, n::kLevel10);
  Load(p.MaskBallImage, n::kMaskBall);
  Load(p.Team1BallImage, n::kTeam1Ball);
  Load(p.Team2BallImage, n::kTeam2Ball);
  Load(p.Team1HoleBallImage, n::kTeam1HoleBall);
  Load(p.Team2HoleBallImage, n::kTeam2HoleBall);
  Load(p.OnBtnImage, n::kOnButton);
  Load(p.OffBtnImage, n::kOffButton);
  Load(p.SelectBtnImage, n::kSelectButton);
  Load(p.FocusImage, n::kFocus);
  Load(p.FocusMaskImage, n::kFocusMask);
  Load(p.MenuJpgImage, n::kMenu, language);
  Load(p.LostImage, n::kLost, language);
  Load(p.WonImage, n::kWon, language);
  Load(p.ZoneImage, n::kZone, language);
  Load(p.DrawImage, n::kDraw, language);
  Load(p.Player1WonImage, n::kPlayer1Won, language);
  Load(p.Player2WonImage, n::kPlayer2Won, language);
  Load(p.HardImage, n::kHard, language);
  Load(p.EasyImage, n::kEasy, language);
  Load(p.TwoPlayersImage, n::kTwoPlayers, language);

  // Clearing first means a repeated load does not pile up entries; the order fixes the indices the
  // level menu draws with: 0 unlocked, 1 locked, 2 highlighted.
  view.MenuBtnImages.Clear();
  view.MenuBtnImages.Add(p.OnBtnImage);
  view.MenuBtnImages.Add(p.OffBtnImage);
  view.MenuBtnImages.Add(p.SelectBtnImage);
  view.FocusImages.Clear();
  view.FocusImages.Add(p.FocusImage, &p.FocusMaskImage);

  // Zone 0 is built in, with its pictures filled from the stores rather than read from a file.
  ZonePictures& z = view.Zones[0];
  z.Background = CopyOf(p.Level10Image);
  z.BallPicture[0] = CopyOf(p.Team1BallImage);
  z.BallPicture[1] = CopyOf(p.Team2BallImage);
  z.InHolePicture[0] = CopyOf(p.Team1HoleBallImage);
  z.InHolePicture[1] = CopyOf(p.Team2HoleBallImage);
  z.BallMask = CopyOf(p.MaskBallImage);
  MakeBuiltinZone(zones[0]);
  NotePictures(zones[0], z);
}

void LoadZoneFiles(TView& view, ZoneDef (&zones)[kZoneCount], const std::string& folder) {
  // Zone 0 is skipped here because LoadBuiltinPictures fills it.
  for (int n = 1; n < kZoneCount; ++n) ReadZoneFile(folder, n, zones[n], view.Zones[n]);
}
