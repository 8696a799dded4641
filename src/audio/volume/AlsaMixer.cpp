// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/AlsaMixer.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "audio/volume/LoudnessScale.h"

namespace zembrolle {

namespace {

constexpr const char* Device = "default";
constexpr const char* MasterName = "Master";

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports every failed attempt on stderr; the game has its own message
// for a missing mixer and says nothing else. The previous handler comes back
// afterwards, for whoever else in the program uses ALSA.
class QuietAlsaErrors {
 public:
  QuietAlsaErrors() : previous_(snd_lib_error) { snd_lib_error_set_handler(&ignoreAlsaError); }
  ~QuietAlsaErrors() { snd_lib_error_set_handler(previous_); }
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

 private:
  snd_lib_error_handler_t previous_;
};

// The span of an element's playback range, when it is one the knob can use.
bool usableSpan(snd_mixer_elem_t* element, std::int32_t& span) {
  if (!snd_mixer_selem_is_active(element) || !snd_mixer_selem_has_playback_volume(element)) {
    return false;
  }
  long minimum = 0;
  long maximum = 0;
  if (snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum) < 0) return false;
  if (maximum <= minimum) return false;
  const long long width = static_cast<long long>(maximum) - minimum;
  if (width > std::numeric_limits<std::int32_t>::max()) return false;
  span = static_cast<std::int32_t>(width);
  return true;
}

class AlsaMixer final : public MixerBackend {
 public:
  AlsaMixer() = default;
  ~AlsaMixer() override { close(); }
  AlsaMixer(const AlsaMixer&) = delete;
  AlsaMixer& operator=(const AlsaMixer&) = delete;

  std::int32_t open() override {
    QuietAlsaErrors quiet;
    close();
    snd_mixer_t* mixer = nullptr;
    int result = snd_mixer_open(&mixer, 0);
    if (result < 0) return result;
    if ((result = snd_mixer_attach(mixer, Device)) < 0 ||
        (result = snd_mixer_selem_register(mixer, nullptr, nullptr)) < 0 ||
        (result = snd_mixer_load(mixer)) < 0) {
      snd_mixer_close(mixer);
      return result;
    }
    mixer_ = mixer;
    return 0;
  }

  // The master playback volume ("Master"); a mixer without one, such as a
  // bare sound card, gets its first playback volume ("PCM", "Speaker", ...).
  bool findControl(VolumeControl& control) override {
    if (mixer_ == nullptr) return false;
    QuietAlsaErrors quiet;
    snd_mixer_elem_t* chosen = find({MasterName, 0});
    std::int32_t span = 0;
    if (chosen == nullptr || !usableSpan(chosen, span)) {
      chosen = nullptr;
      for (snd_mixer_elem_t* e = snd_mixer_first_elem(mixer_); e; e = snd_mixer_elem_next(e)) {
        if (usableSpan(e, span)) {
          chosen = e;
          break;
        }
      }
    }
    if (chosen == nullptr) return false;
    control.dwControlID = static_cast<std::uint32_t>(controls_.size());
    control.lMaximum = span;
    controls_.push_back({snd_mixer_selem_get_name(chosen), snd_mixer_selem_get_index(chosen)});
    return true;
  }

  std::int32_t setValue(const VolumeControl& control, std::int32_t value) override {
    if (mixer_ == nullptr) return -EBADF;
    if (control.dwControlID >= controls_.size()) return -ENOENT;
    QuietAlsaErrors quiet;
    // ALSA's simple mixer remembers the last value it wrote and skips writing
    // the same one again, even when another program has turned the volume
    // since. Reloading the elements reads what the mixer holds now, so the
    // knob's value always reaches it.
    snd_mixer_free(mixer_);
    const int loaded = snd_mixer_load(mixer_);
    if (loaded < 0) return loaded;
    snd_mixer_elem_t* element = find(controls_[control.dwControlID]);
    if (element == nullptr) return -ENOENT;
    long minimum = 0;
    long maximum = 0;
    const int ranged = snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum);
    if (ranged < 0) return ranged;
    if (value < 0 || value > control.lMaximum) return -ERANGE;
    // The value is a magnitude, value / lMaximum of the full one: what the
    // listener hears must be that much quieter, whatever scale the control's
    // steps are on.
    long lowestDb = 0;
    long highestDb = 0;
    if (snd_mixer_selem_get_playback_dB_range(element, &lowestDb, &highestDb) == 0 &&
        highestDb > lowestDb) {
      const std::optional<long> level =
          loudness::decibelSetting(value, control.lMaximum, lowestDb, highestDb);
      if (!level) return snd_mixer_selem_set_playback_volume_all(element, minimum);
      return snd_mixer_selem_set_playback_dB_all(element, *level, 0);
    }
    // No dB range: the control is the sound server's own volume (PulseAudio
    // and PipeWire show none through ALSA), whose loudness is cubic in it.
    return snd_mixer_selem_set_playback_volume_all(
        element, loudness::cubicSetting(value, control.lMaximum, minimum, maximum));
  }

 private:
  struct ElementName {
    std::string name;
    unsigned index;
  };

  snd_mixer_elem_t* find(const ElementName& wanted) const {
    snd_mixer_selem_id_t* id = nullptr;
    if (snd_mixer_selem_id_malloc(&id) < 0) return nullptr;
    snd_mixer_selem_id_set_name(id, wanted.name.c_str());
    snd_mixer_selem_id_set_index(id, wanted.index);
    snd_mixer_elem_t* element = snd_mixer_find_selem(mixer_, id);
    snd_mixer_selem_id_free(id);
    return element;
  }

  void close() {
    if (mixer_ != nullptr) snd_mixer_close(mixer_);
    mixer_ = nullptr;
    controls_.clear();
  }

  snd_mixer_t* mixer_ = nullptr;
  std::vector<ElementName> controls_;  // indexed by dwControlID
};

}  // namespace

std::unique_ptr<MixerBackend> makeAlsaMixer() { return std::make_unique<AlsaMixer>(); }

}  // namespace zembrolle
