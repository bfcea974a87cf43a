#include "costs/cost_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/format_settings.h"

namespace ravelo {

bool IsValidUserAmount(double amount) { return std::isfinite(amount) && std::fabs(amount) <= kMaxUserAmount; }

std::string UserAmountRangeText() {
    return FloatToStrGeneral(-kMaxUserAmount) + " tot en met " + FloatToStrGeneral(kMaxUserAmount) + " euro";
}

double RoundToCents(double amount) {
    if (!std::isfinite(amount)) return amount;
    // Fifteen significant digits are what the amount stands for; the digits beyond are
    // representation error and must not decide a half cent.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(amount));  // d.dddddddddddddde±x
    const std::string_view form(text);
    const size_t e = form.find('e');
    const int exponent = std::atoi(text + e + 1);
    const int centDigits = exponent + 3;  // digits the amount has in whole cents
    if (centDigits >= 15) return amount;  // no fraction of a cent at this size
    if (centDigits < 0) return 0;
    const std::string digits = std::string(form.substr(0, 1)) + std::string(form.substr(2, e - 2));
    long long cents = 0;
    for (int i = 0; i < centDigits; ++i) cents = cents * 10 + (digits[static_cast<size_t>(i)] - '0');
    if (digits[static_cast<size_t>(centDigits)] >= '5') ++cents;
    const double rounded = static_cast<double>(cents) / 100.0;
    return amount < 0 && cents != 0 ? -rounded : rounded;  // no "-0,00"
}

double BarHeight(double amount) {
    const double whole = RoundHalfEven(amount);
    // Up to the next multiple of 50, negative amounts included (-10 is drawn as 0, not as 50).
    return std::ceil(whole / 50.0) * 50.0 + 0.0;  // + 0.0: no negative zero
}

TKostenStaven KostenStaven(const TPakketKosten& k) {
    // The "Netto" bar is the gross amount including VAT, before the subsidy.
    return {BarHeight(k.Bouwkundig),  BarHeight(k.Installaties), BarHeight(k.ExtraKosten),
            BarHeight(k.Bruto),       BarHeight(k.Subsidies),    BarHeight(k.Bruto * kBtwFactor)};
}

double KostenAsStap(double brutoReferentie, double brutoKeuze) {
    const double step = std::max(brutoReferentie, brutoKeuze) * kBtwFactor * 1.2 / 10.0;
    return std::max(0.0, RoundHalfEven(step / 1000.0) * 1000.0);
}

namespace {
// The amounts each total sums, in the order they are added.
constexpr std::array<double TPakketKosten::*, 5> kBouwkundigeBedragen = {
    &TPakketKosten::Vloer, &TPakketKosten::Gevel, &TPakketKosten::Dak, &TPakketKosten::Beglazing,
    &TPakketKosten::Zonwering};
constexpr std::array<double TPakketKosten::*, 8> kInstallatieBedragen = {
    &TPakketKosten::Verwarming, &TPakketKosten::Tapwater, &TPakketKosten::Afgifte,     &TPakketKosten::Ventilatie,
    &TPakketKosten::DoucheWTW,  &TPakketKosten::Koeling,  &TPakketKosten::Zonneboiler, &TPakketKosten::PVPanelen};

template <size_t N>
double Som(const TPakketKosten& k, const std::array<double TPakketKosten::*, N>& bedragen) {
    double som = 0;
    for (double TPakketKosten::*bedrag : bedragen) som += k.*bedrag;
    return som;
}
}  // namespace

TPakketKosten BerekenPakketKosten(const TCostManager& costs, const TPakketKeuzes& c) {
    TPakketKosten k;
    for (const TGeprijsdeKeuze& keuze : c.Keuzes)
        k.*keuze.Bedrag =
            keuze.Blok ? RoundToCents(costs.getPrijs(*keuze.Blok, keuze.Optie, c.BuildingType) * keuze.Schaal) : 0.0;
    k.ExtraKosten = RoundToCents(c.ExtraKosten);
    k.Bouwkundig = RoundToCents(Som(k, kBouwkundigeBedragen));
    k.Installaties = RoundToCents(Som(k, kInstallatieBedragen));
    k.Bruto = RoundToCents(k.Bouwkundig + k.Installaties + k.ExtraKosten);
    k.Subsidies = RoundToCents(c.Subsidies);
    k.Netto = RoundToCents(k.Bruto * kBtwFactor - k.Subsidies);
    return k;
}

namespace {
// Every amount of a package's result, for walking them all.
constexpr std::array<double TPakketKosten::*, 19> kAlleBedragen = {
    &TPakketKosten::Vloer,        &TPakketKosten::Gevel,       &TPakketKosten::Dak,
    &TPakketKosten::Beglazing,    &TPakketKosten::Zonwering,   &TPakketKosten::Verwarming,
    &TPakketKosten::Tapwater,     &TPakketKosten::Afgifte,     &TPakketKosten::Ventilatie,
    &TPakketKosten::DoucheWTW,    &TPakketKosten::Koeling,     &TPakketKosten::Zonneboiler,
    &TPakketKosten::PVPanelen,    &TPakketKosten::ExtraKosten, &TPakketKosten::Bouwkundig,
    &TPakketKosten::Installaties, &TPakketKosten::Bruto,       &TPakketKosten::Subsidies,
    &TPakketKosten::Netto,
};
constexpr std::array<const char*, 19> kAlleBedragNamen = {
    "begane grondvloer", "gevel", "dak", "beglazing", "zonwering", "verwarming", "tapwater", "afgifte",
    "ventilatie", "douche-WTW", "koeling", "zonneboiler", "PV-panelen", "extra kosten", "bouwkundig",
    "installaties", "bruto", "subsidies", "netto",
};
}  // namespace

TKostenVergelijking VergelijkKosten(const TCostManager& costs, const TPakketKeuzes& referentie,
                                    const TPakketKeuzes& keuze) {
    TKostenVergelijking v;
    v.Referentie = BerekenPakketKosten(costs, referentie);
    v.Keuze = BerekenPakketKosten(costs, keuze);
    for (double TPakketKosten::*bedrag : kAlleBedragen)
        v.Verschil.*bedrag = RoundToCents(v.Keuze.*bedrag - v.Referentie.*bedrag);
    v.MeerKosten = v.Verschil.Netto;
    // Amounts are bounded where they are read and typed; should one still overflow, no pane, table
    // or command shows "inf" or "nan" as a price.
    const auto check = [](const TPakketKosten& k, const char* pakket) {
        for (size_t i = 0; i < kAlleBedragen.size(); ++i)
            if (!std::isfinite(k.*kAlleBedragen[i]))
                throw EKostenfout(Format("De kostenvergelijking geeft geen eindig bedrag: %s van het %s.",
                                         kAlleBedragNamen[i], pakket));
    };
    check(v.Referentie, "referentiepakket");
    check(v.Keuze, "keuzepakket");
    check(v.Verschil, "verschil");
    v.StavenReferentie = KostenStaven(v.Referentie);
    v.StavenKeuze = KostenStaven(v.Keuze);
    v.AsStap = KostenAsStap(v.Referentie.Bruto, v.Keuze.Bruto);
    return v;
}

}  // namespace ravelo
