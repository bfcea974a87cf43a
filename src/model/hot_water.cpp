/*
 * Defines the hot-water part of the model: each class registers its persisted properties with
 * RAVELO_DEFINE_CLASS, and constructors build an ownership tree in which every child gets its
 * owner as parent. A TTapwaterSysteemData holds either an individual part (direct appliances plus
 * an optional indirect one) or a collective part (direct and indirect collective appliances), next
 * to distribution, emission, shower heat recovery and auxiliary-energy records. Calculation zones
 * refer to systems by ID through TTapwaterZoneSystData. Appliance type setters also choose the
 * energy carrier, and the project queries at the end walk these lists to find links between
 * hot-water, heating and solar systems.
 */
#include "model/hot_water.h"

#include <stdexcept>

#include "core/errors.h"
#include "model/project.h"
#include "model/solar.h"

namespace ravelo {


// ---------------------------------------------------------------------------------------------
// Declarations

RAVELO_DEFINE_CLASS(THulpenergieTapwToestelData, TEpgBaseData,
    Prop("WWAuxGen", &Self::WWAuxGen),
    Prop("FWGen", &Self::FWGen),
    Prop("PWAuxGenE", &Self::PWAuxGenE),
    Prop("PWAuxGenSpecTot", &Self::PWAuxGenSpecTot),
    Prop("PWAuxGenVSpec", &Self::PWAuxGenVSpec),
    Prop("PWAuxGenHsSpec", &Self::PWAuxGenHsSpec),
    Prop("PWAuxGenSPSpec", &Self::PWAuxGenSPSpec),
    Prop("ZonderHulpEnergie", &Self::ZonderHulpEnergie),
    Prop("AlInNOpwekking", &Self::AlInNOpwekking))

RAVELO_DEFINE_CLASS(THulpenergieTapwData, TEpgBaseData,
    Prop("WWDisAuxP", &Self::WWDisAuxP),
    Prop("EigenwaardePWDisPump", &Self::EigenwaardePWDisPump).Default(false),
    Prop("PWDisPump", &Self::PWDisPump),
    Prop("FOn", &Self::FOn).Default(1.0),
    Prop("EigenwaardeDeltaPPump", &Self::EigenwaardeDeltaPPump).Default(false),
    Prop("deltaPPump", &Self::deltaPPump),
    Prop("ePump", &Self::ePump).Default(0.2),
    Prop("deltaTW", &Self::deltaTW).Default(5.0),
    Prop("L1", &Self::L1),
    Prop("L2", &Self::L2),
    Prop("R1", &Self::R1).Default(200.0),
    Prop("R2", &Self::R2).Default(400.0),
    Prop("WWDisAuxThAn", &Self::WWDisAuxThAn),
    Prop("Eigenwaarde_ePump", &Self::Eigenwaarde_ePump).Default(false),
    Prop("Eigenwaarde_deltaTW", &Self::Eigenwaarde_deltaTW).Default(false))

RAVELO_DEFINE_CLASS(TLeidingdeelData, TEpgBaseData,
    Prop("Lj", &Self::Lj).NotNegative(),
    Prop("Uj", &Self::Uj),
    Prop("TWCirc", &Self::TWCirc),
    Prop("TWAmbj", &Self::TWAmbj),
    Prop("fx", &Self::fx),
    Prop("tOnjForfaitair", &Self::tOnjForfaitair),
    Prop("AlleenVoorTapw", &Self::AlleenVoorTapw),
    Prop("tOnj", &Self::tOnj),
    Prop("PHEForfaitair", &Self::PHEForfaitair),
    Prop("PHE", &Self::PHE),
    Prop("PHESpec", &Self::PHESpec),
    Prop("PHENom", &Self::PHENom),
    Prop("Minimaal20mmIso", &Self::Minimaal20mmIso))

RAVELO_DEFINE_CLASS(TLeidingdeelDataLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TVatData, TEpgBaseData,
    Prop("TWsto", &Self::TWsto),
    Prop("TWAmbSto", &Self::TWAmbSto),
    Prop("DeltaTStoSB", &Self::DeltaTStoSB),
    Prop("QStoSB", &Self::QStoSB),
    Prop("ASto", &Self::ASto).NotNegative(),
    Prop("AStoForfaitair", &Self::AStoForfaitair),
    Prop("VSto", &Self::VSto).NotNegative(),
    Prop("MiddellijnKleinerDan50cm", &Self::MiddellijnKleinerDan50cm),
    Prop("AlphaSto", &Self::AlphaSto),
    Prop("AlphaStoForfaitair", &Self::AlphaStoForfaitair),
    Prop("IsolatieVoorraadvat", &Self::IsolatieVoorraadvat))

RAVELO_DEFINE_CLASS(TVatDataLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TTapwaterToestel, TEpgBaseData,
    Prop("FWGen", &Self::FWGen),
    Prop("nWGen", &Self::nWGen),
    Prop("EW", &Self::EW),
    Prop("CWgen", &Self::CWgen),
    Prop("Energiedrager", &Self::Energiedrager).Default(edGas_1),
    Prop("KwalVerklaring", &Self::KwalVerklaring))

RAVELO_DEFINE_CLASS(TDirectTapwToestel, TTapwaterToestel,
    Prop("TapwToestelType", &Self::TapwToestelType, &Self::SetTapwToestelType).Default(ttKleinerDan70_0),
    Prop("CWklasse", &Self::CWklasse),
    Prop("eWchpTh", &Self::eWchpTh),
    Prop("eWchpEl", &Self::eWchpEl),
    Prop("EPrElWchp", &Self::EPrElWchp),
    Prop("EexpEl", &Self::EexpEl),
    Prop("Csource", &Self::Csource).Default(1.0))

RAVELO_DEFINE_CLASS(TDirectTapwToestelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TIndirectTapwToestel, TTapwaterToestel,
    Prop("IndirectToestelType", &Self::IndirectToestelType, &Self::SetIndirectToestelType).Default(tiHR107_3),
    Prop("Binnen", &Self::Binnen))

RAVELO_DEFINE_CLASS(TTapwDirectCollectiefToestel, TTapwaterToestel,
    Prop("TapwDirectToestelType", &Self::TapwDirectToestelType, &Self::SetTapwDirectToestelType)
        .Default(cdGasboiler_0),
    Prop("HulpenergieTapwToestel", &Self::HulpenergieTapwToestel))

RAVELO_DEFINE_CLASS(TTapwDirectCollectiefToestelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TTapwIndirectCollectiefToestel, TTapwaterToestel,
    Prop("HulpenergieTapwToestel", &Self::HulpenergieTapwToestel),
    Prop("TapwToestelType", &Self::TapwToestelType, &Self::SetTapwToestelType).Default(ciHR107_3),
    Prop("Vaten", &Self::Vaten),
    Prop("Leidingdelen", &Self::Leidingdelen),
    Prop("IsoVatSysteem", &Self::IsoVatSysteem).Default(iiGeen_0),
    Prop("Binnen", &Self::Binnen).Default(false),
    Prop("combiWKK", &Self::combiWKK).Default(false),
    Prop("ElektrVermogenWKK", &Self::ElektrVermogenWKK).Default(evKleinerGelijk2kW_0),
    Prop("bouwjaarWKKNa2006", &Self::bouwjaarWKKNa2006).Default(false),
    Prop("eWchpTh", &Self::eWchpTh),
    Prop("eWchpEl", &Self::eWchpEl),
    Prop("PWGen", &Self::PWGen),
    Prop("QWGenStoLsAn", &Self::QWGenStoLsAn),
    Prop("QWGenPLsAn", &Self::QWGenPLsAn),
    Prop("EPrElWchp", &Self::EPrElWchp),
    Prop("EexpEl", &Self::EexpEl))

RAVELO_DEFINE_CLASS(TTapwInDirectCollectiefToestelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TTapwIndividueelSysteemData, TEpgBaseData,
    // A solar boiler is an individual system without direct appliances: keep that on saving.
    Prop("TapwToestelLijst", &Self::TapwToestelLijst).WrittenWhenEmpty(),
    Prop("TypeAdditioneelToestel", &Self::TypeAdditioneelToestel, &Self::SetTypeAdditioneelToestel)
        .Default(taGeen_0),
    Prop("IndirectToestel", &Self::IndirectToestel).StoredWhen<Self>([](const Self& s) {
        // IndirectToestel is stored only while the additional appliance is a heat exchanger;
        // SetTypeAdditioneelToestel deletes it for taGeen_0 and taSerieGas_1, so in those states
        // there is nothing to store.
        return s.TypeAdditioneelToestel() == taWarmtewisselaar_2;
    }))

RAVELO_DEFINE_CLASS(TTapwCollectiefSysteemData, TEpgBaseData,
    Prop("nWGen", &Self::nWGen),
    Prop("EW", &Self::EW),
    Prop("Afleverset", &Self::Afleverset).Default(false),
    Prop("GekoppeldVerwSysID", &Self::GekoppeldVerwSysID, &Self::SetGekoppeldVerwSysID),
    Prop("VerliezenForfaitair", &Self::VerliezenForfaitair).Default(true),
    Prop("DirectCollectiefToestelLijst", &Self::DirectCollectiefToestelLijst),
    // A system of direct appliances only: its storage heaters stay gone after reading.
    Prop("InDirectCollectiefToestelLijst", &Self::InDirectCollectiefToestelLijst).WrittenWhenEmpty())

RAVELO_DEFINE_CLASS(TDistributieTapwData, TEpgBaseData,
    Prop("Fon", &Self::Fon),
    Prop("Fx", &Self::Fx),
    Prop("CircSysAltijdAan", &Self::CircSysAltijdAan),
    Prop("TWcirc", &Self::TWcirc),
    Prop("AantalLeidingdelen", &Self::AantalLeidingdelen),
    Prop("MethodeDistr", &Self::MethodeDistr),
    Prop("IsolatieDistrLeid", &Self::IsolatieDistrLeid),
    Prop("nWdisIntExt", &Self::nWdisIntExt),
    Prop("nWdisConv", &Self::nWdisConv),
    Prop("nWdisDist", &Self::nWdisDist))

RAVELO_DEFINE_CLASS(TDoucheWTWData, TEpgBaseData,
    Prop("Aanwezig", &Self::Aanwezig).Default(false),
    Prop("TypeDWTW", &Self::TypeDWTW).StoredWhen<Self>([](const Self& d) { return d.Aanwezig; }),
    Prop("nWshRcd", &Self::nWshRcd).Default(0.4).Fraction().StoredWhen<Self>([](const Self& d) { return d.Aanwezig; }),
    Prop("KwalVerklaring", &Self::KwalVerklaring).StoredWhen<Self>([](const Self& d) { return d.Aanwezig; }))

RAVELO_DEFINE_CLASS(TAfgifteTapwData, TEpgBaseData,
    Prop("WoonTapw", &Self::WoonTapw),
    Prop("LeidBinnen3m", &Self::LeidBinnen3m),
    Prop("MethodeAuitg", &Self::MethodeAuitg),
    Prop("LengteUittapBadk", &Self::LengteUittapBadk).NotNegative(),
    Prop("LengteUittapKeuken", &Self::LengteUittapKeuken).NotNegative(),
    Prop("Din", &Self::Din))

RAVELO_DEFINE_CLASS(TTapwaterSysteemData, TEpgBaseData,
    Prop("QWNd", &Self::QWNd),
    Prop("QWem", &Self::QWem),
    Prop("QWrcd", &Self::QWrcd),
    Prop("QWdis", &Self::QWdis),
    Prop("QWdisNren", &Self::QWdisNren),
    Prop("nWdis", &Self::nWdis),
    Prop("Wren", &Self::Wren),
    Prop("WWauxGen", &Self::WWauxGen),
    Prop("WWauxNgen", &Self::WWauxNgen),
    Prop("WWAux", &Self::WWAux),
    Prop("EPrElWchp", &Self::EPrElWchp),
    Prop("EW", &Self::EW),
    Prop("CSource", &Self::CSource),
    Prop("IsIndividueel", &Self::IsIndividueel, &Self::SetIsIndividueel).Default(true),
    Prop("IsZonneboiler", &Self::IsZonneboiler),
    Prop("IndividueelSysteemData", &Self::IndividueelSysteemData),
    Prop("CollectiefSysteemData", &Self::CollectiefSysteemData),
    Prop("DistributieData", &Self::DistributieData),
    Prop("DoucheWTWData", &Self::DoucheWTWData),
    Prop("AfgifteData", &Self::AfgifteData),
    Prop("HulpenergieData", &Self::HulpenergieData),
    Prop("TapwLevering", &Self::TapwLevering).Default(vlWoon_0),
    Prop("QWGenStoLsAn", &Self::QWGenStoLsAn),
    Prop("QWGenPLsAn", &Self::QWGenPLsAn),
    Prop("QWdisIntExtAn", &Self::QWdisIntExtAn))

RAVELO_DEFINE_CLASS(TTapwaterSysteemLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TTapwaterZoneSystData, TEpgBaseData,
    Prop("TapwSysID", &Self::TapwSysID, &Self::SetTapwSysID),
    Prop("AgZiSi", &Self::AgZiSi).NotNegative(),
    Prop("nWemZiSi", &Self::nWemZiSi),
    Prop("FWZiSi", &Self::FWZiSi),
    Prop("QWndZiSi", &Self::QWndZiSi),
    Prop("QWrcd", &Self::QWrcd),
    Prop("CWndsh", &Self::CWndsh),
    Prop("CWshrcdT", &Self::CWshrcdT),
    Prop("CWshrcdconf", &Self::CWshrcdconf))

RAVELO_DEFINE_CLASS(TTapwaterZoneSystLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TTapwaterData, TEpgBaseData,
    Prop("TapwSysLijst", &Self::TapwSysLijst),
    Prop("QWnd", &Self::QWnd))

// ---------------------------------------------------------------------------------------------
// Auxiliary energy, vessels, pipe parts

THulpenergieTapwToestelData::THulpenergieTapwToestelData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
THulpenergieTapwData::THulpenergieTapwData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
TLeidingdeelData::TLeidingdeelData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
TVatData::TVatData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

// ---------------------------------------------------------------------------------------------
// Appliances

TTapwaterToestel::TTapwaterToestel(TEpgBaseData* parent)
    : TEpgBaseData(parent), FKwalVerklaring(std::make_unique<TKwalVerklaringsdata>(this)) {
    // Every appliance type starts with FWGen at 1.0 and owns its own quality-declaration record;
    // the direct collective appliance additionally sets nWGen to 0.5 in its own constructor.
    FWGen.Initialize(1.0);
}

TTapwaterToestel::~TTapwaterToestel() = default;

TDirectTapwToestel::TDirectTapwToestel(TEpgBaseData* parent) : TTapwaterToestel(parent) {}

void TDirectTapwToestel::SetTapwToestelType(TTapwToestelType value) {
    // Re-assigning the current type returns here and leaves Energiedrager alone, so a carrier the
    // user changed after picking the type survives a repeated set.
    if (value == FTapwToestelType) return;
    FTapwToestelType = value;
    // The carrier follows the declaration order of TTapwToestelType: every type up to ttMicroWKK_7
    // is gas, those after it up to ttCombiWarmtepomp_11 are electric, and later types keep their
    // carrier. Example: switching from ttKleinerDan70_0 to ttCombiWarmtepomp_11 sets edElektr_0,
    // while switching to ttKwalVerkl_12 changes only the type.
    if (value <= ttMicroWKK_7)
        Energiedrager = edGas_1;
    else if (value <= ttCombiWarmtepomp_11)
        Energiedrager = edElektr_0;
    // A declared appliance or a solar boiler keeps the carrier the user gave it.
}

// Of the appliance constructors here, only this one sets Code, always to "2".
TIndirectTapwToestel::TIndirectTapwToestel(TEpgBaseData* parent) : TTapwaterToestel(parent) { Code = "2"; }

void TIndirectTapwToestel::SetIndirectToestelType(TTapwIndirectToestelType value) {
    if (value == FIndirectToestelType) return;
    FIndirectToestelType = value;
    // tiElektrBijZonneboiler_5 forces electricity, tiKwalVerkl_4 keeps the carrier as given, and
    // every other indirect type becomes gas; setting the current type again changes nothing.
    if (value == tiElektrBijZonneboiler_5)
        Energiedrager = edElektr_0;
    else if (value != tiKwalVerkl_4)
        Energiedrager = edGas_1;
}

TTapwDirectCollectiefToestel::TTapwDirectCollectiefToestel(TEpgBaseData* parent)
    : TTapwaterToestel(parent), HulpenergieTapwToestel(std::make_unique<THulpenergieTapwToestelData>(this)) {
    // The base constructor only initialises FWGen, so nWGen gets its starting value of 0.5 here;
    // the auxiliary-energy record is owned by this appliance.
    nWGen.Initialize(0.5);
}

void TTapwDirectCollectiefToestel::SetTapwDirectToestelType(TTapwDirectCollectiefToestelType value) {
    if (value == FTapwDirectToestelType) return;
    FTapwDirectToestelType = value;
    // Only the gas and electric boiler types fix the carrier; any other type, such as
    // cdKwalVerkl_2, keeps the carrier already set.
    if (value == cdGasboiler_0)
        Energiedrager = edGas_1;
    else if (value == cdElektroboiler_1)
        Energiedrager = edElektr_0;
}

// Builds the appliance with its own auxiliary-energy record and empty lists of vessels and pipe
// parts, all parented to this appliance.
TTapwIndirectCollectiefToestel::TTapwIndirectCollectiefToestel(TEpgBaseData* parent)
    : TTapwaterToestel(parent),
      HulpenergieTapwToestel(std::make_unique<THulpenergieTapwToestelData>(this)),
      Vaten(std::make_unique<TVatDataLijst>(this)),
      Leidingdelen(std::make_unique<TLeidingdeelDataLijst>(this)) {}

void TTapwIndirectCollectiefToestel::SetTapwToestelType(TTapwIndirectCollectiefToestelType value) {
    if (value == FTapwToestelType) return;
    FTapwToestelType = value;
    // ciExterneWarmte_5 switches to external heat, ciKwalVerkl_6 keeps the given carrier, and
    // every other type, ciWKK_4 included, becomes gas.
    if (value == ciExterneWarmte_5)
        Energiedrager = edExterneWarmte_4;
    else if (value != ciKwalVerkl_6)
        Energiedrager = edGas_1;
}

bool TTapwIndirectCollectiefToestel::ElVermKleinerDan60() const {
    // True only for the CHP type with a power class at or below ev20kWtot60kW_3, that is classes 0
    // to 3 by list order. Example: ciWKK_4 with ev2kWtot20kW_2 gives true, with ev60kWtot200kW_7,
    // last in the list, it gives false; any other appliance type gives false whatever the class.
    return FTapwToestelType == ciWKK_4 && ElektrVermogenWKK <= ev20kWtot60kW_3;
}

// ---------------------------------------------------------------------------------------------
// System parts

TTapwIndividueelSysteemData::TTapwIndividueelSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent), TapwToestelLijst(std::make_unique<TDirectTapwToestelLijst>(this)) {
    // A new individual system starts with one direct appliance: the first entry, which
    // SetTypeAdditioneelToestel always keeps and which the taSerieGas_1 case requires before
    // adding a second.
    TapwToestelLijst->Add();
}

TTapwIndividueelSysteemData::~TTapwIndividueelSysteemData() = default;

TIndirectTapwToestel* TTapwIndividueelSysteemData::AddIndirectToestel() {
    // Any existing indirect appliance is destroyed first, so each call yields a fresh appliance
    // with default values; the returned pointer stays owned by this object and dangles once
    // DeleteIndirectToestel or another AddIndirectToestel runs.
    IndirectToestel.reset();
    IndirectToestel = std::make_unique<TIndirectTapwToestel>(this);
    return IndirectToestel.get();
}

void TTapwIndividueelSysteemData::DeleteIndirectToestel() { IndirectToestel.reset(); }

// There is no early return, so each call reapplies the list rules even when value equals the
// current type; the new type is stored only after the lists have been reshaped.
void TTapwIndividueelSysteemData::SetTypeAdditioneelToestel(TTapwTypeAdditioneelToestel value) {
    // Trims the direct list to its first appliance by deleting from the end inside one
    // BeginUpdate/EndUpdate pair; an empty or one-item list is left as it is.
    auto deleteAfterFirst = [this] {
        TapwToestelLijst->BeginUpdate();
        while (TapwToestelLijst->Count() > 1) TapwToestelLijst->Delete(TapwToestelLijst->Count() - 1);
        TapwToestelLijst->EndUpdate();
    };
    switch (value) {
        case taGeen_0:
            DeleteIndirectToestel();
            deleteAfterFirst();
            break;
        case taSerieGas_1:
            DeleteIndirectToestel();
            // With no preferred appliance this throws after the indirect appliance is already
            // deleted, while FTypeAdditioneelToestel keeps its old value.
            if (TapwToestelLijst->Count() < 1) throw EAssertionFailed("Assertion failure");
            // A second appliance is added only when exactly one exists; an existing second one,
            // and any beyond it, are kept with their settings.
            if (TapwToestelLijst->Count() < 2) {
                TDirectTapwToestel* second = TapwToestelLijst->Add();
                second->Omschrijving = "Niet-preferent toestel";
                // SetTapwToestelType sets gas again whenever the new appliance's type differs from
                // ttWarmWaterHRww_3, as that type lies within the gas range.
                second->Energiedrager = edGas_1;
                second->SetTapwToestelType(ttWarmWaterHRww_3);
            }
            break;
        case taWarmtewisselaar_2:
            deleteAfterFirst();
            // An existing indirect appliance is kept with its settings; only when none exists is a
            // fresh one created and named.
            if (!IndirectToestel) AddIndirectToestel()->Omschrijving = "Niet-preferent toestel";
            break;
    }
    // A value matching none of the three cases leaves both lists untouched but is still stored.
    FTypeAdditioneelToestel = value;
}

TTapwCollectiefSysteemData::TTapwCollectiefSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      DirectCollectiefToestelLijst(std::make_unique<TTapwDirectCollectiefToestelLijst>(this)),
      InDirectCollectiefToestelLijst(std::make_unique<TTapwInDirectCollectiefToestelLijst>(this)) {
    // A new collective system starts with an empty direct list and one indirect collective
    // appliance.
    InDirectCollectiefToestelLijst->Add();
}

TTapwCollectiefSysteemData::~TTapwCollectiefSysteemData() = default;

int32_t TTapwCollectiefSysteemData::GekoppeldVerwSysID() const { return GekoppeldVerwSys.ID(); }

// The heating-system link is persisted as an ID: the getter reads the ID of the held reference,
// and this setter turns an ID back into a reference with ResolveReference, passing this object.
void TTapwCollectiefSysteemData::SetGekoppeldVerwSysID(int32_t id) {
    GekoppeldVerwSys = ResolveReference<TVerwarmingSysteemData>(*this, id);
}

// ---------------------------------------------------------------------------------------------
// Distribution, emission, shower heat recovery

TDistributieTapwData::TDistributieTapwData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

// Empties every per-pipe-part array together, the numeric ones and FLeidingMat, FMiddellijn and
// FIsodikte alike, so no array keeps entries from an earlier set of pipe parts.
void TDistributieTapwData::ClearLeidingdelen() {
    for (auto* v : {&FLj, &FDinj, &FDuitj, &FTWambj, &FUj, &FQWdisLsOffj}) v->clear();
    for (auto* v : {&FLeidingMat, &FMiddellijn, &FIsodikte}) v->clear();
}

TDoucheWTWData::TDoucheWTWData(TEpgBaseData* parent)
    : TEpgBaseData(parent), FKwalVerklaring(std::make_unique<TKwalVerklaringsdata>(this)) {}

TDoucheWTWData::~TDoucheWTWData() = default;
TAfgifteTapwData::TAfgifteTapwData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

// ---------------------------------------------------------------------------------------------
// The system

TTapwaterSysteemData::TTapwaterSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      IndividueelSysteemData(std::make_unique<TTapwIndividueelSysteemData>(this)),
      DistributieData(std::make_unique<TDistributieTapwData>(this)),
      DoucheWTWData(std::make_unique<TDoucheWTWData>(this)),
      AfgifteData(std::make_unique<TAfgifteTapwData>(this)),
      HulpenergieData(std::make_unique<THulpenergieTapwData>(this)) {}

TTapwaterSysteemData::~TTapwaterSysteemData() = default;

// The constructor builds only the individual part. This setter keeps exactly one part alive by
// destroying the current one and building the other from scratch, so all settings of the discarded
// part are lost. Setting the current value returns early and keeps the existing part and its data.
void TTapwaterSysteemData::SetIsIndividueel(bool value) {
    if (value == IsIndividueel()) return;
    if (value) {
        CollectiefSysteemData.reset();
        IndividueelSysteemData = std::make_unique<TTapwIndividueelSysteemData>(this);
    } else {
        IndividueelSysteemData.reset();
        CollectiefSysteemData = std::make_unique<TTapwCollectiefSysteemData>(this);
    }
}

// True only for an individual system whose direct list is empty while an indirect appliance
// exists; a collective system, or an individual one without any appliance, gives false.
bool TTapwaterSysteemData::IsZonneboiler() const {
    return IndividueelSysteemData && IndividueelSysteemData->TapwToestelLijst->Count() == 0 &&
           IndividueelSysteemData->IndirectToestel != nullptr;
}

void TTapwaterSysteemLijst::Notify(TCollectionItem* item, TCollectionNotification action) {
    // The base list handles the notification first; the clean-up below runs only for deletions and
    // only when this list's parent is a project.
    TNamedEpgList::Notify(item, action);
    if (action != TCollectionNotification::cnDeleting) return;
    auto* project = dynamic_cast<TProjectData*>(Parent());
    if (!project) return;
    const auto* sys = static_cast<const TTapwaterSysteemData*>(item);
    // Each calculation zone drops every entry pointing at the system being deleted, so no zone
    // keeps a reference to a destroyed system; the unchecked cast relies on this list holding only
    // TTapwaterSysteemData items.
    for (TRekenzone* zone : project->GetListOfRekenzones()) zone->TapwaterData->TapwSysLijst->RemoveSystem(sys);
}

// ---------------------------------------------------------------------------------------------
// Hot water per calculation zone

TTapwaterZoneSystData::TTapwaterZoneSystData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

int32_t TTapwaterZoneSystData::TapwSysID() const { return TapwSys.ID(); }

void TTapwaterZoneSystData::SetTapwSysID(int32_t id) {
    TapwSys = ResolveReference<TTapwaterSysteemData>(*this, id);
}

void TTapwaterZoneSystLijst::RemoveSystem(const TTapwaterSysteemData* system) {
    // Walking backwards keeps the indices still to visit valid after a Delete, and every matching
    // entry goes, duplicates included. Example: entries [A, B, A] with A removed delete index 2,
    // skip index 1, delete index 0, leaving [B].
    for (int i = Count() - 1; i >= 0; --i)
        if (Item(i)->TapwSys == system) Delete(i);
}

TTapwaterData::TTapwaterData(TEpgBaseData* parent)
    : TEpgBaseData(parent), TapwSysLijst(std::make_unique<TTapwaterZoneSystLijst>(this)) {}

TTapwaterData::~TTapwaterData() = default;

// ---------------------------------------------------------------------------------------------
// Project queries on hot water and solar systems

TEpgBaseData* TProjectData::VerwSysInUseByInstallaties(const TVerwarmingSysteemData* sys) const {
    // Returns the first object linking to the heating system: collective hot-water systems first,
    // then solar collectors, then PVT items with a collector part. A null sys or no link gives
    // nullptr. Individual hot-water systems are skipped, as the individual part holds no
    // heating-system link.
    if (!sys) return nullptr;
    for (int i = 0; i < TapwSysLijst->Count(); ++i) {
        TTapwaterSysteemData* tapw = TapwSysLijst->Item(i);
        if (tapw->CollectiefSysteemData && tapw->CollectiefSysteemData->GekoppeldVerwSys == sys) return tapw;
    }
    for (int i = 0; i < ZonnecollLijst->Count(); ++i)
        if (ZonnecollLijst->Item(i)->GekoppeldVerwSys == sys) return ZonnecollLijst->Item(i);
    for (int i = 0; i < PVTLijst->Count(); ++i) {
        TPVTdata* pvt = PVTLijst->Item(i);
        if (pvt->Zonnecoll() && pvt->Zonnecoll()->GekoppeldVerwSys == sys) return pvt;
    }
    return nullptr;
}

TEpgBaseData* TProjectData::TapwSysInUseBy(const TTapwaterSysteemData* sys) const {
    // Only solar collectors, stand-alone or inside PVT items, are checked; entries in the
    // calculation zones' TapwSysLijst do not count as use here.
    if (!sys) return nullptr;
    for (int i = 0; i < ZonnecollLijst->Count(); ++i)
        if (ZonnecollLijst->Item(i)->GekoppeldTapwSys == sys) return ZonnecollLijst->Item(i);
    for (int i = 0; i < PVTLijst->Count(); ++i) {
        TPVTdata* pvt = PVTLijst->Item(i);
        if (pvt->Zonnecoll() && pvt->Zonnecoll()->GekoppeldTapwSys == sys) return pvt;
    }
    return nullptr;
}

// Returns true on the first match. In an individual system a match is a direct appliance of type
// ttWarmtepompRetourlucht_9, ttWarmtepompRetourluchtBijlA_10, ttCombiWarmtepomp_11 or
// ttKwalVerkl_12. In a collective system it is a direct cdKwalVerkl_2 or indirect ciKwalVerkl_6
// appliance. The indirect appliance of an individual system is not examined.
bool TProjectData::WPBoilerAanwezig() const {
    for (int i = 0; i < TapwSysLijst->Count(); ++i) {
        const TTapwaterSysteemData* sys = TapwSysLijst->Item(i);
        if (const TTapwIndividueelSysteemData* ind = sys->IndividueelSysteemData.get()) {
            // Each system is searched through whichever part it has; the else branch covers
            // systems without an individual part.
            for (int j = 0; j < ind->TapwToestelLijst->Count(); ++j)
                switch (ind->TapwToestelLijst->Item(j)->TapwToestelType()) {
                    case ttWarmtepompRetourlucht_9:
                    case ttWarmtepompRetourluchtBijlA_10:
                    case ttCombiWarmtepomp_11:
                    case ttKwalVerkl_12: return true;
                    default: break;
                }
        } else if (const TTapwCollectiefSysteemData* coll = sys->CollectiefSysteemData.get()) {
            for (int j = 0; j < coll->DirectCollectiefToestelLijst->Count(); ++j)
                if (coll->DirectCollectiefToestelLijst->Item(j)->TapwDirectToestelType() == cdKwalVerkl_2) return true;
            for (int j = 0; j < coll->InDirectCollectiefToestelLijst->Count(); ++j)
                if (coll->InDirectCollectiefToestelLijst->Item(j)->TapwToestelType() == ciKwalVerkl_6) return true;
        }
    }
    return false;
}

void TProjectData::CheckZonnecollector(TTapwaterSysteemData* sys) {
    // A null system is ignored, as is every collector linked to a different system.
    if (!sys) return;
    for (int i = 0; i < ZonnecollLijst->Count(); ++i) {
        TZonnecollectorData* col = ZonnecollLijst->Item(i);
        if (col->GekoppeldTapwSys != sys) continue;
        // For a collective system the collector reverts to zvVoor_0 and loses its link. An
        // individual system with direct appliances gives zvVoor_0 with the link kept. The
        // solar-boiler shape gives zvNaElektr_2 when the indirect appliance is
        // tiElektrBijZonneboiler_5, else zvNaGas_1. An individual system without appliances leaves
        // the collector unchanged.
        if (!sys->IndividueelSysteemData) {
            col->TypeVerwarming = zvVoor_0;
            col->GekoppeldTapwSys = nullptr;
        } else if (sys->IndividueelSysteemData->TapwToestelLijst->Count() > 0) {
            col->TypeVerwarming = zvVoor_0;
        } else if (const TIndirectTapwToestel* indirect = sys->IndividueelSysteemData->IndirectToestel.get()) {
            const bool elektrisch = indirect->IndirectToestelType() == tiElektrBijZonneboiler_5;
            col->TypeVerwarming = elektrisch ? zvNaElektr_2 : zvNaGas_1;
        }
    }
}

}  // namespace ravelo
