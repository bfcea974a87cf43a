/*
 * Describes hot tap water as a tree of data objects. A system holds an individual part (direct
 * appliances plus an optional indirect one) or a collective part (lists of direct and indirect
 * collective appliances), next to its distribution, shower heat recovery, emission and
 * auxiliary-energy parts. Every appliance derives from one abstract base and reports its kind
 * through ToestelSoort, so callers can branch on the kind without casting. Whether a system is
 * individual is read from which part pointer is filled, and SetIsIndividueel swaps that part.
 * Calculation zones reach the systems through TTapwaterData, whose entries refer to one system and
 * carry the zone's share and results.
 */
#pragma once
// Hot tap water systems: individual and collective appliances, distribution, emission, shower heat
// recovery and auxiliary energy; and the per-zone link to the systems that serve a zone.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/base.h"
#include "core/errors.h"
#include "core/value_sets.h"
#include "model/heating.h"
#include "model/hot_water_enums.h"
#include "model/quality_declarations.h"

namespace ravelo {

class TTapwaterSysteemData;

// ---------------------------------------------------------------------------------------------
// Auxiliary energy

// Auxiliary energy of a collective appliance.
class THulpenergieTapwToestelData : public TEpgBaseData {
    // Holds the monthly and scalar auxiliary-energy values of one collective appliance. Both
    // collective appliance kinds own one through HulpenergieTapwToestel.
    RAVELO_CLASS(THulpenergieTapwToestelData)
public:
    explicit THulpenergieTapwToestelData(TEpgBaseData* parent);

    TMaandWaarden WWAuxGen;
    TMaandWaarden FWGen;
    double PWAuxGenE = 0;
    // Derived on every call rather than stored, so it cannot drift from its three parts. With
    // PWAuxGenVSpec 10, PWAuxGenHsSpec 5 and PWAuxGenSPSpec 2 it returns 17.
    double PWAuxGenSpecTot() const { return PWAuxGenVSpec + PWAuxGenHsSpec + PWAuxGenSPSpec; }
    double PWAuxGenVSpec = 0;
    double PWAuxGenHsSpec = 0;
    double PWAuxGenSPSpec = 0;
    bool ZonderHulpEnergie = false;
    bool AlInNOpwekking = false;
};

// Auxiliary energy of the distribution (circulation pump).
class THulpenergieTapwData : public TEpgBaseData {
    // One of these is owned per system through TTapwaterSysteemData::HulpenergieData. The in-class
    // initialisers give FOn 1.0, ePump 0.2, deltaTW 5.0, R1 200 and R2 400; every other scalar
    // starts at zero and every flag at false.
    RAVELO_CLASS(THulpenergieTapwData)
public:
    explicit THulpenergieTapwData(TEpgBaseData* parent);

    TMaandWaarden WWDisAuxP;
    bool EigenwaardePWDisPump = false;
    double PWDisPump = 0;
    double FOn = 1.0;
    bool EigenwaardeDeltaPPump = false;
    double deltaPPump = 0;
    double ePump = 0.2;
    double deltaTW = 5.0;
    double L1 = 0;
    double L2 = 0;
    double R1 = 200.0;
    double R2 = 400.0;
    double WWDisAuxThAn = 0;
    bool Eigenwaarde_ePump = false;
    bool Eigenwaarde_deltaTW = false;
};

// ---------------------------------------------------------------------------------------------
// Vessels and pipe parts of collective appliances

class TLeidingdeelData : public TEpgBaseData {
    // One pipe part of a collective indirect appliance, kept in the list owned by
    // TTapwIndirectCollectiefToestel::Leidingdelen.
    RAVELO_CLASS(TLeidingdeelData)
public:
    explicit TLeidingdeelData(TEpgBaseData* parent);

    double Lj = 0;
    double Uj = 0;
    double TWCirc = 0;
    double TWAmbj = 0;
    double fx = 0;
    bool tOnjForfaitair = false;
    bool AlleenVoorTapw = false;
    double tOnj = 0;
    bool PHEForfaitair = false;
    double PHE = 0;
    double PHESpec = 0;
    double PHENom = 0;
    bool Minimaal20mmIso = false;
};

// Like every list class in this file, it only fixes the element type and hands the owning object
// to the base list as parent.
class TLeidingdeelDataLijst : public TEpgBaseList<TLeidingdeelData> {
    RAVELO_CLASS(TLeidingdeelDataLijst)
public:
    explicit TLeidingdeelDataLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TVatData : public TEpgBaseData {
    // One storage vessel of a collective indirect appliance, kept in the list owned by
    // TTapwIndirectCollectiefToestel::Vaten.
    RAVELO_CLASS(TVatData)
public:
    explicit TVatData(TEpgBaseData* parent);

    double TWsto = 0;
    double TWAmbSto = 0;
    double DeltaTStoSB = 0;
    double QStoSB = 0;
    double ASto = 0;
    bool AStoForfaitair = false;
    double VSto = 0;
    bool MiddellijnKleinerDan50cm = false;
    double AlphaSto = 0;
    bool AlphaStoForfaitair = false;
    TIsolatieVoorraadvat IsolatieVoorraadvat = ivGeen_0;
};

class TVatDataLijst : public TEpgBaseList<TVatData> {
    RAVELO_CLASS(TVatDataLijst)
public:
    explicit TVatDataLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// ---------------------------------------------------------------------------------------------
// Appliances

// Base of every hot-water appliance.
class TTapwaterToestel : public TEpgBaseData {
    // Abstract, because ToestelSoort is pure, so only the four subclasses below can be created.
    // Each returns a different fixed kind: tsIndvDir_0, tsIndvIndir_1, tsCollDir_2 or
    // tsCollIndir_3.
    RAVELO_CLASS(TTapwaterToestel)
public:
    explicit TTapwaterToestel(TEpgBaseData* parent);
    ~TTapwaterToestel() override;

    TMaandWaarden FWGen;  // all entries 1.0 in a new appliance
    TMaandWaarden nWGen;
    TEnergiedragerMaandWaarden EW;
    double CWgen = 0;
    TEnergiedrager Energiedrager = edGas_1;
    // Gives read access only; callers cannot replace the private FKwalVerklaring through it.
    TKwalVerklaringsdata* KwalVerklaring() const { return FKwalVerklaring.get(); }

    virtual TTapwToestelSoort ToestelSoort() const = 0;

private:
    TOwned<TKwalVerklaringsdata> FKwalVerklaring;
};

// Individual appliance that heats the water itself.
class TDirectTapwToestel : public TTapwaterToestel {
    RAVELO_CLASS(TDirectTapwToestel)
public:
    explicit TDirectTapwToestel(TEpgBaseData* parent);
    TTapwToestelSoort ToestelSoort() const override { return tsIndvDir_0; }

    TTapwToestelType TapwToestelType() const { return FTapwToestelType; }
    // The carrier follows the type.
    void SetTapwToestelType(TTapwToestelType value);
    TCWklasse CWklasse = cwAanrecht_0;
    double eWchpTh = 0;
    double eWchpEl = 0;
    double EPrElWchp = 0;
    double EexpEl = 0;
    double Csource = 1.0;

private:
    // Kept private so that every change goes through SetTapwToestelType and cannot leave
    // Energiedrager out of step with the type. The in-class default is ttKleinerDan70_0.
    TTapwToestelType FTapwToestelType = ttKleinerDan70_0;
};

class TDirectTapwToestelLijst : public TEpgBaseList<TDirectTapwToestel> {
    RAVELO_CLASS(TDirectTapwToestelLijst)
public:
    explicit TDirectTapwToestelLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// Individual appliance that heats the water through a heat exchanger of another heat source.
class TIndirectTapwToestel : public TTapwaterToestel {
    RAVELO_CLASS(TIndirectTapwToestel)
public:
    explicit TIndirectTapwToestel(TEpgBaseData* parent);
    TTapwToestelSoort ToestelSoort() const override { return tsIndvIndir_1; }

    TTapwIndirectToestelType IndirectToestelType() const { return FIndirectToestelType; }
    void SetIndirectToestelType(TTapwIndirectToestelType value);
    bool Binnen = false;

private:
    // Private for the same reason, so writes go through SetIndirectToestelType. Its default is
    // tiHR107_3, not the first enumerator.
    TTapwIndirectToestelType FIndirectToestelType = tiHR107_3;
};

class TTapwDirectCollectiefToestel : public TTapwaterToestel {
    RAVELO_CLASS(TTapwDirectCollectiefToestel)
public:
    explicit TTapwDirectCollectiefToestel(TEpgBaseData* parent);
    TTapwToestelSoort ToestelSoort() const override { return tsCollDir_2; }

    TTapwDirectCollectiefToestelType TapwDirectToestelType() const { return FTapwDirectToestelType; }
    void SetTapwDirectToestelType(TTapwDirectCollectiefToestelType value);
    // Only the two collective appliance kinds own auxiliary-energy data; the individual kinds have
    // none.
    TOwned<THulpenergieTapwToestelData> HulpenergieTapwToestel;

private:
    TTapwDirectCollectiefToestelType FTapwDirectToestelType = cdGasboiler_0;
};

class TTapwDirectCollectiefToestelLijst : public TEpgBaseList<TTapwDirectCollectiefToestel> {
    RAVELO_CLASS(TTapwDirectCollectiefToestelLijst)
public:
    explicit TTapwDirectCollectiefToestelLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TTapwIndirectCollectiefToestel : public TTapwaterToestel {
    RAVELO_CLASS(TTapwIndirectCollectiefToestel)
public:
    explicit TTapwIndirectCollectiefToestel(TEpgBaseData* parent);
    TTapwToestelSoort ToestelSoort() const override { return tsCollIndir_3; }

    TOwned<THulpenergieTapwToestelData> HulpenergieTapwToestel;
    TTapwIndirectCollectiefToestelType TapwToestelType() const { return FTapwToestelType; }
    void SetTapwToestelType(TTapwIndirectCollectiefToestelType value);
    // Vessels and pipe parts belong to the indirect collective appliance alone;
    // TTapwDirectCollectiefToestel has neither.
    TOwned<TVatDataLijst> Vaten;
    TOwned<TLeidingdeelDataLijst> Leidingdelen;
    TIsolatieIndirVatSys IsoVatSysteem = iiGeen_0;
    bool Binnen = false;
    bool combiWKK = false;
    TElektrVermogen ElektrVermogenWKK = evKleinerGelijk2kW_0;
    bool bouwjaarWKKNa2006 = false;
    double eWchpTh = 0;
    double eWchpEl = 0;
    double PWGen = 0;
    double QWGenStoLsAn = 0;
    double QWGenPLsAn = 0;
    double EPrElWchp = 0;
    double EexpEl = 0;

    // A combined heat and power unit of at most 60 kW electric.
    bool ElVermKleinerDan60() const;

private:
    TTapwIndirectCollectiefToestelType FTapwToestelType = ciHR107_3;
};

class TTapwInDirectCollectiefToestelLijst : public TEpgBaseList<TTapwIndirectCollectiefToestel> {
    RAVELO_CLASS(TTapwInDirectCollectiefToestelLijst)
public:
    explicit TTapwInDirectCollectiefToestelLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// ---------------------------------------------------------------------------------------------
// The two system kinds

class TTapwIndividueelSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TTapwIndividueelSysteemData)
public:
    explicit TTapwIndividueelSysteemData(TEpgBaseData* parent);
    ~TTapwIndividueelSysteemData() override;

    TOwned<TDirectTapwToestelLijst> TapwToestelLijst;  // the first is the preferred one
    TTapwTypeAdditioneelToestel TypeAdditioneelToestel() const { return FTypeAdditioneelToestel; }
    // Adds or removes the second appliance; the rules also run when the value does not change.
    void SetTypeAdditioneelToestel(TTapwTypeAdditioneelToestel value);
    // At most one indirect appliance sits next to the list of direct ones, and this pointer may be
    // empty. IsZonneboiler tests it together with an empty direct list.
    TOwned<TIndirectTapwToestel> IndirectToestel;

    // Replaces any indirect appliance by a new one.
    TIndirectTapwToestel* AddIndirectToestel();
    void DeleteIndirectToestel();

private:
    TTapwTypeAdditioneelToestel FTypeAdditioneelToestel = taGeen_0;
};

class TTapwCollectiefSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TTapwCollectiefSysteemData)
public:
    explicit TTapwCollectiefSysteemData(TEpgBaseData* parent);
    ~TTapwCollectiefSysteemData() override;

    TMaandWaarden nWGen;
    TEnergiedragerMaandWaarden EW;
    bool Afleverset = false;
    // The linked heating system is held as a reference and can also be read and set as a number
    // through GekoppeldVerwSysID and SetGekoppeldVerwSysID. TTapwaterZoneSystData pairs TapwSys
    // with TapwSysID in the same way.
    TRef<TVerwarmingSysteemData> GekoppeldVerwSys;
    int32_t GekoppeldVerwSysID() const;
    void SetGekoppeldVerwSysID(int32_t id);
    bool VerliezenForfaitair = true;
    // A collective system owns both appliance lists at once, so it can hold direct and indirect
    // collective appliances side by side.
    TOwned<TTapwDirectCollectiefToestelLijst> DirectCollectiefToestelLijst;
    TOwned<TTapwInDirectCollectiefToestelLijst> InDirectCollectiefToestelLijst;
};

// ---------------------------------------------------------------------------------------------
// Distribution, emission, shower heat recovery

class TDistributieTapwData : public TEpgBaseData {
    RAVELO_CLASS(TDistributieTapwData)
public:
    explicit TDistributieTapwData(TEpgBaseData* parent);

    double Fon = 0;
    double Fx = 0;
    bool CircSysAltijdAan = false;
    double TWcirc = 0;
    // Counts only FLj. The other per-part vectors are filled by their own Add calls, so index i
    // names the same pipe part in each only while the calculation appends one value to every
    // vector per part.
    int32_t AantalLeidingdelen() const { return static_cast<int32_t>(FLj.size()); }
    TDistrTapw MethodeDistr = dtForfaitair_0;
    TIsolatieLeidingenDistrSys IsolatieDistrLeid = ilGeen_0;
    double nWdisIntExt = 0;
    double nWdisConv = 0;
    double nWdisDist = 0;

    // Working values per pipe part, filled by the calculation; never stored.
    void ClearLeidingdelen();
    void AddLj(double v) { FLj.push_back(v); }
    // at() checks bounds: an index at or past the count throws std::out_of_range. A negative index
    // such as -1 becomes a huge size_t and throws as well.
    double GetLj(int i) const { return FLj.at(static_cast<size_t>(i)); }
    void AddDinj(double v) { FDinj.push_back(v); }
    double GetDinj(int i) const { return FDinj.at(static_cast<size_t>(i)); }
    void AddDuitj(double v) { FDuitj.push_back(v); }
    double GetDuitj(int i) const { return FDuitj.at(static_cast<size_t>(i)); }
    void AddTWambj(double v) { FTWambj.push_back(v); }
    double GetTWambj(int i) const { return FTWambj.at(static_cast<size_t>(i)); }
    void AddUj(double v) { FUj.push_back(v); }
    double GetUj(int i) const { return FUj.at(static_cast<size_t>(i)); }
    void AddQWdisLsOffj(double v) { FQWdisLsOffj.push_back(v); }
    // The off-time losses alone; they are refilled on every calculation.
    void ClearQWdisLsOffj() { FQWdisLsOffj.clear(); }
    // Counted apart from AantalLeidingdelen because ClearQWdisLsOffj empties this vector alone, so
    // the two counts can differ while a calculation is refilling the off-time losses.
    int32_t AantalQWdisLsOffj() const { return static_cast<int32_t>(FQWdisLsOffj.size()); }
    double GetQWdisLsOffj(int i) const { return FQWdisLsOffj.at(static_cast<size_t>(i)); }
    // The last three per-part vectors hold int32_t values instead of double, and each has its own
    // accessor pair.
    void AddLeidingMat(int32_t v) { FLeidingMat.push_back(v); }
    int32_t GetLeidingMat(int i) const { return FLeidingMat.at(static_cast<size_t>(i)); }
    void AddMiddellijn(int32_t v) { FMiddellijn.push_back(v); }
    int32_t GetMiddellijn(int i) const { return FMiddellijn.at(static_cast<size_t>(i)); }
    void AddIsodikte(int32_t v) { FIsodikte.push_back(v); }
    int32_t GetIsodikte(int i) const { return FIsodikte.at(static_cast<size_t>(i)); }

private:
    // Private, so outside code can only append or read by index; no member replaces or removes a
    // single entry.
    std::vector<double> FLj, FDinj, FDuitj, FTWambj, FUj, FQWdisLsOffj;
    std::vector<int32_t> FLeidingMat, FMiddellijn, FIsodikte;
};

class TDoucheWTWData : public TEpgBaseData {
    RAVELO_CLASS(TDoucheWTWData)
public:
    explicit TDoucheWTWData(TEpgBaseData* parent);
    ~TDoucheWTWData() override;

    bool Aanwezig = false;
    TTypeDWTW TypeDWTW = tdKoudepoortEnInlaat_0;
    double nWshRcd = 0.4;
    TKwalVerklaringsdata* KwalVerklaring() const { return FKwalVerklaring.get(); }

private:
    TOwned<TKwalVerklaringsdata> FKwalVerklaring;
};

class TAfgifteTapwData : public TEpgBaseData {
    RAVELO_CLASS(TAfgifteTapwData)
public:
    explicit TAfgifteTapwData(TEpgBaseData* parent);

    TWoonTapw WoonTapw = wtBeide_0;
    bool LeidBinnen3m = false;
    bool MethodeAuitg = false;
    TLengteUittap LengteUittapBadk = lu0tot2_0;
    TLengteUittap LengteUittapKeuken = lu0tot2_0;
    TDin Din = dinKleinerDan8_0;
};

// ---------------------------------------------------------------------------------------------
// The system

class TTapwaterSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TTapwaterSysteemData)
public:
    explicit TTapwaterSysteemData(TEpgBaseData* parent);
    ~TTapwaterSysteemData() override;

    TMaandWaarden QWNd, QWem, QWrcd, QWdis, QWdisNren, nWdis, Wren, WWauxGen, WWauxNgen;
    double WWAux = 0;
    double EPrElWchp = 0;
    TEnergiedragerMaandWaarden EW;
    double CSource = 0;
    // The kind is not kept as a flag: a system counts as individual exactly when
    // IndividueelSysteemData holds an object. Any code that fills or empties that pointer changes
    // the answer.
    bool IsIndividueel() const { return static_cast<bool>(IndividueelSysteemData); }
    // Switching the kind replaces the system part by a new one of the other kind.
    void SetIsIndividueel(bool value);
    // Individual, without direct appliances, with an indirect appliance.
    bool IsZonneboiler() const;
    TOwned<TTapwIndividueelSysteemData> IndividueelSysteemData;
    TOwned<TTapwCollectiefSysteemData> CollectiefSysteemData;
    TOwned<TDistributieTapwData> DistributieData;
    TOwned<TDoucheWTWData> DoucheWTWData;
    TOwned<TAfgifteTapwData> AfgifteData;
    TOwned<THulpenergieTapwData> HulpenergieData;
    TLevering TapwLevering = vlWoon_0;
    double QWGenStoLsAn = 0;
    double QWGenPLsAn = 0;
    double QWdisIntExtAn = 0;
};

// The project's hot tap water systems; deleting one removes the zone entries that refer to it.
class TTapwaterSysteemLijst : public TNamedEpgList<TTapwaterSysteemData> {
    RAVELO_CLASS(TTapwaterSysteemLijst)
public:
    explicit TTapwaterSysteemLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Tapwatersysteem ") {}

protected:
    void Notify(TCollectionItem* item, TCollectionNotification action) override;
};

// ---------------------------------------------------------------------------------------------
// Hot water per calculation zone

// One system serving the zone, with the zone's share.
class TTapwaterZoneSystData : public TEpgBaseData {
    // The monthly QWndZiSi and QWrcd and the scalar shares belong to this zone–system pair, not to
    // the system, so one system serving two zones has two sets of these values.
    RAVELO_CLASS(TTapwaterZoneSystData)
public:
    explicit TTapwaterZoneSystData(TEpgBaseData* parent);

    int32_t TapwSysID() const;
    void SetTapwSysID(int32_t id);
    TRef<TTapwaterSysteemData> TapwSys;
    double AgZiSi = 0;
    double nWemZiSi = 0;
    double FWZiSi = 0;
    TMaandWaarden QWndZiSi;
    TMaandWaarden QWrcd;
    double CWndsh = 0;
    double CWshrcdT = 0;
    double CWshrcdconf = 0;
};

// RemoveSystem searches from the end, so deleting an entry never shifts the entries still to be
// checked, which all sit before it.
class TTapwaterZoneSystLijst : public TEpgBaseList<TTapwaterZoneSystData> {
    RAVELO_CLASS(TTapwaterZoneSystLijst)
public:
    explicit TTapwaterZoneSystLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}

    // Deletes the entries that refer to the system, searching from the last one backwards.
    void RemoveSystem(const TTapwaterSysteemData* system);
};

// The hot-water part of one zone. It owns the list of serving systems and keeps a monthly QWnd of
// its own.
class TTapwaterData : public TEpgBaseData {
    RAVELO_CLASS(TTapwaterData)
public:
    explicit TTapwaterData(TEpgBaseData* parent);
    ~TTapwaterData() override;

    TOwned<TTapwaterZoneSystLijst> TapwSysLijst;
    TMaandWaarden QWnd;
};

}  // namespace ravelo
