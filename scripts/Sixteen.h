// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sixteen bytes looked at together, compared lane by lane (GCC's and Clang's vector extensions:
// SIMD where the processor has it), for the passes over long texts that mostly find nothing.

#include <cstdint>
#include <cstring>

using Sixteen = unsigned char __attribute__((vector_size(16)));
using SignedSixteen = signed char __attribute__((vector_size(16)));

// The sixteen bytes from there on, wherever they stand in memory.
inline Sixteen sixteenAt(const char* bytes) {
  Sixteen lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// Whether any lane of a comparison's result (or of any sixteen bytes) is set.
template <typename Lanes>
bool anyLane(Lanes lanes) {
  static_assert(sizeof(Lanes) == 16);
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}
