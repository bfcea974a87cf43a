// The reference dwelling that every new comparison starts from: a terraced house with the default
// measures, built in package 0, copied into package 1 and calculated. Every setter relies on the
// positions of the objects created here.

#include <array>

#include "model/project.h"
#include "project/input_choices.h"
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
    for (const TKeyInfo& key : StoredKeys()) {
        TExtraProperty* property = extra.Add(std::string(key.Name));
        if (!key.Initial) continue;
        if (key.Decimal)
            property->SetAsDecimal(*key.Initial);
        else
            property->SetAsInteger(static_cast<int64_t>(*key.Initial));
    }
}

void TRaveloProject::ApplyTemplateDefaults() {
    constexpr int p = kReferencePackage;
    SetBuildingType(0, p);
    SetGeometry(DefaultGeometry(0), p);
    SetAantalWoningen(1, p);
    // Each measure's own default, without the follow-up choices the screen would make; an update
    // that several neighbouring rows share runs once, after the last of them.
    const std::span<const TMeasureRow> rows = MeasureRows();
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].Set(*this, rows[r].TemplateDefault, p);
        const bool sharedWithNext = r + 1 < rows.size() && rows[r + 1].Update == rows[r].Update;
        if (rows[r].Update && !sharedWithNext) (this->*rows[r].Update)(p);
    }
    SetEditable(false);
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
