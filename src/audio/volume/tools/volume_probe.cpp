// Drives the master volume the way the main window does: start-up first, then
// one knob movement for each line of standard input (a knob position). After
// each step it prints what the module holds, so that a script can compare it
// with what the sound server shows. Plain C++, so it also builds for Windows.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "audio/volume/SystemMixer.h"
#include "audio/volume/Volume.h"

namespace {

void report(const std::string& step, const zembrolle::Volume& volume) {
  std::cout << step << " mixer=" << (volume.MixerAperto() != nullptr)
            << " control=" << volume.HasVolumeControl()
            << " maximum=" << volume.ControlloVolume().lMaximum
            << " value=" << volume.ValoreVolume() << " esito=" << volume.EsitoMixer()
            << std::endl;
}

}  // namespace

int main() {
  zembrolle::Volume volume(zembrolle::makeSystemMixer());
  if (!volume.InizializzaVolume()) std::cout << "message " << zembrolle::kNoMixerMessage << '\n';
  report("init", volume);

  std::string line;
  while (std::getline(std::cin, line)) {
    int position = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), position);
    if (error != std::errc() || end != line.data() + line.size() ||
        position < std::numeric_limits<std::int16_t>::min() ||
        position > std::numeric_limits<std::int16_t>::max()) {
      std::cerr << "not a knob position: \"" << line << "\"\n";
      return 2;
    }
    volume.Knob2_PositionChanged(static_cast<std::int16_t>(position));
    report("knob position=" + std::to_string(position), volume);
  }
  return 0;
}
