// The reference dwelling that every new comparison starts from: a terraced house with the default
// measures, built in package 0, copied into package 1 and calculated. Every setter relies on the
// positions of the objects created here.

#include <array>

#include "model/project.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

struct TTemplatePart {
    const char* Omschrijving;
    double gGl;
};

struct TTemplatePartition {
    const char* Omschrijving;
    std::optional<TBegrenzing> Begrenzing;  // none: the orientation decides
    std::array<std::optional<TTemplatePart>, 2> Transparent;
    const char* Opaque;
};

// The door of the dwelling is the second transparent part of the front facade.
const TTemplatePartition kPartitions[kPartitionCount] = {
    {"Begane grondvloer", bgKruipruimte_10, {}, "Begane vloer constructiedeel"},
    {"Dakoppervlakte", bgBoven_8, {TTemplatePart{"Ramen dak", 0.6}}, "Dak constructiedeel"},
    {"Voorgevel", std::nullopt, {TTemplatePart{"Ramen voorgevel", 0.6}, TTemplatePart{"Opp. dichte deuren", 0.0}},
     "Opp. voorgevel"},
    {"Linkergevel", std::nullopt, {TTemplatePart{"Ramen linker zijgevel", 0.6}}, "Opp. linkergevel"},
    {"Achtergevel", std::nullopt, {TTemplatePart{"Ramen achtergevel", 0.6}}, "Opp. achtergevel"},
    {"Rechtergevel", std::nullopt, {TTemplatePart{"Ramen rechter zijgevel", 0.6}}, "Opp. rechtergevel"},
    {"Vloer boven buitenlucht", bgOnder_9, {}, "Vloer boven buitenlucht"},
};

constexpr const char* kStoredKeys[] = {
    "BuildingType",   "GebouwType",     "AantalWoningen",    "Orientatie",       "RcGevelIdx",
    "RcGevelValue",   "RcVloerIdx",     "RcVloerValue",      "RcDakIdx",         "RcDakValue",
    "BeglazingIdx",   "BeglazingValue", "DeurenIdx",         "ZonweringIdx",     "Opwekking",
    "TapwaterIdx",    "AfgifteIdx",     "VentSysteemIdx",    "VentTypeIdx",      "VentStroomIdx",
    "VentRedementIdx", "VentRedementValue", "KoelingIdx",    "DoucheWTWIdx",     "ZonneboilerIdx",
    "PVSysteemIdx",   "PVSysteemValue", "EditableIdx",       "ThermoIdx",        "WarmteverliesIdx",
    "ExtraKosten",    "Subsidies",      "KoelingIndex",
};

}  // namespace

void TRaveloProject::CreateTemplateModel(TProjectData& package) {
    package.AddVerwSys();
    package.AddVentSys();
    package.TapwSysLijst->Add();

    TKlimatiseringsZoneData* klimZone = package.AddKlimZone();
    klimZone->Omschrijving = "Ravelo klimtiseringszone";
    TRekenzone* zone = klimZone->RekenzoneLijst->Item(0);
    zone->Omschrijving = "Ravelo rekenzone";
    zone->DeleteAllGebrFunc();
    zone->TransmissieData->SchConstrLijst->Clear();
    zone->AddGebrFunc(gfWoning_0)->Omschrijving = "Ravelo gebruiksfunctie";

    for (const TTemplatePartition& spec : kPartitions) {
        TScheidingsConstructieData* partition = zone->TransmissieData->SchConstrLijst->Add();
        partition->Omschrijving = spec.Omschrijving;
        // Before the parts: a part is born as a floor or a wall according to its partition.
        if (spec.Begrenzing) partition->SetBegrenzing(*spec.Begrenzing);
        for (const std::optional<TTemplatePart>& part : spec.Transparent) {
            if (!part) continue;
            TTransparantDeel* deel = partition->TransparanteDelen->Add();
            deel->Omschrijving = part->Omschrijving;
            deel->BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
            deel->gGl = part->gGl;
        }
        TDichtDeel* deel = partition->DichteDelen->Add();
        deel->Omschrijving = spec.Opaque;
        if (!spec.Begrenzing) deel->BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    }
    zone->TransmissieData->SchConstrLijst->Item(kBeganeGrondvloer)->DichteDelen->Item(0)->Hkr = 0.5;
    zone->TransmissieData->SchConstrLijst->Item(kDakvlak)->DichteDelen->Item(0)->Hellingshoek = 0;
}

void TRaveloProject::CreateStoredValues(TProjectData& package) {
    TExtraProperties& extra = package.Extra();
    for (const char* key : kStoredKeys) extra.Add(key);
    for (TOwnValueList list : OwnValueLists()) extra.FindProperty(OwnValueInfo(list).ValueKey)->SetAsDecimal(-1);
    extra.FindProperty("ExtraKosten")->SetAsDecimal(0.0);
    extra.FindProperty("Subsidies")->SetAsDecimal(0.0);
    extra.FindProperty("KoelingIndex")->SetAsInteger(0);
}

void TRaveloProject::ApplyTemplateDefaults() {
    constexpr int p = kReferencePackage;
    SetBuildingType(0, p);

    SetGeometry(DefaultGeometry(0), p);

    SetAantalWoningen(1, p);

    SetOrientatie(0, p);
    SetRcGevel(0, p);
    SetRcVloer(0, p);
    SetRcDak(0, p);
    SetGlasU(0, p);
    SetDeur(0, p);
    SetZonwering(1, p);

    SetVerwarmingBron(0, p);
    SetVerwarmingAfgifte(0, p);
    UpdateVerwarming(p);

    SetVentSysteem(1, p);
    SetVentType(0, p);
    SetVentStroom(0, p);
    SetVentRendement(3, p);

    SetTapWater(1, p);
    SetKoeling(0, p);
    SetDoucheWTW(1, p);
    SetZonneBoilerSysteem(1, p);
    SetPV(0, p);

    SetEditable(false);
    SetThermisch(0, p);
    SetWarmteVerlies(0, p);
    UpdateInfiltratie(p);
}

void TRaveloProject::Initialize() {
    TProjectData& reference = Package(kReferencePackage);
    CreateTemplateModel(reference);
    CreateStoredValues(reference);
    ApplyTemplateDefaults();
    Package(kChoicePackage).Assign(reference);
    CalculateBoth();
}

}  // namespace ravelo
