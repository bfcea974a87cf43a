#pragma once
// Small model classes that exercise every kind of published property.

#include <memory>
#include <string>
#include <vector>

#include "core/base.h"
#include "core/value_sets.h"

namespace ravelo::test {

RAVELO_ENUM(TKleur, klRood_0, klGroen_1, klBlauw_2)

class TOnderdeel : public TEpgBaseData {
    RAVELO_CLASS(TOnderdeel)
public:
    explicit TOnderdeel(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Lengte = 0;
    int32_t Aantal = 0;  // no declared default
};

class TOnderdeelLijst : public TNamedEpgList<TOnderdeel> {
    RAVELO_CLASS(TOnderdeelLijst)
public:
    explicit TOnderdeelLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Onderdeel ") {}
};

class TApparaat : public TEpgBaseData {
    RAVELO_CLASS(TApparaat)
public:
    explicit TApparaat(TEpgBaseData* parent);

    int32_t Vermogen = 5;              // declared default 5
    TKleur Kleur = klGroen_1;          // declared default klGroen_1
    TKleur Reserve = klRood_0;         // no declared default: always written
    bool Actief = true;                // declared default True
    double Rendement = 0.95;
    std::string Merk;
    int64_t Serienummer = 0;
    bool Uitgebreid = false;           // switches Details on
    std::string Details;               // stored only while Uitgebreid
    double Oppervlak() const { return Rendement * 2; }  // derived, never stored

    // Setter with a side effect: the carrier follows the kind.
    TKleur Soort() const { return FSoort; }
    void SetSoort(TKleur soort);
    std::vector<std::string> SetterLog;

    // A reference kept by ID.
    int32_t PartnerID() const;
    void SetPartnerID(int32_t id);
    TRef<TApparaat> Partner;

    TMaandWaarden Verbruik;                           // owned by value
    std::unique_ptr<TOnderdeelLijst> Onderdelen;      // owned list
    std::unique_ptr<TOnderdeel> Hoofdonderdeel;       // owned object
    std::unique_ptr<TOnderdeel> Optioneel;            // object property that may be null

private:
    TKleur FSoort = klRood_0;
};

class TApparaatLijst : public TEpgBaseList<TApparaat> {
    RAVELO_CLASS(TApparaatLijst)
public:
    explicit TApparaatLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TTestProject : public TEpgBaseDataRoot {
    RAVELO_CLASS(TTestProject)
public:
    explicit TTestProject(TEpgBaseData* parent = nullptr)
        : TEpgBaseDataRoot(parent), Apparaten(std::make_unique<TApparaatLijst>(this)) {}
    std::unique_ptr<TApparaatLijst> Apparaten;
};

}  // namespace ravelo::test
