/*
 * Declares the ventilation model. A ventilation system picks one of the standard variant records
 * by number and owns a fan system, which in turn owns a named list of fans. For each calculation
 * zone, ventilation data holds the zone's flows and factors, and fan data reaches back to the fan
 * system of its climate zone. Most fields are plain numbers or monthly value sets. A few values
 * are derived by getters from the variant number or from the component flows instead of being
 * stored.
 */
#pragma once
// Ventilation systems with their fans, and ventilation and fan data per calculation zone.

#include <cstdint>
#include <memory>
#include <string>

#include "core/base.h"
#include "core/value_sets.h"
#include "model/heating.h"
#include "model/quality_declarations.h"
#include "model/ventilation_enums.h"
#include "model/ventilation_variants.h"

namespace ravelo {

// The main type of a ventilation system variant number (its low byte counts).
TVentilatieSysteem VentilatieSysteemVanVariant(int32_t variant);

// One fan.
class TVentilator : public TEpgBaseData {
    RAVELO_CLASS(TVentilator)
public:
    explicit TVentilator(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Pnom = 0, Peff = 0, Pas = 0;
    double nElforf = 0, nElwerk = 0;
    double I = 0, e = 0, Uelm = 0;
    double fRegfan = 0;
    int32_t Aantal = 1;
    bool InstallJaarNa2005 = true;
    TVentilatorReg VentilatorRegeling = vrInlaatKlep_4;
    TVentilatorMotorkeuze VentilatorMotorkeuze = mkGelijkstroom_0;
    bool Gelijkstroom = false;
    double Arbeidsfactor = 0;
    TVentilatorRekenType RekenType = rtNelmForf_1;
};

class TVentilatorenLijst : public TNamedEpgList<TVentilator> {
    RAVELO_CLASS(TVentilatorenLijst)
public:
    explicit TVentilatorenLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Ventilator ") {}
};

// The fans of a ventilation system.
class TVentilatorSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TVentilatorSysteemData)
public:
    explicit TVentilatorSysteemData(TEpgBaseData* parent);
    // The constructor puts one fan in this list, so a new system's list starts non-empty.
    TOwned<TVentilatorenLijst> VentilatorenLijst;
    bool Gelijkstroom = false;
    TMaandWaarden EVel, Peff;
    double Pnom = 0;
    double PeffForf = 0;
    TMaandWaarden f_Peff;
    double fTPeff = 0;
    TMaandWaarden qveMechToeH, qveMechAfH, qveMechCircH, qveMechH;
    TMaandWaarden qveMechToeC, qveMechAfC, qveMechCircC, qveMechC;
    double fSFP = 0;
    double qveMechMax = 0;
    bool NelmForfaitair = false;
};

// A ventilation system, chosen as one of the standard variants.
class TVentilatieSysteemData : public TEpgBaseData {
    RAVELO_CLASS(TVentilatieSysteemData)
public:
    explicit TVentilatieSysteemData(TEpgBaseData* parent);

    // Owned here; TVentilatorData::VentilatorSys returns this object for zones whose climate zone
    // uses this system.
    TOwned<TVentilatorSysteemData> Ventilatoren;
    TLevering VentLevering = vlWoon_0;
    double finvp = 0;
    double fT = 0;
    // 7 selects the C.1 standard record, whose main type is C because 7 lies in 7..16.
    int32_t VentSysVariantEnum = 7;
    double fkan = 0;
    double frecirc = 0;
    TMaandWaarden fregH, fregC, fsysH, fsysC;
    double fTerugRegel = 0;
    // A percentage, held to 0..100 when published.
    int32_t TerugRegPerc = 0;
    TTerugRegeling TerugRegeling = trGeen_0;
    TWarmteTerugWinning WTWtype = wtwGeen_0;
    double nWTW = 0;
    double FByPass = 0;
    double Frend = 0.8;
    TKwalVerklaringsdata* KwalVerklaring() const { return FKwalVerklaring.get(); }
    TSpuiVoorz SpuiVoorziening = svGeen_0;
    bool DissipatieMeegenomen = false;
    bool MaxVentCapaciteit = false;
    bool MaxSpuiCapaciteit = false;
    bool MetKanaalToevoer = false;
    bool OverventilatieWP = false;
    bool OverventilatieBBGezondheid = true;
    TMaandWaarden fThpOn;
    TLuchtDichtheid LuchtDichtheidsKlasse = ldOnbekend_0;
    // The sum of the four installed component flows.
    double qvInst() const { return qveInst1a + qveInst1b + qveInst1c + qveInst1d; }
    double qvRef = 0;
    // qveInstRecirc and qveHp are not part of qvInst(): with 1a..1d at 10, 20, 0 and 5, qvInst()
    // is 35 whatever the recirculation flow.
    double qveInst1a = 0, qveInst1b = 0, qveInst1c = 0, qveInst1d = 0, qveInstRecirc = 0, qveHp = 0;
    TMaandWaarden qveSysH, qveSysC, qveVerbrH, qveVerbrC;
    bool qvInstForfaitair = true;
    // The variant record of VentSysVariantEnum.
    const TVentVariantSys& VentSysVariant() const { return GetVentVariant(VentSysVariantEnum); }

    // Derived on each call from VentSysVariantEnum, so it follows a changed variant number without
    // a separate update.
    TVentilatieSysteem VentSys() const { return VentilatieSysteemVanVariant(VentSysVariantEnum); }

private:
    // Owned here and handed out only by pointer through KwalVerklaring(); callers do not take
    // ownership.
    TOwned<TKwalVerklaringsdata> FKwalVerklaring;
};

class TVentilatieSystemenLijst : public TNamedEpgList<TVentilatieSysteemData> {
    RAVELO_CLASS(TVentilatieSystemenLijst)
public:
    explicit TVentilatieSystemenLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Ventilatiesysteem ") {}
};

// Ventilation per calculation zone.
class TVentilatieData : public TEpgBaseData {
    RAVELO_CLASS(TVentilatieData)
public:
    explicit TVentilatieData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

    // Here qvInst is a stored value, unlike in the ventilation system, where it is summed from the
    // four component flows.
    double qvgSpec = 0, qvRefSpec = 0, qvRef = 0, qvRefEis = 0, qvInst = 0;
    TMaandWaarden qveSpecSpuiC, qveSpecSpuiH, qvemnH, qvemnC;
    double qv10Spec = 0, qv10SpecReken = 0, qveHP = 0;
    bool qveInstForf = false;
    double qveInst1a = 0, qveInst1b = 0, qveInst1c = 0, qveInst1d = 0, qveInstRecirc = 0;
    TMaandWaarden qveSysRekenC, qveSysRekenH, qveSysInstC, qveSysInstH;
    double finvp = 0, fT = 0, fwind = 0, ftype = 0, ftype2 = 0, fjaar = 0, fTerugRegelH = 0, fTerugRegelC = 0;
    bool DecentraleWTW = false;
    // The building sizes bounded by kMaxBuildingSize in ventilation.cpp; Hoogte starts at 2.7 and
    // the other two at 0.
    double Lengte = 0, Hoogte = 2.7, Breedte = 0;
    TGevelType GevelType = gtStandaard_0;
    TGebouwType GebouwType = btTussenKap_0;
    bool EigenWaardeqv10Spec = false;
    double fnat = 0, fpreNat = 0, fpreMech = 0, fpreInf = 0, frecirc = 0;
    TMaandWaarden bve_normaal, bHve_serre, bCve_serre, bCve_LBK, bCve_WTW_Corr, bCve_WTW_OngeCorr, bHve_WTW_Corr,
        bHve_WTW_OngeCorr, bHve_LBK, fveNatH, fveNatC, fveMechH, fveMechC, fveInfH, fveInfC, qveSysH, qveSysC,
        qveSpuiH, qveSpuiC, qveVerbrH, qveVerbrC;
    double qveInf = 0;
    TMaandWaarden HHveAdj, HCveAdj, QHve, QCve;
};

// Fans per calculation zone.
class TVentilatorData : public TEpgBaseData {
    RAVELO_CLASS(TVentilatorData)
public:
    explicit TVentilatorData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TMaandWaarden EVel, PeffZone;
    double PeffForf = 0;
    double fSEFP = 0;
    bool ExtraCirculatie = false;
    // The fans of the ventilation system of the zone's climate zone, or null.
    TVentilatorSysteemData* VentilatorSys() const;
};

}  // namespace ravelo
