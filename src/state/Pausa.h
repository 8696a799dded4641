#pragma once

namespace zembrolle {

// Waits `seconds` while the program keeps handling its events (keys, timers,
// repaints), sleeping between them. Time is measured on a monotonic clock,
// so a wait across midnight ends on time. Zero or less returns at once.
void Pausa(double seconds);

}  // namespace zembrolle
