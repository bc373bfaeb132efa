// gen_sounds SOUNDS_DIR RUN_DIR
// Synthesises the six wave sounds and the contact sounds into SOUNDS_DIR and composes the menu music
// "sndMenu.mid" into RUN_DIR. Nothing is random or timed: the files are the same, byte for byte, on every
// run.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "ball_sounds.h"
#include "contact_waves.h"
#include "menu_music.h"
#include "mp3.h"
#include "phrases.h"
#include "wave_file.h"

namespace {

using namespace snd;
using gen::WriteFile;

// The sounds the game plays, in the rate and exact file size it ships them in.
struct PcmSound {
  const char* name;
  int rate;
  int file_bytes;
  Signal (*make)(int rate, int count);
};

constexpr PcmSound kPcmSounds[] = {
    {"SND_STRIKE", 22050, 760, BallStrike},    {"SND_INHOLE1", 11025, 6648, CaptureDrop},
    {"SND_INHOLE2", 22050, 4858, OwnBallDrop}, {"SND_WON", 22050, 77958, WonFanfare},
    {"SND_LOST", 11025, 16000, LostPhrase},
};

// The draw phrase is compressed: MPEG layer 3 at 16 kbit/s, 11025 Hz.
constexpr char kDrawName[] = "SND_DRAW";
constexpr int kDrawRate = 11025;
constexpr int kDrawKilobits = 16;
constexpr int kDrawFileBytes = 4230;
// Sound fed to the encoder: with LAME's delay and padding, the frames of this much just fit the file.
constexpr double kDrawSeconds = 1.9;

// The contact sounds: 16-bit at the mixer's own rate, so that soft ones keep their detail and
// nothing is resampled as they play.
constexpr int kContactRate = 44100;
struct ContactSound {
  const char* name;
  Signal (*make)(int rate);
};
constexpr ContactSound kContactSounds[] = {
    {"SND_CUSHION", CushionThud}, {"SND_BRASS", BrassStud},           {"SND_GRANITE", GranitePillar},
    {"SND_SNOW", SnowBoulder},    {"SND_SANDSTONE", SandstonePillar}, {"SND_OBSIDIAN", ObsidianDome},
    {"SND_RIM", RimKnock},
};

void WriteContactSounds(const std::string& sounds_dir) {
  for (int v = 0; v < kBallClickVariants; ++v) {
    WriteFile(sounds_dir + "/SND_CLICK" + std::to_string(v + 1) + ".wav",
              Pcm16Wave(BallClick(kContactRate, v)));
  }
  for (const ContactSound& c : kContactSounds) {
    WriteFile(sounds_dir + "/" + c.name + ".wav", Pcm16Wave(c.make(kContactRate)));
  }
}

void Run(const std::string& sounds_dir, const std::string& run_dir) {
  uint32_t seed = 1;
  for (const PcmSound& p : kPcmSounds) {
    const Signal s = p.make(p.rate, p.file_bytes - kPcmHeaderBytes);
    const Bytes file = PcmWave(s, seed++);
    if (int(file.size()) != p.file_bytes) throw std::runtime_error(std::string(p.name) + " misses its size");
    WriteFile(sounds_dir + "/" + p.name + ".wav", file);
  }

  const Signal draw = DrawPhrase(kDrawRate, int(kDrawSeconds * kDrawRate));
  WriteFile(sounds_dir + "/" + kDrawName + ".wav", Mp3Wave(EncodeMp3(draw, kDrawKilobits), kDrawFileBytes));

  WriteContactSounds(sounds_dir);
  WriteFile(run_dir + "/sndMenu.mid", MenuMusic());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_sounds SOUNDS_DIR RUN_DIR\n");
    return 2;
  }
  try {
    Run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
