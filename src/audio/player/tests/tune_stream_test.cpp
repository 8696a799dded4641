// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A rendered tune streams from its file: its start is there at once and
// again after every restart, what follows comes as it is decoded ahead of
// the reading (a reader that falls behind gives silence and keeps its
// time), the end is followed by silence, and a file cut short or damaged
// is refused when opened or falls silent where it fails, never giving
// noise. The tests feed the stream themselves, step by step.
#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

#include "TestMedia.h"
#include "audio/player/Mixer.h"
#include "audio/player/RenderedTune.h"
#include "audio/player/TuneStream.h"

namespace zembrolle {
namespace {

constexpr int Rate = Mixer::SampleRate;
constexpr std::int64_t Frames = 5 * Rate;  // longer than the start and the buffer ahead together
constexpr std::int64_t HeadFrames = static_cast<std::int64_t>(TuneStream::HeadSeconds * Rate);
const std::string Fingerprint = "f1";

class TuneStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeRenderedTune(path(), test::numberedFrames(Frames), Rate, Fingerprint));
  }
  std::string path() const { return folder.path("tune.flac").toStdString(); }
  std::unique_ptr<TuneStream> open(std::string* whyNot = nullptr) {
    std::string problem;
    auto stream = TuneStream::open(path(), Fingerprint, Rate, Frames - Rate, problem, TuneStream::Feeding::ByCaller);
    if (whyNot) *whyNot = problem;
    return stream;
  }
  // Reads `count` frames from `from`: how many of them were the file's own,
  // in place; -1 at the first frame that is neither its own nor silence.
  static int readChecked(TuneStream& stream, std::int64_t from, int count) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(count) * 2, 1234);
    const int there = stream.read(from, out.data(), count);
    int own = 0;
    for (int i = 0; i < count; ++i) {
      const std::int64_t f = from + i;
      const bool inFile = f < Frames;
      const std::int16_t l = out[2 * static_cast<std::size_t>(i)], r = out[2 * static_cast<std::size_t>(i) + 1];
      if (inFile && l == static_cast<std::int16_t>(f % 30000 + 1) && r == static_cast<std::int16_t>(-(f % 30000 + 1))) {
        ++own;
      } else if (l != 0 || r != 0) {
        return -1;
      }
    }
    EXPECT_EQ(there, own) << "it says how many frames were there";
    return own;
  }

  test::MediaFolder folder;
};

TEST_F(TuneStreamTest, WhatWasJustReadCanBeReadAgain) {
  // An output renders again what it queued when a sound starts meanwhile.
  auto stream = open();
  ASSERT_TRUE(stream);
  constexpr int Step = 441;
  const std::int64_t behind = Rate * 3 / 10;  // more than an output queues
  std::int64_t reader = HeadFrames;
  for (; reader < HeadFrames + Rate; reader += Step) {
    ASSERT_TRUE(stream->fill());
    ASSERT_EQ(readChecked(*stream, reader, Step), Step) << "at " << reader;
  }
  const std::int64_t back = reader - behind;
  stream->expect(back);
  EXPECT_EQ(readChecked(*stream, back, static_cast<int>(behind)), behind) << "all of it, without decoding again";
  EXPECT_EQ(readChecked(*stream, reader, Step), Step) << "and on";
}

TEST_F(TuneStreamTest, TheStartIsThereAtOnceAndTheRestAsItIsDecoded) {
  auto stream = open();
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->frames(), Frames);
  EXPECT_EQ(readChecked(*stream, 0, static_cast<int>(HeadFrames)), HeadFrames) << "nothing decoded but the start";
  EXPECT_EQ(readChecked(*stream, HeadFrames, 1024), 0) << "a starved reader gets silence, in time";
  ASSERT_TRUE(stream->fill());
  // 1024 frames were missed; the reading goes on from where it stands.
  for (std::int64_t from = HeadFrames + 1024; from < Frames; from += 1000) {
    ASSERT_EQ(readChecked(*stream, from, 1000), std::min<std::int64_t>(1000, Frames - from)) << "at " << from;
    if ((from / 1000) % 20 == 0) {
      ASSERT_TRUE(stream->fill());
    }
  }
  EXPECT_EQ(readChecked(*stream, Frames, 1000), 0) << "past the end, silence";
}

TEST_F(TuneStreamTest, ARestartPlaysTheStartAtOnceAndTheRestAfterIt) {
  auto stream = open();
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->fill());
  for (std::int64_t from = 0; from < 3 * Rate; from += 4096) {
    readChecked(*stream, from, 4096);
    stream->fill();
  }
  for (int restart = 0; restart < 3; ++restart) {
    SCOPED_TRACE(restart);
    stream->expect(0);
    ASSERT_EQ(readChecked(*stream, 0, 1024), 1024);
    ASSERT_TRUE(stream->fill());
    for (std::int64_t from = 1024; from < HeadFrames + Rate; from += 1024) {
      ASSERT_EQ(readChecked(*stream, from, 1024), 1024) << "at " << from;
    }
  }
}

TEST_F(TuneStreamTest, AJumpAheadIsFollowedFromTheNextFill) {
  auto stream = open();
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->fill());
  stream->expect(4 * Rate);
  ASSERT_TRUE(stream->fill());
  EXPECT_EQ(readChecked(*stream, 4 * Rate, 2048), 2048);
  stream->expect(Rate / 4);
  EXPECT_EQ(readChecked(*stream, Rate / 4, 1024), 1024) << "within the start";
}

TEST_F(TuneStreamTest, AFileCutShortIsRefusedWhenOpened) {
  QFile file(QString::fromStdString(path()));
  ASSERT_TRUE(file.resize(file.size() * 2 / 3));
  std::string problem;
  EXPECT_FALSE(open(&problem));
  EXPECT_EQ(problem, "cut short or damaged");
}

TEST_F(TuneStreamTest, AFileDamagedInTheMiddleFallsSilentWhereItFailsWithoutNoise) {
  QFile file(QString::fromStdString(path()));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 size = file.size();
  file.seek(size / 2);
  const auto junk = test::randomBytes(static_cast<std::size_t>(size / 10), 7);
  file.write(reinterpret_cast<const char*>(junk.data()), static_cast<qint64>(junk.size()));
  file.close();

  auto stream = open();
  ASSERT_TRUE(stream) << "its start and its end are whole";
  std::int64_t own = 0;
  for (std::int64_t from = 0; from < Frames; from += 1000) {
    stream->fill();
    const int got = readChecked(*stream, from, 1000);
    ASSERT_GE(got, 0) << "noise at " << from;
    own += got;
  }
  EXPECT_LT(own, Frames) << "the damaged part is not played";
  EXPECT_GT(own, Frames / 3) << "what comes before it is";
}

TEST_F(TuneStreamTest, ARenditionOfAnotherMidiFileIsRefused) {
  std::string problem;
  EXPECT_FALSE(TuneStream::open(path(), "f2", Rate, Frames - Rate, problem, TuneStream::Feeding::ByCaller));
  EXPECT_EQ(problem, "rendered from another MIDI file");
}

}  // namespace
}  // namespace zembrolle
