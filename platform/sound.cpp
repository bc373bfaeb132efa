// Wave sounds through SDL_mixer. Every wave plays on the same mixer channel, which is what makes a
// new sound cut off the one still playing. That channel is reserved (the audio device sets it
// aside), so the contact sounds, which take any channel of their group, never land on it. Each sound
// is routed through the mix bus at its loudness.
//
// The wave files are checked here before the mixer sees them: the chunk walk below is bounds-checked
// so that a damaged file is a refused sound. A PCM wave is handed on rebuilt from the checked parts;
// a wave that holds MPEG layer 3 (which the mixer's wave reader refuses) is handed on as the raw MP3
// frames of its data chunk, which the mixer decodes.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "platform/mix_bus.h"
#include "platform/resources.h"

namespace platform {

namespace {

constexpr int kWaveChannel = kReservedChannels - 1;

constexpr uint16_t kFormatPcm = 0x0001;
constexpr uint16_t kFormatMpegLayer3 = 0x0055;
constexpr uint32_t kPcmFormatSize = 16;      // the fmt chunk's fields up to the bits per sample
constexpr uint32_t kMaxFrequency = 192000;   // anything higher is a damaged header
constexpr size_t kMaxWaveBytes = 64u << 20;  // far above any of the game's sounds

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
bool IdIs(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> 8 * i));
}
void PutLe16(std::vector<uint8_t>& out, uint16_t v) { PutLe(out, v, 2); }
void PutLe32(std::vector<uint8_t>& out, uint32_t v) { PutLe(out, v, 4); }
void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

struct WaveParts {
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t bits = 0;
  uint16_t block_align = 0;
  std::span<const uint8_t> data;
};

// The format and the sound data of a wave file, when its structure holds together: every chunk lies
// inside the file, the format chunk comes before the data, and the data is not empty.
std::optional<WaveParts> ParseWave(std::span<const uint8_t> file) {
  if (file.size() < 12 || file.size() > kMaxWaveBytes || !IdIs(&file[0], "RIFF") || !IdIs(&file[8], "WAVE")) {
    return std::nullopt;
  }
  const size_t riff_size = Le32(&file[4]);
  if (riff_size < 4 || riff_size > file.size() - 8) return std::nullopt;
  const size_t end = 8 + riff_size;

  WaveParts wave;
  bool have_format = false;
  size_t pos = 12;
  while (end - pos >= 8) {
    const uint8_t* header = &file[pos];
    const size_t body = pos + 8;
    const size_t size = Le32(header + 4);
    if (size > end - body) return std::nullopt;
    if (IdIs(header, "fmt ")) {
      if (size < kPcmFormatSize) return std::nullopt;
      const uint8_t* f = &file[body];
      wave.format = Le16(f);
      wave.channels = Le16(f + 2);
      wave.frequency = Le32(f + 4);
      wave.block_align = Le16(f + 12);
      wave.bits = Le16(f + 14);
      have_format = true;
    } else if (IdIs(header, "data")) {
      if (!have_format || size == 0) return std::nullopt;
      wave.data = file.subspan(body, size);
      return wave;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
    if (pos > end) break;
  }
  return std::nullopt;
}

bool SoundFormatIsPlayable(const WaveParts& w) {
  if (w.channels < 1 || w.channels > 2 || w.frequency < 1 || w.frequency > kMaxFrequency) return false;
  if (w.format == kFormatMpegLayer3) return true;
  if (w.format != kFormatPcm || (w.bits != 8 && w.bits != 16)) return false;
  return w.block_align == w.channels * w.bits / 8 && w.data.size() >= w.block_align;
}

// A plain PCM wave file of the checked parts, whole sample frames only.
std::vector<uint8_t> RebuildPcmWave(const WaveParts& w) {
  const uint32_t data_size = uint32_t(w.data.size() - w.data.size() % w.block_align);
  std::vector<uint8_t> out;
  out.reserve(44 + data_size);
  PutId(out, "RIFF");
  PutLe32(out, 36 + data_size);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutLe32(out, kPcmFormatSize);
  PutLe16(out, kFormatPcm);
  PutLe16(out, w.channels);
  PutLe32(out, w.frequency);
  PutLe32(out, w.frequency * w.block_align);
  PutLe16(out, w.block_align);
  PutLe16(out, w.bits);
  PutId(out, "data");
  PutLe32(out, data_size);
  out.insert(out.end(), w.data.begin(), w.data.begin() + data_size);
  return out;
}

Mix_Chunk* Decode(std::span<const uint8_t> file) {
  const std::optional<WaveParts> wave = ParseWave(file);
  if (!wave || !SoundFormatIsPlayable(*wave)) return nullptr;
  Mix_Chunk* chunk = nullptr;
  if (wave->format == kFormatMpegLayer3) {
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data.data(), int(wave->data.size())), 1);
  } else {
    const std::vector<uint8_t> pcm = RebuildPcmWave(*wave);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(pcm.data(), int(pcm.size())), 1);
  }
  if (chunk && chunk->alen == 0) {
    Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  return chunk;
}

std::vector<uint8_t> BuiltInWave(const std::string& name) {
  std::vector<uint8_t> bytes;
  ReadResource(":/sounds/" + name, &bytes);
  return bytes;
}

}  // namespace

struct SoundPlayer::Chunk {
  explicit Chunk(Mix_Chunk* c) : chunk(c) {}
  ~Chunk() { Mix_FreeChunk(chunk); }  // stops it first if it is still playing
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
  Mix_Chunk* chunk;
};

SoundPlayer::SoundPlayer() : SoundPlayer(BuiltInWave) {}

SoundPlayer::SoundPlayer(WaveSource source) : source_(std::move(source)) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::Open() { return device_.Open(); }

SoundPlayer::Chunk* SoundPlayer::Load(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second.get();
  const std::vector<uint8_t> file = source_ ? source_(name) : std::vector<uint8_t>{};
  std::unique_ptr<Chunk> chunk;
  if (Mix_Chunk* decoded = Decode(file)) chunk = std::make_unique<Chunk>(decoded);
  return chunks_.emplace(name, std::move(chunk)).first->second.get();
}

void SoundPlayer::PlayContact(const char* name, float loudness, int voices) {
  if (name == nullptr || !device_.IsOpen()) return;
  Chunk* chunk = nullptr;
  try {
    chunk = Load(name);
  } catch (...) {
    return;
  }
  if (chunk == nullptr) return;
  int sounding = 0;
  for (int c = kReservedChannels; c < kReservedChannels + kContactChannels; ++c)
    sounding += Mix_Playing(c) ? 1 : 0;
  if (voices > 0 && sounding >= voices) return;
  int channel = Mix_GroupAvailable(kContactGroup);
  if (channel == -1) channel = Mix_GroupOldest(kContactGroup);
  if (channel == -1) return;
  PlayRouted(channel, chunk->chunk, loudness);
}

bool SoundPlayer::Play(const char* name, float loudness) {
  if (name == nullptr || !device_.Open()) return false;
  try {
    Chunk* chunk = Load(name);
    if (chunk == nullptr || !PlayRouted(kWaveChannel, chunk->chunk, loudness)) return false;
  } catch (...) {
    return false;  // a source that throws has no wave this time; nothing is kept
  }
  return true;
}

}  // namespace platform
