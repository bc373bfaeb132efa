// Music through SDL_mixer's music stream. The mixer cannot rewind a MIDI piece and does nothing when
// asked to resume one that has ended, and it reports a MIDI piece as playing for a while after its
// last note; so the end is taken from the mixer's "music finished" call, and "from the start"
// always means starting the piece anew.
#include "platform/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {

namespace {

// Each start of a piece gets a number; the mixer's finished call, made on the audio thread, records
// the number of the start that finished. A start is over when it finished or another has begun.
std::atomic<unsigned> last_start{0};
std::atomic<unsigned> last_finish{0};

void OnMusicFinished() { last_finish.store(last_start.load()); }

// The synthesizer accepts any bytes as a MIDI file and then plays nothing: check the file's chunks
// first (a header, then tracks that lie inside the file).
bool IsStandardMidiFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto big32 = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
  };
  constexpr size_t kHeaderSize = 6;  // format, track count, time division
  if (bytes.size() < 8 + kHeaderSize || std::memcmp(bytes.data(), "MThd", 4) != 0 || big32(4) < kHeaderSize) {
    return false;
  }
  bool have_track = false;
  for (size_t pos = 8 + size_t(big32(4)); pos + 8 <= bytes.size();) {
    const size_t size = big32(pos + 4);
    if (size > bytes.size() - pos - 8) return false;
    have_track |= std::memcmp(&bytes[pos], "MTrk", 4) == 0;
    pos += 8 + size;
  }
  return have_track;
}

bool StartIsOver(unsigned start) {
  return start == 0 || last_start.load() != start || last_finish.load() == start;
}

}  // namespace

struct MusicPlayer::Impl {
  Impl(Mix_Music* m, std::string p) : music(m), path(std::move(p)) {}
  ~Impl() { Mix_FreeMusic(music); }  // stops it first if it is the piece playing
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Mix_Music* music;
  std::string path;
  unsigned start = 0;  // this piece's latest start, 0 before the first
};

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() = default;

bool MusicPlayer::Open(const std::string& path) {
  impl_.reset();
  if (!device_.Open()) return false;
  Mix_HookMusicFinished(OnMusicFinished);
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music != nullptr && Mix_GetMusicType(music) == MUS_MID && !IsStandardMidiFile(path)) {
    Mix_FreeMusic(music);
    music = nullptr;
  }
  if (music == nullptr) {
    device_.Close();
    return false;
  }
  impl_ = std::make_unique<Impl>(music, path);
  return true;
}

bool MusicPlayer::IsOpen() const { return impl_ != nullptr; }

bool MusicPlayer::Play() {
  if (!impl_) return false;
  const bool interrupted = !StartIsOver(impl_->start);
  // Whatever plays is halted first, so its finished call comes now; from here on a finished call
  // can only be this start's.
  Mix_HaltMusic();
  if (interrupted) {
    // The synthesizer of a MIDI piece stopped while it was playing or paused carries on with the
    // old notes for a moment when started again; a piece loaded anew starts cleanly.
    Mix_FreeMusic(impl_->music);
    impl_->music = Mix_LoadMUS(impl_->path.c_str());
    if (impl_->music == nullptr) {
      impl_.reset();
      device_.Close();
      return false;
    }
  }
  impl_->start = last_start.load() + 1;
  last_start.store(impl_->start);
  if (Mix_PlayMusic(impl_->music, 0) == 0) return true;
  last_finish.store(impl_->start);
  return false;
}

void MusicPlayer::Pause() {
  if (impl_ && !StartIsOver(impl_->start)) Mix_PauseMusic();
}

bool MusicPlayer::Resume() {
  if (!impl_) return false;
  if (StartIsOver(impl_->start)) return Play();
  Mix_ResumeMusic();
  return true;
}

}  // namespace platform
