#pragma once
// The parts of a template partition, for the setters of the comparison project.

#include "model/envelope.h"

namespace ravelo {

template <class F>
void ForEachPart(TScheidingsConstructieData& partition, F f) {
    for (int i = 0; i < partition.DichteDelen->Count(); ++i) f(*partition.DichteDelen->Item(i));
    for (int i = 0; i < partition.TransparanteDelen->Count(); ++i) f(*partition.TransparanteDelen->Item(i));
}

// The opaque part, or null in a partition without one.
inline TDichtDeel* FirstOpaque(TScheidingsConstructieData& partition) {
    return partition.DichteDelen->Count() > 0 ? partition.DichteDelen->Item(0) : nullptr;
}

// The window (0) or the door (1), or null when the partition has no such part.
inline TTransparantDeel* TransparentAt(TScheidingsConstructieData& partition, int number) {
    return number < partition.TransparanteDelen->Count() ? partition.TransparanteDelen->Item(number) : nullptr;
}

}  // namespace ravelo
