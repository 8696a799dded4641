// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/PulseOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "audio/player/Mixer.h"
#include "shared/Trace.h"

namespace zembrolle {

namespace {

constexpr int Channels = 2;
constexpr std::size_t FrameBytes = Channels * sizeof(std::int16_t);
// A server that does not answer costs the program no more than this.
constexpr pa_usec_t ConnectPatience = 2 * PA_USEC_PER_SEC;

// A queue of `millis`, everything else as the server likes it.
pa_buffer_attr queueOf(int millis) {
  pa_buffer_attr attr{};
  attr.maxlength = attr.prebuf = attr.minreq = attr.fragsize = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(static_cast<std::int64_t>(millis) * Mixer::SampleRate / 1000 * FrameBytes);
  return attr;
}

}  // namespace

struct PulseOutput::Connection {
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
  pa_time_event* patience = nullptr;
  pa_time_event* endTimer = nullptr;
  bool timedOut = false;
  bool shortQueue = false;  // shortened for the synthesizer

  Mixer* mixer = nullptr;
  std::int64_t base = 0;     // the mixer's frame at the stream's first
  std::int64_t written = 0;  // frames written: the stream's write index
  std::int64_t releasedTo = 0;  // the mixer's ends up to this frame were reported
  bool pipeWire = false;
  bool serverKnown = false;
  // One before each stretch still queued, oldest first.
  std::deque<Mixer::Checkpoint> marks;
  std::vector<float> mix;
  std::vector<std::int16_t> samples;

  // Both under the loop's lock, once the context is ready.
  void learnServerKind();
  bool connectStream();

  ~Connection() {
    if (loop) pa_threaded_mainloop_stop(loop);
    if (endTimer) pa_threaded_mainloop_get_api(loop)->time_free(endTimer);
    if (stream) {
      pa_stream_set_write_callback(stream, nullptr, nullptr);
      pa_stream_set_state_callback(stream, nullptr, nullptr);
      pa_stream_disconnect(stream);
      pa_stream_unref(stream);
    }
    if (context) {
      pa_context_set_state_callback(context, nullptr, nullptr);
      pa_context_disconnect(context);
      pa_context_unref(context);
    }
    if (loop) pa_threaded_mainloop_free(loop);
  }

  bool ready() const {
    return stream && pa_stream_get_state(stream) == PA_STREAM_READY &&
           pa_context_get_state(context) == PA_CONTEXT_READY;
  }

  // The stream's frame being heard now, from the server's latest timing
  // (interpolated); -1 while it has none.
  std::int64_t heardFrame() const {
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &latency, &negative) != 0) return -1;
    const auto frames = static_cast<std::int64_t>(latency * Mixer::SampleRate / PA_USEC_PER_SEC);
    return negative ? written + frames : written - frames;
  }

  // Renders `frames` (whole stretches), each after a mark.
  const std::int16_t* render(std::int64_t frames) {
    mix.resize(static_cast<std::size_t>(frames) * Channels);
    samples.resize(mix.size());
    for (std::int64_t done = 0; done < frames; done += StretchFrames) {
      marks.push_back(mixer->checkpoint());
      mixer->render(mix.data() + done * Channels, StretchFrames);
    }
    // The server's own format: it converts nothing.
    for (std::size_t i = 0; i < mix.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(std::lrint(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
    }
    return samples.data();
  }

  void fill() {
    const std::size_t room = pa_stream_writable_size(stream);
    if (room == static_cast<std::size_t>(-1)) return;
    // Whole stretches, rounded up: a stream waits for its first fill to
    // be complete before it plays.
    const auto frames = (static_cast<std::int64_t>(room / FrameBytes) + StretchFrames - 1) / StretchFrames * StretchFrames;
    if (frames > 0) {
      const std::int16_t* data = render(frames);
      pa_stream_write(stream, data, static_cast<std::size_t>(frames) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
      written += frames;
    }
    forgetHeard();
  }

  // Marks of stretches already heard go; the ends about to be heard are
  // reported, by as much ahead as a change takes to be heard, so that a
  // tune started again at its end starts again without a gap.
  void forgetHeard() {
    const std::int64_t lead = pipeWire ? 0 : MarginFrames + StretchFrames;
    const std::int64_t heard = heardFrame();
    if (heard < 0) return;
    while (marks.size() > 1 && marks[1].frame - base <= heard) marks.pop_front();
    releasedTo = std::max(releasedTo, base + heard + lead);
    mixer->releaseEnds(releasedTo);
    // The next end is reported on time, not at the next request for sound.
    const std::int64_t next = mixer->nextHeldEnd();
    if (next < 0) return;
    const std::int64_t wait = std::max<std::int64_t>(next - (base + heard + lead), 0);
    const pa_usec_t when = pa_rtclock_now() + static_cast<pa_usec_t>(wait) * PA_USEC_PER_SEC / Mixer::SampleRate;
    if (endTimer) {
      pa_context_rttime_restart(context, endTimer, when);
    } else {
      endTimer = pa_context_rttime_new(
          context, when, [](pa_mainloop_api*, pa_time_event*, const timeval*, void* conn) {
            static_cast<Connection*>(conn)->forgetHeard();
          }, this);
    }
  }

  void rewrite() {
    if (pipeWire) return;
    const std::int64_t heard = heardFrame();
    if (heard < 0) return;
    // Not before an end already reported, which would come again.
    const std::int64_t earliest = std::max(base + heard + MarginFrames, releasedTo);
    auto from = std::find_if(marks.begin(), marks.end(),
                             [&](const Mixer::Checkpoint& mark) { return mark.frame >= earliest; });
    if (from == marks.end()) return;  // the change is in the next stretch anyway
    const Mixer::Checkpoint mark = *from;
    if (!mixer->rewindTo(mark)) {
      shortenQueue();
      return;
    }
    marks.erase(from, marks.end());
    const std::int64_t frames = base + written - mark.frame;
    const std::int16_t* data = render(frames);
    const auto bytes = static_cast<std::int64_t>(frames) * static_cast<std::int64_t>(FrameBytes);
    pa_stream_write(stream, data, static_cast<std::size_t>(bytes), nullptr, -bytes, PA_SEEK_RELATIVE);
  }

  void shortenQueue() {
    if (std::exchange(shortQueue, true)) return;
    ZB_TRACE("sound queue shortened for the synthesizer");
    const pa_buffer_attr attr = queueOf(ShortQueueMillis);
    if (pa_operation* op = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr)) pa_operation_unref(op);
  }

  // Waits (the loop locked) until `done` or the patience runs out.
  template <typename Done>
  bool waitFor(Done done) {
    while (!done()) {
      if (timedOut) return false;
      pa_threaded_mainloop_wait(loop);
    }
    return true;
  }
};

namespace {

void signalLoop(void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

}  // namespace

PulseOutput::PulseOutput() = default;

PulseOutput::~PulseOutput() { close(); }

void PulseOutput::Connection::learnServerKind() {
  // PipeWire's server takes its sound from the queue in its graph's steps,
  // ahead of what is heard by as much as its graph is set to: what is
  // queued there is never written over, and the queue is short.
  pa_operation* op = pa_context_get_server_info(
      context,
      [](pa_context*, const pa_server_info* info, void* data) {
        auto* conn = static_cast<Connection*>(data);
        conn->pipeWire = info && info->server_name && std::strstr(info->server_name, "PipeWire");
        conn->serverKnown = true;
        signalLoop(conn->loop);
      },
      this);
  if (!op) return;
  waitFor([&] { return serverKnown || pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
  pa_operation_unref(op);
}

bool PulseOutput::Connection::connectStream() {
  const pa_sample_spec spec{PA_SAMPLE_S16NE, Mixer::SampleRate, Channels};
  stream = pa_stream_new(context, "Zembrolle", &spec, nullptr);
  if (!stream) return false;
  pa_stream_set_state_callback(
      stream, [](pa_stream*, void* mainLoop) { signalLoop(mainLoop); }, loop);
  pa_stream_set_write_callback(
      stream, [](pa_stream*, std::size_t, void* conn) { static_cast<Connection*>(conn)->fill(); }, this);
  const pa_buffer_attr attr = queueOf(pipeWire ? ShortQueueMillis : QueueMillis);
  mixer->holdEnds(true);
  base = releasedTo = mixer->renderedFrames();
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                     PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_NOT_MONOTONIC);
  return pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) == 0 &&
         waitFor([&] {
           const auto state = pa_stream_get_state(stream);
           return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
         }) &&
         pa_stream_get_state(stream) == PA_STREAM_READY;
}

bool PulseOutput::open(Mixer& mixer) {
  if (isOpen()) return true;
  close();
  auto c = std::make_unique<Connection>();
  c->mixer = &mixer;
  c->loop = pa_threaded_mainloop_new();
  if (!c->loop) return false;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(c->loop);
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Zembrolle");
  pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "zembrolle");
  pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
  c->context = pa_context_new_with_proplist(api, "Zembrolle", props);
  pa_proplist_free(props);
  if (!c->context) return false;
  pa_context_set_state_callback(
      c->context, [](pa_context*, void* loop) { signalLoop(loop); }, c->loop);
  // No server is started for the game: without one, SDL's output is used.
  if (pa_context_connect(c->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
  if (pa_threaded_mainloop_start(c->loop) < 0) return false;

  pa_threaded_mainloop_lock(c->loop);
  c->patience = pa_context_rttime_new(
      c->context, pa_rtclock_now() + ConnectPatience,
      [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
        auto* conn = static_cast<Connection*>(data);
        conn->timedOut = true;
        signalLoop(conn->loop);
      },
      c.get());
  bool ok = c->waitFor([&] {
    const auto state = pa_context_get_state(c->context);
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
  }) && pa_context_get_state(c->context) == PA_CONTEXT_READY;
  if (ok) {
    c->learnServerKind();
    ok = c->connectStream();
  }
  if (c->patience) api->time_free(std::exchange(c->patience, nullptr));
  if (ok) {
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(c->stream);
    ZB_TRACE("sound output: PulseAudio, " << (granted ? granted->tlength / FrameBytes : 0) << " frames queued, "
                                          << (granted ? granted->prebuf / FrameBytes : 0) << " before it plays, "
                                          << (c->pipeWire ? "PipeWire, never written over" : "written over"));
  }
  pa_threaded_mainloop_unlock(c->loop);
  if (!ok) {
    mixer.holdEnds(false);
    return false;
  }
  connection_ = std::move(c);
  return true;
}

void PulseOutput::close() {
  if (!connection_) return;
  Mixer* mixer = connection_->mixer;
  connection_.reset();
  // Whatever was rendered counts as heard: every end is reported.
  mixer->holdEnds(false);
}

bool PulseOutput::isOpen() const {
  if (!connection_) return false;
  pa_threaded_mainloop_lock(connection_->loop);
  const bool ready = connection_->ready();
  pa_threaded_mainloop_unlock(connection_->loop);
  return ready;
}

std::string PulseOutput::driver() const { return connection_ ? "pulseaudio" : ""; }

void PulseOutput::soundChanged() {
  if (!connection_) return;
  pa_threaded_mainloop_lock(connection_->loop);
  if (connection_->ready()) connection_->rewrite();
  pa_threaded_mainloop_unlock(connection_->loop);
}

}  // namespace zembrolle
