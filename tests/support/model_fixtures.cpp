/*
 * Registers the published properties of the test model classes with RAVELO_DEFINE_CLASS and gives
 * TApparaat its constructor and accessors. The TApparaat registration mixes properties with
 * declared defaults and without them. Details is stored only while Uitgebreid holds, and Oppervlak
 * has a getter alone. Soort and PartnerID go through getter and setter pairs. Verbruik is a value
 * member, Onderdelen an owned list, and Hoofdonderdeel and Optioneel owned objects, of which
 * Optioneel may stay null. Each Default here matches the member initialiser in the header.
 */
#include "support/model_fixtures.h"

namespace ravelo::test {

RAVELO_DEFINE_CLASS(TOnderdeel, TEpgBaseData,
    Prop("Lengte", &Self::Lengte),
    Prop("Aantal", &Self::Aantal))

RAVELO_DEFINE_CLASS(TOnderdeelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TApparaat, TEpgBaseData,
    Prop("Vermogen", &Self::Vermogen).Default(5),
    Prop("Kleur", &Self::Kleur).Default(klGroen_1),
    Prop("Reserve", &Self::Reserve),
    Prop("Actief", &Self::Actief).Default(true),
    Prop("Rendement", &Self::Rendement),
    Prop("Merk", &Self::Merk),
    Prop("Serienummer", &Self::Serienummer),
    Prop("Uitgebreid", &Self::Uitgebreid).Default(false),
    Prop("Details", &Self::Details).StoredWhen<Self>([](const Self& a) { return a.Uitgebreid; }),
    Prop("Oppervlak", &Self::Oppervlak),
    Prop("Soort", &Self::Soort, &Self::SetSoort).Default(klRood_0),
    Prop("PartnerID", &Self::PartnerID, &Self::SetPartnerID),
    Prop("Verbruik", &Self::Verbruik),
    Prop("Onderdelen", &Self::Onderdelen),
    Prop("Hoofdonderdeel", &Self::Hoofdonderdeel),
    Prop("Optioneel", &Self::Optioneel))

RAVELO_DEFINE_CLASS(TApparaatLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TTestProject, TEpgBaseDataRoot,
    Prop("Apparaten", &Self::Apparaten))

TApparaat::TApparaat(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      Onderdelen(std::make_unique<TOnderdeelLijst>(this)),
      Hoofdonderdeel(std::make_unique<TOnderdeel>(this)) {}

// Each call is appended to SetterLog as "Soort=" plus the enum name, so tests can see which setter
// calls a read made and in what order.
void TApparaat::SetSoort(TKleur soort) {
    FSoort = soort;
    SetterLog.push_back("Soort=" + EnumName(soort));
    if (soort == klBlauw_2) Rendement = 1.5;  // a rule the setter carries, also while reading
}

// No ID is stored; the value is whatever the Partner reference reports.
int32_t TApparaat::PartnerID() const { return Partner.ID(); }

// ResolveReference receives this object and the ID and yields the reference kept in Partner.
void TApparaat::SetPartnerID(int32_t id) { Partner = ResolveReference<TApparaat>(*this, id); }

}  // namespace ravelo::test
