#pragma once
// Investment costs of the reference and the choice package, priced from the cost table by each
// package's stored choices: the amounts of the cost panes, their differences, the extra cost of
// the choice package and the bars of the cost chart. Free of any screen code.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"

#include "costs/cost_table.h"

namespace ravelo {

inline constexpr double kBtwFactor = 1.19;

// The amounts of one package in euro, each to the cent as the cost table shows it; the totals
// are sums of the shown amounts.
struct TPakketKosten {
    // Building measures
    double Vloer = 0, Gevel = 0, Dak = 0, Beglazing = 0, Zonwering = 0;
    // Installations
    double Verwarming = 0, Tapwater = 0, Afgifte = 0, Ventilatie = 0, DoucheWTW = 0, Koeling = 0,
           Zonneboiler = 0, PVPanelen = 0;
    double ExtraKosten = 0;   // E, entered by the user, excluding VAT
    double Bouwkundig = 0;    // B
    double Installaties = 0;  // I
    double Bruto = 0;         // B + I + E, excluding VAT
    double Subsidies = 0;     // S, entered by the user
    double Netto = 0;         // bruto including VAT, less S
};

// One priced choice: the amount it fills, the block of rows of the cost table its option indexes
// (none: it has no price) and the option.
// The table's price is that of the template dwelling; Schaal scales it to the dwelling as edited
// (an envelope measure by the ratio of its area to the template's).
struct TGeprijsdeKeuze {
    double TPakketKosten::*Bedrag;
    std::optional<TCostBlock> Blok;
    int Optie = 0;
    double Schaal = 1.0;
};

// Extra costs and subsidies that the user enters: a finite amount no further from 0 than the
// highest price of a row of the cost table.
inline constexpr double kMaxUserAmount = kMaxCostPrice;
bool IsValidUserAmount(double amount);
// "-10000000 tot en met 10000000 euro"
std::string UserAmountRangeText();

// A cost comparison that would show an amount that is no finite number.
class EKostenfout : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "EKostenfout"; }
};

// The choices of one package that have a price, and the user's amounts. The caller reads them from
// the package.
struct TPakketKeuzes {
    int BuildingType = 0;
    std::vector<TGeprijsdeKeuze> Keuzes;
    double ExtraKosten = 0, Subsidies = 0;
};

TPakketKosten BerekenPakketKosten(const TCostManager& costs, const TPakketKeuzes& keuzes);

// The bars of one package, in this order.
inline constexpr std::array<const char*, 6> kKostenStaven = {"Bouwkundig", "Installaties", "Extra",
                                                              "Bruto",      "Subsidie",     "Netto"};
using TKostenStaven = std::array<double, 6>;

struct TKostenVergelijking {
    TPakketKosten Referentie;
    TPakketKosten Keuze;
    TPakketKosten Verschil;  // choice minus reference, amount by amount
    double MeerKosten = 0;   // the net difference: what the choice package costs more, VAT included
    TKostenStaven StavenReferentie{};
    TKostenStaven StavenKeuze{};
    double AsStap = 0;  // step of the chart's amount axis; 0 lets the chart choose
};

TKostenVergelijking VergelijkKosten(const TCostManager& costs, const TPakketKeuzes& referentie,
                                    const TPakketKeuzes& keuze);

// The rows of the cost table with an amount (rows 1, 7 and 17 are headings), and the six rows
// of the cost summary; Bedrag picks the amount out of a package's result.
struct TKostenRegel {
    int Rij;
    const char* Tekst;
    double TPakketKosten::*Bedrag;
};
inline constexpr std::array<TKostenRegel, 20> kKostenTabel = {{
    {2, "Begane grondvloer", &TPakketKosten::Vloer},
    {3, "Gevel", &TPakketKosten::Gevel},
    {4, "Dak", &TPakketKosten::Dak},
    {5, "Beglazing", &TPakketKosten::Beglazing},
    {6, "Zonwering", &TPakketKosten::Zonwering},
    {8, "Verwarming", &TPakketKosten::Verwarming},
    {9, "Warm tapwater", &TPakketKosten::Tapwater},
    {10, "Afgiftesysteem", &TPakketKosten::Afgifte},
    {11, "Ventilatie", &TPakketKosten::Ventilatie},
    {12, "Douche WTW", &TPakketKosten::DoucheWTW},
    {13, "Koeling", &TPakketKosten::Koeling},
    {14, "Zonneboiler", &TPakketKosten::Zonneboiler},
    {15, "PV-panelen", &TPakketKosten::PVPanelen},
    {16, "Extra kosten (invullen gebruiker)", &TPakketKosten::ExtraKosten},
    {18, "Kosten bouwkundig", &TPakketKosten::Bouwkundig},
    {19, "Kosten installaties", &TPakketKosten::Installaties},
    {20, "Extra kosten", &TPakketKosten::ExtraKosten},
    {21, "Kosten bruto, totaal excl. BTW", &TPakketKosten::Bruto},
    {22, "Subsidie (invullen gebruiker)", &TPakketKosten::Subsidies},
    {23, "Kosten netto, incl. subsidie en BTW", &TPakketKosten::Netto},
}};
inline constexpr std::array<TKostenRegel, 6> kKostenOverzicht = {{
    {1, "Bouwkundig", &TPakketKosten::Bouwkundig},
    {2, "Installaties", &TPakketKosten::Installaties},
    {3, "Extra", &TPakketKosten::ExtraKosten},
    {4, "Totaal bruto", &TPakketKosten::Bruto},
    {5, "Subsidie", &TPakketKosten::Subsidies},
    {6, "Totaal netto", &TPakketKosten::Netto},
}};

// An amount as shown with two decimals: rounded half away from zero on its decimal value, so
// that 0.595 (stored a hair below) shows 0.60.
double RoundToCents(double amount);
// A bar's height: the amount rounded to a whole euro (halves to even), then up to a multiple of 50.
double BarHeight(double amount);
TKostenStaven KostenStaven(const TPakketKosten& kosten);
// A tenth of the larger gross amount including VAT plus a fifth, to a whole thousand.
double KostenAsStap(double brutoReferentie, double brutoKeuze);

}  // namespace ravelo
