// Dwelling type and geometry of a package.

#include "core/format_settings.h"
#include "model/project.h"
#include "project/ravelo_project.h"
#include "project/template_parts.h"

namespace ravelo {

namespace {

// Areas live in parts the template always has; a package without them is not ours.
TDichtDeel& Opaque(TScheidingsConstructieData& partition) {
    // Throws instead of returning null, so every area getter and setter below can write through a
    // reference; the message names the partition by its Omschrijving.
    if (TDichtDeel* deel = FirstOpaque(partition)) return *deel;
    throw EEpgError("Scheidingsconstructie " + partition.Omschrijving + " heeft geen dicht deel.");
}

TTransparantDeel& Transparent(TScheidingsConstructieData& partition, int number) {
    // Number 0 is the window part and 1 the door part, as the message and the setters below use
    // them; a missing part raises EEpgError like Opaque.
    if (TTransparantDeel* deel = TransparentAt(partition, number)) return *deel;
    throw EEpgError("Scheidingsconstructie " + partition.Omschrijving + " heeft geen " + (number == 0 ? "raam." : "deur."));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Type

void TRaveloProject::SetBuildingType(int type, int Idx) {
    // Types below 4 get a 45° roof and the rest a flat one. For example, type 2 sets 45 and type 5
    // sets 0. The slope goes on both the opaque roof part and its window, so roof glazing always
    // lies in the roof plane.
    SetIndexValue(TKey::BuildingType, type, Idx);
    TScheidingsConstructieData& roof = Partition(kDakvlak, Idx);
    const int slope = type < 4 ? 45 : 0;
    Opaque(roof).Hellingshoek = slope;
    Transparent(roof, 0).Hellingshoek = slope;
}

void TRaveloProject::SetWoningType(int type, int Idx) {
    // The same threshold as SetBuildingType applies: a type below 4 computes as a single dwelling,
    // the rest as a dwelling building. Only the first usage function is retagged, and an empty
    // list is skipped quietly, whereas SetGebruiksOpp throws on it.
    SetIndexValue(TKey::GebouwType, type, Idx);
    const bool single = type < 4;
    Package(Idx).SetBerekeningstype(single ? ebWoning_0 : ebWoongebouw_1);
    TRekenzone& zone = Rekenzone(Idx);
    if (zone.GebrFuncLijst->Count() > 0) zone.GebrFuncLijst->Item(0)->GebrFunc = single ? gfWoning_0 : gfWoongebouw_1;
}

void TRaveloProject::SetBelemmering(int type, int Idx) {
    // Every part of every partition is first reset to minimal obstruction, so switching types
    // clears the overhangs of the previous one. Types other than the two below keep all facades
    // minimal.
    TScheidingsConstructieLijst& partitions = *Rekenzone(Idx).TransmissieData->SchConstrLijst;
    auto obstruct = [](TScheidingsConstructieData& partition, TTypeBelemmering kind) {
        ForEachPart(partition, [kind](TConstructieDeel& deel) { deel.BelemmeringsData->SetTypeBelemmering(kind); });
    };
    for (int i = 0; i < partitions.Count(); ++i) obstruct(*partitions.Item(i), tbAMinimaal_0);
    // Galleries shade the front and rear facades; balconies the rear and both sides.
    if (type == kGalerijflat)
        for (int number : {kVoorgevel, kAchtergevel}) obstruct(Partition(number, Idx), tbCOverstek_2);
    if (type == kAppartementenComplex)
        for (int number : {kAchtergevel, kLinkergevel, kRechtergevel}) obstruct(Partition(number, Idx), tbCOverstek_2);
}

void TRaveloProject::ApplyDwellingType(int type) {
    // Every package gets the building type before any other per-package step of the loop below
    // runs.
    for (int p = 0; p < kPackageCount; ++p) SetBuildingType(type, p);
    const TDwellingGeometry& g = DefaultGeometry(type);
    // A type outside the DwellingTypes table gives 1 dwelling, for example -1 or
    // kDwellingTypeCount itself; DefaultGeometry is still asked for that type.
    const int dwellings = type >= 0 && type < kDwellingTypeCount ? DwellingTypes()[size_t(type)].AantalWoningen : 1;
    for (int p = 0; p < kPackageCount; ++p) {
        // Obstruction and areas come first; then the stored orientation is set again over the new
        // geometry, and only then the dwelling type and count.
        SetBelemmering(type, p);
        SetGeometry(g, p);
        SetOrientatie(GetOrientatie(p), p);
        SetWoningType(type, p);
        SetAantalWoningen(dwellings, p);
        // Every choice whose effect depends on the type, again with its stored option.
        UpdateVerwarming(p);
        SetTapWater(GetTapwaterBron(p), p);
        SetWarmteVerlies(GetWarmteVerlies(p), p);
        SetZonneBoilerSysteem(GetZonneBoilerSysteem(p), p);
        SetPV(GetPV(p), p);
        UpdateInfiltratie(p);
    }
    // Recalculated once, after every package has been rebuilt, rather than per step.
    CalculateBoth();
}

// ---------------------------------------------------------------------------------------------
// Areas

// The areas are independent of one another; only the usable area reaches further.
void TRaveloProject::SetGeometry(const TDwellingGeometry& g, int Idx) {
    // SetGebruiksOpp goes first. If the zone has no usage function it throws before anything is
    // written, and no other area of this package changes.
    SetGebruiksOpp(Idx, g.GebruiksOpp);
    SetGrondVloerOpp(Idx, g.GrondVloer);
    SetDakOpp(Idx, g.Dak);
    SetVoorgevelOpp(Idx, g.Voorgevel);
    SetAchtergevelOpp(Idx, g.Achtergevel);
    SetLinkergevelOpp(Idx, g.Linkergevel);
    SetRechtergevelOpp(Idx, g.Rechtergevel);
    SetRamenVoorGevel(Idx, g.RamenVoorGevel);
    SetRamenAchterGevel(Idx, g.RamenAchterGevel);
    SetRamenLinksGevel(Idx, g.RamenLinksGevel);
    SetRamenRechtsGevel(Idx, g.RamenRechtsGevel);
    SetRamenDak(Idx, g.RamenDak);
    SetVloerBuiten(Idx, g.VloerBuiten);
    SetDeurenOpp(Idx, g.Deuren);
}

void TRaveloProject::SetGebruiksOpp(int Idx, double area) {
    TRekenzone& zone = Rekenzone(Idx);
    if (zone.GebrFuncLijst->Count() == 0) throw EEpgError("De rekenzone heeft geen gebruiksfunctie.");
    zone.GebrFuncLijst->Item(0)->Ag = area;
    // The hot-water demand follows the area the zone's link carries.
    TTapwaterZoneSystLijst& links = *zone.TapwaterData->TapwSysLijst;
    // Each link gets the zone's Ag() read back through GetAg, not the argument itself, so the
    // links carry whatever total the zone derives from its usage functions.
    for (int i = 0; i < links.Count(); ++i) links.Item(i)->AgZiSi = GetAg(Idx);
}

double TRaveloProject::GetAg(int Idx) const { return Rekenzone(Idx).Ag(); }

// Opaque areas go in the partition's first opaque part. Windows are transparent part 0 and doors
// transparent part 1, which exists only on the front facade.
void TRaveloProject::SetGrondVloerOpp(int Idx, double area) { Opaque(Partition(kBeganeGrondvloer, Idx)).A = area; }
double TRaveloProject::GetGrondVloerOpp(int Idx) const { return Opaque(Partition(kBeganeGrondvloer, Idx)).A; }
void TRaveloProject::SetDakOpp(int Idx, double area) { Opaque(Partition(kDakvlak, Idx)).A = area; }
double TRaveloProject::GetDakOpp(int Idx) const { return Opaque(Partition(kDakvlak, Idx)).A; }
void TRaveloProject::SetRamenDak(int Idx, double area) { Transparent(Partition(kDakvlak, Idx), 0).A = area; }
double TRaveloProject::GetRamenDak(int Idx) const { return Transparent(Partition(kDakvlak, Idx), 0).A; }
void TRaveloProject::SetVoorgevelOpp(int Idx, double area) { Opaque(Partition(kVoorgevel, Idx)).A = area; }
double TRaveloProject::GetVoorgevelDichteDelen(int Idx) const { return Opaque(Partition(kVoorgevel, Idx)).A; }
void TRaveloProject::SetRamenVoorGevel(int Idx, double area) { Transparent(Partition(kVoorgevel, Idx), 0).A = area; }
double TRaveloProject::GetRamenVoorGevel(int Idx) const { return Transparent(Partition(kVoorgevel, Idx), 0).A; }
void TRaveloProject::SetDeurenOpp(int Idx, double area) { Transparent(Partition(kVoorgevel, Idx), 1).A = area; }
double TRaveloProject::GetDeurenOpp(int Idx) const { return Transparent(Partition(kVoorgevel, Idx), 1).A; }
void TRaveloProject::SetLinkergevelOpp(int Idx, double area) { Opaque(Partition(kLinkergevel, Idx)).A = area; }
double TRaveloProject::GetLinkergevelDichteDelen(int Idx) const { return Opaque(Partition(kLinkergevel, Idx)).A; }
void TRaveloProject::SetRamenLinksGevel(int Idx, double area) {
    Transparent(Partition(kLinkergevel, Idx), 0).A = area;
}
double TRaveloProject::GetRamenLinksGevel(int Idx) const { return Transparent(Partition(kLinkergevel, Idx), 0).A; }
void TRaveloProject::SetAchtergevelOpp(int Idx, double area) { Opaque(Partition(kAchtergevel, Idx)).A = area; }
double TRaveloProject::GetAchtergevelDichteDelen(int Idx) const { return Opaque(Partition(kAchtergevel, Idx)).A; }
void TRaveloProject::SetRamenAchterGevel(int Idx, double area) {
    Transparent(Partition(kAchtergevel, Idx), 0).A = area;
}
double TRaveloProject::GetRamenAchterGevel(int Idx) const { return Transparent(Partition(kAchtergevel, Idx), 0).A; }
void TRaveloProject::SetRechtergevelOpp(int Idx, double area) { Opaque(Partition(kRechtergevel, Idx)).A = area; }
double TRaveloProject::GetRechtergevelDichteDelen(int Idx) const { return Opaque(Partition(kRechtergevel, Idx)).A; }
void TRaveloProject::SetRamenRechtsGevel(int Idx, double area) {
    Transparent(Partition(kRechtergevel, Idx), 0).A = area;
}
double TRaveloProject::GetRamenRechtsGevel(int Idx) const { return Transparent(Partition(kRechtergevel, Idx), 0).A; }
void TRaveloProject::SetVloerBuiten(int Idx, double area) { Opaque(Partition(kVloerBovenBuitenlucht, Idx)).A = area; }
double TRaveloProject::GetVloerBuiten(int Idx) const { return Opaque(Partition(kVloerBovenBuitenlucht, Idx)).A; }

// ---------------------------------------------------------------------------------------------
// Dwellings and loss area

void TRaveloProject::SetAantalWoningen(int count, int Idx) {
    // SetZonneBoilerSysteem is re-applied with its stored option so the collector count follows
    // the new number of dwellings.
    Rekenzone(Idx).Nwoon = count;
    // One solar collector per dwelling.
    SetZonneBoilerSysteem(GetZonneBoilerSysteem(Idx), Idx);
}

int TRaveloProject::GetAantalWoningen(int Idx) const {
    // Nwoon is rounded half to even, so 2.5 reads as 2 and 3.5 as 4.
    return static_cast<int>(RoundHalfEven(Rekenzone(Idx).Nwoon));
}

double TRaveloProject::GetAls(int Idx) const { return Package(Idx).ALsWoon; }

double TRaveloProject::GetAgAvRatio(int Idx) const {
    const double als = GetAls(Idx);
    // A zero loss area yields 0 instead of dividing by zero. For example, Ag 120 and ALsWoon 240
    // give 0.5.
    return als == 0 ? 0.0 : GetAg(Idx) / als;
}

}  // namespace ravelo
