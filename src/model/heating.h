/*
 * Declares the data classes for heating, cooling and humidification: systems kept in named lists,
 * each owning its generators and sub-objects through TOwned members, and data per calculation zone
 * for emission, air-handling units, cooling and humidification. Most fields are public values
 * whose in-class defaults equal the defaults registered for their properties. A few values sit
 * behind setters that keep dependent fields consistent. A heating system's generator list and
 * auxiliary list are paired by index, and only its own add and delete methods update both.
 */
#pragma once
// Heating, cooling and humidification systems, and their data per calculation zone.

#include <cstdint>
#include <memory>
#include <string>

#include "core/base.h"
#include "core/value_sets.h"
#include "model/heating_enums.h"
#include "model/quality_declarations.h"

namespace ravelo {

// ---------------------------------------------------------------------------------------------
// Heating systems

class TVerwarmingSysteemData;

// A heat generator.
class TVerwarmingsToestel : public TEpgBaseData {
    RAVELO_CLASS(TVerwarmingsToestel)
public:
    explicit TVerwarmingsToestel(TEpgBaseData* parent);

    TSoortVerwSysteem SoortVerwSysteem() const { return FSoortVerwSysteem; }
    // The carrier follows the kind; heat pumps also reset their source data.
    void SetSoortVerwSysteem(TSoortVerwSysteem value);

    // Public, so a direct assignment is not checked. SetSoortVerwSysteem overwrites it on every
    // real change of kind except a change to svKwalVerkl_11.
    TEnergiedrager Energiedrager = edGas_1;
    TSubtypeVerwToestel SubtypeVerwToestel = stHR107_4;
    bool Binnen = true;
    TBronWarmtePompWoon BronWarmtePompWoon = bwwBodem_0;
    TBronWarmtePompUbouw BronWarmtePompUbouw = bwuBodem_0;
    TAanvoertempWarmtePomp AanvoertempWarmtePomp = atKleinerGelijk30_0;
    bool VoldoetAanT1414 = false;
    // Compared by ordinal in ElVermKleinerDan60, so the order of TElektrVermogen decides that
    // result.
    TElektrVermogen ElektrVermogenWKK = evKleinerGelijk2kW_0;
    TTypeKwaliteitsVerkl TypeKwalVerkl = tkWKK_0;
    bool bouwjaarWKKNa2006 = false;
    bool WKK_LT = false;
    double eHchpTh = 0;
    double eHchpEl = 0;
    double BetaHgen = 0;
    TMaandWaarden FHGen;
    TMaandWaarden nHGen;
    double PHgen = 0;
    // Set to true only on the first generator, by the heating system's constructor.
    bool PHgenForf = false;
    TMaandWaarden EH;
    double EPrElHchp = 0;
    double EexpEl = 0;

    // Computed on every read; a value read from a file is kept but never used.
    bool LuchtWaterWarmtepomp() const;
    void SetLuchtWaterWarmtepomp(bool value) { FLuchtWaterWarmtepompGelezen = value; }

    // The electric power of a combined heat and power unit is below 60 kW.
    bool ElVermKleinerDan60() const;

    // The heating system whose generator list holds this generator, or null.
    TVerwarmingSysteemData* Systeem() const;

private:
    // Private, so each change of kind passes through SetSoortVerwSysteem and its carrier and heat
    // pump adjustments.
    TSoortVerwSysteem FSoortVerwSysteem = svIndivCVsysteem_0;
    bool FLuchtWaterWarmtepompGelezen = false;
};

class TVerwarmingsToestelLijst : public TEpgBaseList<TVerwarmingsToestel> {
    RAVELO_CLASS(TVerwarmingsToestelLijst)
public:
    explicit TVerwarmingsToestelLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// Auxiliary data for one generator, kept at the same index as that generator in its system's
// generator list. Its quality declaration is created in the constructor and is stored only when
// Berekeningswijze is btKwaliteit_1.
class THulpenergieVerwToestelData : public TEpgBaseData {
    RAVELO_CLASS(THulpenergieVerwToestelData)
public:
    explicit THulpenergieVerwToestelData(TEpgBaseData* parent);

    TMaandWaarden WHAuxGen;
    double mMin = 1.0;
    TBerekeningsWijze Berekeningswijze = btForfaitair_0;
    double PHAuxGenE = 10.0;
    double PHAuxGenSpecTot = 0;
    double fHgenCtr = 0;
    double A = 0, B = 0, C = 0, Bnom = 0;
    int32_t N = 1;
    // Returns the object made by the constructor; ownership stays with this class.
    TKwalVerklaringsdata* KwalVerklaring() const { return FKwalVerklaring.get(); }

private:
    TOwned<TKwalVerklaringsdata> FKwalVerklaring;
};

class THulpenergieVerwToestelDataLijst : public TEpgBaseList<THulpenergieVerwToestelData> {
    RAVELO_CLASS(THulpenergieVerwToestelDataLijst)
public:
    explicit THulpenergieVerwToestelDataLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// Pump data for the whole heating system, plus one auxiliary item per generator.
class THulpenergieVerwData : public TEpgBaseData {
    RAVELO_CLASS(THulpenergieVerwData)
public:
    explicit THulpenergieVerwData(TEpgBaseData* parent);

    int32_t AantalToestMetWaakvlam = 0;
    bool AanvCircPompAanwezig = false;
    double AgHoofdCircPomp = 0;
    double AgAanvCircPomp = 0;
    bool PompRegelingHoofdCircPomp = false;
    bool PompRegelingAanvCircPomp = false;
    double PHauxPuHd = 0;
    TMaandWaarden tHauxPuHd;
    double PHauxPuAd = 0;
    TMaandWaarden tHauxPuAd;
    // Starts with one item and has to stay as long as the owning system's VerwToestellenLijst.
    // DelVerwToestel throws when the two lists no longer line up.
    TOwned<THulpenergieVerwToestelDataLijst> HulpenergieToestelLijst;
};

// A distribution pipe part.
class TVerwLeidingdeel : public TEpgBaseData {
    RAVELO_CLASS(TVerwLeidingdeel)
public:
    explicit TVerwLeidingdeel(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    // Registered as NotNegative, like AgHoofdCircPomp and AgAanvCircPomp.
    double Lj = 0;
    double Duj_diameterisolatie = 0;
    double duj_diameterleiding = 0;
    double lambdaKj = 0;
    double lambdaGj = 0;
    double hj = 0;
    double fxj = 0;
};

class TVerwLeidingdeelLijst : public TEpgBaseList<TVerwLeidingdeel> {
    RAVELO_CLASS(TVerwLeidingdeelLijst)
public:
    explicit TVerwLeidingdeelLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// A heating system: its generators (the first is the preferred one), their auxiliary data
// index for index, its distribution and its results.
class TVerwarmingSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TVerwarmingSysteemData)
public:
    explicit TVerwarmingSysteemData(TEpgBaseData* parent);

    bool IndivdueelSys = true;
    bool GebouwGebondenWarmte = false;
    bool ExtDistrForfaitair = true;
    TOwned<TVerwLeidingdeelLijst> LeidingDelenLijst;
    TTemperatuurNiveau TemperatuurNiveau = tnHT_1;
    bool EnergiefrNietprefObvAantToest = false;
    TOwned<THulpenergieVerwData> HulpenergieData;
    // The constructor creates the preferred generator at index 0.
    TOwned<TVerwarmingsToestelLijst> VerwToestellenLijst;
    bool IndividueleRegeling = true;
    bool GeisoleerdeLeidingen = false;
    bool Koelmiddel = false;
    bool GeisoleerdeLeidingenKruipruimte = false;
    bool OngeisoleerdeLeidingenKruipruimte = false;
    bool GeisoleerdeLeidingenBinnenOnverwRuimte = false;
    bool OngeisoleerdeLeidingenBinnenOnverwRuimte = false;
    bool OngeisoleerdeVerdelerVerzamelaar = false;
    bool InblGevelGeisoleerdeKanalen = false;
    bool InblGevelOngeisoleerdeKanalen = false;
    bool BuffervatBuitenVerwRuimte = false;
    bool IndivBemetering = false;
    bool DoubletRegeneratie = false;
    // Set to true by SetSoortVerwSysteem when one of this system's generators becomes a heat pump,
    // provided that generator's Systeem() finds this object.
    bool BodemRegeneratie = false;
    double CSource = 0;
    TEnergiedragerMaandWaarden EH;
    TLevering VerwLevering = vlWoon_0;
    TMaandWaarden QHdis;
    TMaandWaarden QHdisNren;
    TMaandWaarden nHgen;
    double EHaux = 0;
    double PHem = 0;
    TMaandWaarden WHauxNgen;
    TMaandWaarden WHauxGen;
    TMaandWaarden WHaux;
    double EPrElHchp = 0;

    // A new generator at the end, with its auxiliary item at the same index.
    TVerwarmingsToestel* AddVerwToestel();
    // Removes the generator and the auxiliary item at its index.
    void DelVerwToestel(TVerwarmingsToestel* toestel);
    // The preferred (first) generator, or null.
    TVerwarmingsToestel* PreferentToestel() const;
};

class TVerwarmingsystemenLijst : public TNamedEpgList<TVerwarmingSysteemData> {
    RAVELO_CLASS(TVerwarmingsystemenLijst)
public:
    explicit TVerwarmingsystemenLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Verwarmingssysteem ") {}
};

// ---------------------------------------------------------------------------------------------
// Heating per calculation zone

class TAfgifteSysteem : public TEpgBaseData {
    RAVELO_CLASS(TAfgifteSysteem)
public:
    explicit TAfgifteSysteem(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TAfgifteSysVerw AfgifteType = asRadBuitenwGrGelijk25_1;
    bool KleinerDan8m = true;
    bool TEmAvgGroterDan50 = true;
    double nHemAfgSys = 0.95;
};

class TAfgifteSystemenLijst : public TNamedEpgList<TAfgifteSysteem> {
    RAVELO_CLASS(TAfgifteSystemenLijst)
public:
    // Two blanks before the number.
    explicit TAfgifteSystemenLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Afgiftesysteem  ") {}
};

// The emission of one floor.
class TAfgifteVerwPerVerdiepingData : public TEpgBaseData {
    RAVELO_CLASS(TAfgifteVerwPerVerdiepingData)
public:
    explicit TAfgifteVerwPerVerdiepingData(TEpgBaseData* parent);
    // Starts with one emission system, made by the constructor.
    TOwned<TAfgifteSystemenLijst> AfgifteSysLijst;
    double nHemPerVerd = 0;
};

class TAfgifteVerwPerVerdiepingLijst : public TEpgBaseList<TAfgifteVerwPerVerdiepingData> {
    RAVELO_CLASS(TAfgifteVerwPerVerdiepingLijst)
public:
    explicit TAfgifteVerwPerVerdiepingLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TAfgifteVerwData : public TEpgBaseData {
    RAVELO_CLASS(TAfgifteVerwData)
public:
    explicit TAfgifteVerwData(TEpgBaseData* parent);
    // Starts with one floor.
    TOwned<TAfgifteVerwPerVerdiepingLijst> Verdiepingen;
    TMaandWaarden nHem;
};

// Air-handling unit, heating.
class TLBKData : public TEpgBaseData {
    RAVELO_CLASS(TLBKData)
public:
    explicit TLBKData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TMaandWaarden QHnd, bHVEMechAHU, qHAHUVeMn, qHAHUVe, THAHUSup, THAHUMix, DeltaTHAHUfans;
    double fHAHUVe = 0;
    double fHAHUMix = 0;
    double THAHUReturn = 0;
    bool InGebruik = false;
};

// Heating data of one calculation zone. It owns its emission data and its air-handling unit data,
// both created by the constructor.
class TVerwarmingData : public TEpgBaseData {
    RAVELO_CLASS(TVerwarmingData)
public:
    explicit TVerwarmingData(TEpgBaseData* parent);
    TMaandWaarden QHnd, QHgn, QHht, fHnd, QHem, QHAhu;
    TOwned<TAfgifteVerwData> AfgifteData;
    TOwned<TLBKData> LBK;
    bool MaaktGebruikVanHoofdCircPomp = true;
    bool MaaktGebruikVanAanvCircPomp = false;
};

// ---------------------------------------------------------------------------------------------
// Cooling systems

class THulpKoelToestel : public TEpgBaseData {
    RAVELO_CLASS(THulpKoelToestel)
public:
    explicit THulpKoelToestel(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double PCAuxGenE = 0, PCAuxGenSpec = 0, PCAuxGenSource = 0, fCgenCtr = 0, nCgenExcl = 0;
    bool OokVerw = false;
    bool NopwInclStandBy = false;
};

// A cooling generator; kind, subtype and carrier are kept consistent by the setters.
class TKoelToestel : public TEpgBaseData {
    RAVELO_CLASS(TKoelToestel)
public:
    explicit TKoelToestel(TEpgBaseData* parent);

    TSoortKoelSysteem SoortKoelSysteem() const { return FSoortKoelSysteem; }
    void SetSoortKoelSysteem(TSoortKoelSysteem value);
    // Public, so a direct assignment bypasses DragerToegestaan; the kind and subtype setters
    // replace a forbidden carrier.
    TEnergiedrager Energiedrager = edGas_1;
    TSubTypeKoelToestel SubtypeKoelToestel() const { return FSubtypeKoelToestel; }
    void SetSubtypeKoelToestel(TSubTypeKoelToestel value);
    TTypeKwaliteitsVerkl TypeKwalVerkl = tkWKK_0;
    TElektrVermogen ElektrVermogen = evKleinerGelijk2kW_0;
    double PasTotCMK = 0, PcgenTotAMK = 0, PhiStoTotSTO = 0, eCchpTh = 0, eCchpEl = 0, PCgen = 0;
    bool BerekenPCgen = false;
    TMaandWaarden FCGen, nCGen;
    double fPdel = 0;
    // Each cooling generator owns its auxiliary data, so cooling has no parallel list to keep
    // aligned.
    TOwned<THulpKoelToestel> Hulpenergie;
    TMaandWaarden EC;
    double EPrElCchp = 0;

    // The consistency rules, for any kind and subtype.
    static bool SubtypeToegestaan(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype);
    static bool GeenSubtype(TSoortKoelSysteem kind);  // no subtype applies to the kind
    static bool DragerToegestaan(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype, TEnergiedrager carrier);
    // Keeps current when it fits or the kind has no subtype; otherwise gives the lowest allowed
    // subtype.
    static TSubTypeKoelToestel StandaardSubtype(TSoortKoelSysteem kind, TSubTypeKoelToestel current);
    // A single allowed carrier wins; otherwise edGas_1 if allowed, else the lowest allowed.
    static TEnergiedrager StandaardDrager(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype);

private:
    // Kind and subtype are private so that changes go through the setters, which keep
    // Energiedrager allowed for the pair.
    TSoortKoelSysteem FSoortKoelSysteem = skCompressie_0;
    TSubTypeKoelToestel FSubtypeKoelToestel = sskStandaard_0;
};

// Names the first generator "Preferent toestel" and every later one "Niet-preferent toestel".
class TKoelToestellenLijst : public TEpgBaseList<TKoelToestel> {
    RAVELO_CLASS(TKoelToestellenLijst)
public:
    explicit TKoelToestellenLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}

protected:
    // Names a new item from the list's count.
    void NameNewItem(TEpgBaseData& item) override;
};

class TKoelSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TKoelSysteemData)
public:
    explicit TKoelSysteemData(TEpgBaseData* parent);

    TTemperatuurNiveau TemperatuurNiveau = tnLT_0;
    TMaandWaarden QCemSys, nCgen, nCem, nCdis, nCdisExt, nCdisDist, tConMi;
    double BetaCgen = 0;
    TMaandWaarden QCdis, QdhumNdSys, QCAHUSys, QCdisNren;
    bool Koelmiddel = false;
    bool NopwInclVentilator = false;
    bool GeslotenCircuit = false;
    bool ToerenRegOpwekkers = false;
    bool ToerenRegCircPompen = false;
    TLevering KoelLevering = vlWoon_0;
    // Starts with one generator, made by the constructor.
    TOwned<TKoelToestellenLijst> KoelToestellenLijst;
    bool PCgenForf = false;
    double PCGenTot = 0, PCAuxGenSpec = 0, PCAuxGenSource = 0;
    TEnergiedragerMaandWaarden EC;
    TMaandWaarden WCauxNgen, WCauxGen, WCaux;

    // Only appends to the list; each generator carries its own Hulpenergie, so nothing else needs
    // updating.
    TKoelToestel* AddKoelToestel() { return KoelToestellenLijst->Add(); }
};

class TKoelSysteemLijst : public TNamedEpgList<TKoelSysteemData> {
    RAVELO_CLASS(TKoelSysteemLijst)
public:
    explicit TKoelSysteemLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Koelsysteem ") {}
};

// ---------------------------------------------------------------------------------------------
// Cooling per calculation zone

class TLBK_KoelData : public TEpgBaseData {
    RAVELO_CLASS(TLBK_KoelData)
public:
    explicit TLBK_KoelData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TMaandWaarden QCSensAhuNd, bCVEMechAHU, qCAHUVeMn, qCAHUVe, TCAHUSup, TCAHUMix;
    double TCAHUReturn = 0;
    TMaandWaarden DeltaTCAHUfans;
    double fCAHUVe = 0;
    TMaandWaarden fCAHUMix;
    double fCdHum = 0;
    bool InGebruik = false;
};

// Cooling data of one calculation zone. Gekoeld looks up this object's grandparent as the climate
// zone.
class TKoelingData : public TEpgBaseData {
    RAVELO_CLASS(TKoelingData)
public:
    explicit TKoelingData(TEpgBaseData* parent);

    // True only while the flag is set and the zone's climate zone has a cooling system.
    bool Gekoeld() const;
    void SetGekoeld(bool value) { FGekoeld = value; }
    // The stored flag as set, without the climate zone check that Gekoeld adds.
    bool GekoeldVlag() const { return FGekoeld; }

    TOwned<TLBK_KoelData> LBK;
    TMaandWaarden QCnd, QCgn, QCht, fCnd, QCAhu, QCDhumNd;

private:
    bool FGekoeld = false;
};

// ---------------------------------------------------------------------------------------------
// Humidification

class TBevochtigingsSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TBevochtigingsSysteemData)
public:
    explicit TBevochtigingsSysteemData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TBevType BevType = bsElektr_0;
    bool VochtTerugwinning = false;
    double nHum = 0;
    double nHgen = 0;
    TEnergiedrager Energiedrager = edElektr_0;
};

class TBevochtigingsSysteemLijst : public TNamedEpgList<TBevochtigingsSysteemData> {
    RAVELO_CLASS(TBevochtigingsSysteemLijst)
public:
    explicit TBevochtigingsSysteemLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Bevochtigingsysteem ") {}
};

class TBevochtigingsData : public TEpgBaseData {
    RAVELO_CLASS(TBevochtigingsData)
public:
    explicit TBevochtigingsData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

    int32_t BevSysID() const;
    void SetBevSysID(int32_t id);
    // The referenced system; null once it has been destroyed.
    TBevochtigingsSysteemData* BevSys() const { return FBevSys; }
    // Sets the reference directly, with no id lookup.
    void SetBevSys(TBevochtigingsSysteemData* sys) { FBevSys = sys; }

    double AgHum = 0;
    TEnergiedragerMaandWaarden Ehum, QhumNd;
    TMaandWaarden qveHum;
    double Xhum = 0;
    double qvgSpec = 0;

private:
    // Its ID() is the value BevSysID publishes.
    TRef<TBevochtigingsSysteemData> FBevSys;
};

}  // namespace ravelo
