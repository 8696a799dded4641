// Three seconds at 120 beats a minute: a xylophone runs down two octaves of
// the C major scale while a whistle slides down an octave under it.

#include "Compositions.h"
#include "audio/player/MidiFileWriter.h"

namespace zembrolle::media {

namespace {

constexpr int Quarter = 480;
constexpr int Length = 6 * Quarter;  // three seconds
constexpr int XylophoneChannel = 0;
constexpr int WhistleChannel = 1;
constexpr int BendRange = 12;  // semitones, so the whistle can fall an octave

}  // namespace

std::vector<std::uint8_t> composeFallingTune() {
  MidiFileWriter midi(Quarter);
  midi.beginTrack();
  midi.tempo(0, 500'000);
  midi.endTrackAt(Length);

  midi.beginTrack();
  midi.programChange(0, XylophoneChannel, 13);
  midi.controlChange(0, XylophoneChannel, 7, 127);
  static constexpr int Scale[] = {91, 89, 88, 86, 84, 83, 81, 79, 77, 76, 74, 72, 71, 69, 67, 65};
  constexpr int Notes = sizeof Scale / sizeof Scale[0];
  constexpr int Step = Length / Notes;
  for (int i = 0; i < Notes; ++i) {
    midi.note(static_cast<std::uint32_t>(i * Step), Step - 20, XylophoneChannel, Scale[i], 127 - i);
  }

  midi.programChange(0, WhistleChannel, 78);
  // Pitch-bend range by registered parameter 0, then the parameter closed.
  midi.controlChange(0, WhistleChannel, 101, 0);
  midi.controlChange(0, WhistleChannel, 100, 0);
  midi.controlChange(0, WhistleChannel, 6, BendRange);
  midi.controlChange(0, WhistleChannel, 38, 0);
  midi.controlChange(0, WhistleChannel, 101, 127);
  midi.controlChange(0, WhistleChannel, 100, 127);
  midi.controlChange(0, WhistleChannel, 7, 90);
  midi.pitchBend(0, WhistleChannel, 8192);
  midi.note(0, Length - 30, WhistleChannel, 84, 100);
  constexpr int Slides = 48;
  for (int i = 1; i <= Slides; ++i) {
    midi.pitchBend(static_cast<std::uint32_t>(i * (Length - 30) / Slides), WhistleChannel, 8192 - i * 8192 / Slides);
  }
  midi.endTrackAt(Length);
  return midi.bytes();
}

}  // namespace zembrolle::media
