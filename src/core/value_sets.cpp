/*
 * Registers the published properties of three value sets and implements their arithmetic. A
 * TMaandWaarden keeps the year at index 0 beside the twelve months. Totals over the carriers are
 * computed on each call and published with a getter only. The per-carrier monthly sets are owned
 * objects, published through Waarden by reference.
 */
#include "core/value_sets.h"

#include <algorithm>

namespace ravelo {

// Each Prop passes its index to the shared getter and setter; Tot at index 0 is stored like a
// month, not derived.
RAVELO_DEFINE_CLASS(TMaandWaarden, TPersistent,
    Prop("Tot", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 0),
    Prop("Jan", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 1),
    Prop("Feb", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 2),
    Prop("Maa", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 3),
    Prop("Apr", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 4),
    Prop("Mei", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 5),
    Prop("Jun", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 6),
    Prop("Jul", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 7),
    Prop("Aug", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 8),
    Prop("Sep", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 9),
    Prop("Okt", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 10),
    Prop("Nov", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 11),
    Prop("Dec", &Self::GetMaandWaarde, &Self::SetMaandWaarde, 12))

RAVELO_DEFINE_CLASS(TEnergiedragerWaarden, TPersistent,
    Prop("Tot", &Self::GetTotaal),
    Prop("El", &Self::GetWaarde, &Self::SetWaarde, edElektr_0),
    Prop("Gas", &Self::GetWaarde, &Self::SetWaarde, edGas_1),
    Prop("Stookolie", &Self::GetWaarde, &Self::SetWaarde, edStookolie_2),
    Prop("Hout", &Self::GetWaarde, &Self::SetWaarde, edHout_3),
    Prop("ExtWarmte", &Self::GetWaarde, &Self::SetWaarde, edExterneWarmte_4),
    Prop("ExtKoude", &Self::GetWaarde, &Self::SetWaarde, edExterneKoude_5))

RAVELO_DEFINE_CLASS(TEnergiedragerMaandWaarden, TPersistent,
    Prop("Tot", &Self::GetTotaal),
    Prop("El", &Self::Waarden, edElektr_0),
    Prop("Gas", &Self::Waarden, edGas_1),
    Prop("Stookolie", &Self::Waarden, edStookolie_2),
    Prop("Hout", &Self::Waarden, edHout_3),
    Prop("ExtWarmte", &Self::Waarden, edExterneWarmte_4),
    Prop("ExtKoude", &Self::Waarden, edExterneKoude_5))

void TMaandWaarden::Initialize(double value) { FWaarden.fill(value); }

// Index 0 is left out of the sum: twelve months of 1 give 12.
void TMaandWaarden::CalcTotaal() {
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += FWaarden[static_cast<size_t>(m)];
    FWaarden[0] = sum;
}

// Index 0 is added too, so two sets with current totals give a current total without CalcTotaal.
void TMaandWaarden::Add(const TMaandWaarden& other) {
    for (size_t i = 0; i < FWaarden.size(); ++i) FWaarden[i] += other.FWaarden[i];
}

// begin() + 1 skips the year entry, leaving twelve months, never empty.
double TMaandWaarden::MaxMaandWaarde() const { return *std::max_element(FWaarden.begin() + 1, FWaarden.end()); }
double TMaandWaarden::MinMaandWaarde() const { return *std::min_element(FWaarden.begin() + 1, FWaarden.end()); }

double TEnergiedragerWaarden::GetTotaal() const {
    double sum = 0;
    for (double v : FWaarden) sum += v;
    return sum;
}

void TEnergiedragerMaandWaarden::Initialize() {
    for (auto& set : FWaarden) set.Initialize(0);
}

TMaandWaarden TEnergiedragerMaandWaarden::GetTotaal() const {
    // FWaarden{} starts the result at zero in all thirteen entries.
    TMaandWaarden totaal;
    for (const auto& set : FWaarden) totaal.Add(set);
    return totaal;
}

void TEnergiedragerMaandWaarden::Assign(const TEnergiedragerMaandWaarden& other) {
    // Assigned entry by entry, so each owned set stays the same object and references to it stay
    // valid.
    for (size_t i = 0; i < FWaarden.size(); ++i) FWaarden[i].Assign(other.FWaarden[i]);
}

}  // namespace ravelo
