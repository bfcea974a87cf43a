#pragma once
// The value sets in which the calculation stores its results.

#include <array>

#include "core/energiedrager.h"
#include "core/persistent.h"

namespace ravelo {

// Thirteen doubles: index 0 the year, 1..12 January to December.
class TMaandWaarden : public TPersistent {
    RAVELO_CLASS(TMaandWaarden)
public:
    TMaandWaarden() = default;
    explicit TMaandWaarden(std::nullptr_t) {}

    double GetMaandWaarde(int index) const { return FWaarden.at(static_cast<size_t>(index)); }
    void SetMaandWaarde(int index, double value) { FWaarden.at(static_cast<size_t>(index)) = value; }
    double& operator[](int index) { return FWaarden.at(static_cast<size_t>(index)); }
    double operator[](int index) const { return FWaarden.at(static_cast<size_t>(index)); }

    void Initialize(double value);
    // Entry 0 becomes the sum of the months.
    void CalcTotaal();
    // Adds all thirteen entries, the year included.
    void Add(const TMaandWaarden& other);
    double MaxMaandWaarde() const;
    double MinMaandWaarde() const;
    void Assign(const TMaandWaarden& other) { FWaarden = other.FWaarden; }

    std::array<double, 13> FWaarden{};
};

// One double per energy carrier.
class TEnergiedragerWaarden : public TPersistent {
    RAVELO_CLASS(TEnergiedragerWaarden)
public:
    TEnergiedragerWaarden() = default;
    explicit TEnergiedragerWaarden(std::nullptr_t) {}

    double GetWaarde(TEnergiedrager carrier) const { return FWaarden.at(static_cast<size_t>(carrier)); }
    void SetWaarde(TEnergiedrager carrier, double value) { FWaarden.at(static_cast<size_t>(carrier)) = value; }
    double& operator[](TEnergiedrager carrier) { return FWaarden.at(static_cast<size_t>(carrier)); }
    void Initialize() { FWaarden.fill(0); }
    double GetTotaal() const;
    void Assign(const TEnergiedragerWaarden& other) { FWaarden = other.FWaarden; }

    std::array<double, kEnergiedragerCount> FWaarden{};
};

// One monthly set per energy carrier, and the total over the carriers.
class TEnergiedragerMaandWaarden : public TPersistent {
    RAVELO_CLASS(TEnergiedragerMaandWaarden)
public:
    TEnergiedragerMaandWaarden() = default;
    explicit TEnergiedragerMaandWaarden(std::nullptr_t) {}

    TMaandWaarden& GetWaarden(TEnergiedrager carrier) { return FWaarden.at(static_cast<size_t>(carrier)); }
    const TMaandWaarden& GetWaarden(TEnergiedrager carrier) const { return FWaarden.at(static_cast<size_t>(carrier)); }
    // Copies the values; the owned set stays the same object.
    void SetWaarden(TEnergiedrager carrier, const TMaandWaarden& value) { GetWaarden(carrier).Assign(value); }
    // Zeroes the six carriers.
    void Initialize();
    // Summed on every call, entry by entry over the carriers (the year included).
    TMaandWaarden GetTotaal() const;
    void Assign(const TEnergiedragerMaandWaarden& other);

    // The set of one carrier, as published.
    const TMaandWaarden& Waarden(TEnergiedrager carrier) const { return FWaarden.at(static_cast<size_t>(carrier)); }

private:
    std::array<TMaandWaarden, kEnergiedragerCount> FWaarden{};
};

}  // namespace ravelo
