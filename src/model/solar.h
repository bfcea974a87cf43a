#pragma once
// Lighting of calculation zones; solar collectors, PV systems and combined PVT systems.

#include <cstdint>
#include <memory>

#include "core/base.h"
#include "core/value_sets.h"
#include "model/envelope.h"
#include "model/heating.h"
#include "model/hot_water.h"
#include "model/quality_declarations.h"
#include "model/solar_enums.h"

namespace ravelo {

// ---------------------------------------------------------------------------------------------
// Lighting

// A lighting sector of a calculation zone.
class TVerlichtingsZoneData : public TEpgBaseData {
    RAVELO_CLASS(TVerlichtingsZoneData)
public:
    explicit TVerlichtingsZoneData(TEpgBaseData* parent);

    double EL = 0;
    double WL = 0;
    double WLspec = 0;
    TRegVerl RegelingVerlichting = rvVeeg_0;
    double AVerlZone = 0;
    double ADayl = 0;
    double Pnspec = 0;
    double FDart = 0;
    double FDdayl = 0;
    double FD = 0;
    double fdayl = 0;
};

class TVerlichtingsZoneLijst : public TEpgBaseList<TVerlichtingsZoneData> {
    RAVELO_CLASS(TVerlichtingsZoneLijst)
public:
    explicit TVerlichtingsZoneLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// Lighting of a calculation zone.
class TVerlichtingsData : public TEpgBaseData {
    RAVELO_CLASS(TVerlichtingsData)
public:
    explicit TVerlichtingsData(TEpgBaseData* parent);
    ~TVerlichtingsData() override;

    double tD = 0;
    double tN = 0;
    double FoD = 0;
    double FoN = 0;
    double FDtot = 0;
    double Pn = 0;
    double ep = 0;
    double EL = 0;
    double WL = 0;
    double WLspec = 0;
    double WP = 0;
    double fdayl = 0;
    TOwned<TVerlichtingsZoneLijst> Sectoren;  // one sector with central control when new
    bool ArmatuurAfzuiging = false;
    bool AanwezigheidsDetectie = false;
};

// ---------------------------------------------------------------------------------------------
// Solar systems

// Base of collectors and PV systems: orientation, slope, obstruction and area.
class TZonneEnergiesysteemData : public TEpgBaseData {
    RAVELO_CLASS(TZonneEnergiesysteemData)
public:
    explicit TZonneEnergiesysteemData(TEpgBaseData* parent);
    ~TZonneEnergiesysteemData() override;

    TOrientatie Orientatie = orZuid_4;
    int32_t Hellingshoek = 45;
    TOwned<TBelemmeringsData> BelemmeringsData;
    bool PVTsysteem = false;
    bool PVTafgedekt = false;
    double A = 0;
};

class TZonnecollectorData : public TZonneEnergiesysteemData {
    RAVELO_CLASS(TZonnecollectorData)
public:
    explicit TZonnecollectorData(TEpgBaseData* parent);
    ~TZonnecollectorData() override;

    TMaandWaarden QWbuLsSto, QWsol, QWren, Isol, fW, fH, QHsol, QHren, WHauxSol;
    TZonnecollector TypeZonnecol = zcTapw_0;
    TZonnecolVoorNaVerw TypeVerwarming = zvVoor_0;
    TZonnecolWarmteOpslag WarmteOpslag = woVerwarmd_0;
    TCollectortype Collectortype = ctPlaatGeenAfdekking_0;
    TVermogenCollectorpomp VermogenCollectorpomp = vcForfaitair_1;
    double Acol = 0;
    double Vsto = 0;
    bool Zonnekeur = false;
    bool MethodeBbijlageI = false;
    TRef<TTapwaterSysteemData> GekoppeldTapwSys;
    int32_t GekoppeldTapwSysID() const;
    void SetGekoppeldTapwSysID(int32_t id);
    TRef<TVerwarmingSysteemData> GekoppeldVerwSys;
    int32_t GekoppeldVerwSysID() const;
    void SetGekoppeldVerwSysID(int32_t id);
    bool QWsol45zuidAnForf = true;
    bool NaverwOpNachtstroom = false;
    bool HStoForfaitair = true;
    bool LeidTusWarmteopslagEnCollGeisoleerd = false;
    double Vbu = 0;
    double QL = 0;
    double Qpar = 0;
    double QauxNet = 0;
    double LambdaIso = 0.05;
    double dIso = 0.05;
    double Asto = 0;
    double n0 = 0;
    double a1 = 0;
    double a2 = 0;
    double IAM = 0;
    double nLoop = 0;
    double UstoHx = 0;
    bool VorstbeveilingAanwezig = false;
    double Pdefrost = 0;
    double Ppump = 0;
    double Pctr = 2.0;
    double WWauxSolAn = 0;
    double WWauxSolPumpAn = 0;
    bool Regeneratie = false;
    // Identical collectors that this one stands for (one per dwelling of a building): each gives
    // the same yield, so one object serves where a list of copies would only cost memory.
    int32_t Aantal = 1;
    TKwalVerklaringsdata* KwalVerklaring() const { return FKwalVerklaring.get(); }

private:
    TOwned<TKwalVerklaringsdata> FKwalVerklaring;
};

class TPVdata : public TZonneEnergiesysteemData {
    RAVELO_CLASS(TPVdata)
public:
    explicit TPVdata(TEpgBaseData* parent);

    TMaandWaarden Isol;
    double Apv = 0;
    int32_t Spv = 0;
    double RFpv = 0;
    double fPVTpv = 0;
    double csPV = 0;
    double QpvOpv = 0;
    TBouwintegratieType BouwintegratieType = biNietGeventileerd_0;
    TPaneelType PaneelType = ptMonokristalijn_0;
    double EprElPV = 0;
    double EexpEl = 0;
};

// A PVT system: a collector and a PV system that live in the project's lists and are written
// once more inside the PVT element. Created inside a project, it appends its two parts to the
// project's lists; created without one, it owns them itself.
class TPVTdata : public TEpgBaseData {
    RAVELO_CLASS(TPVTdata)
public:
    explicit TPVTdata(TEpgBaseData* parent);
    ~TPVTdata() override;

    TZonnecollectorData* Zonnecoll() const { return FZonnecoll; }
    TPVdata* PV() const { return FPV; }

    void BeginRead() override;
    void EndRead() override;

private:
    // Published: the parts, or while reading, the stand-ins that receive the nested elements.
    TZonnecollectorData* ZonnecollForm() const;
    TPVdata* PVForm() const;

    // Empty once a part is deleted from its list.
    TRef<TZonnecollectorData> FZonnecoll;
    TRef<TPVdata> FPV;
    TOwned<TZonnecollectorData> FOwnZonnecoll;
    TOwned<TPVdata> FOwnPV;
    TOwned<TZonnecollectorData> FReadZonnecoll;
    TOwned<TPVdata> FReadPV;
};

class TZonnecollectorLijst : public TNamedEpgList<TZonnecollectorData> {
    RAVELO_CLASS(TZonnecollectorLijst)
public:
    explicit TZonnecollectorLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "Zonnecollector ") {}
};

class TPVLijst : public TNamedEpgList<TPVdata> {
    RAVELO_CLASS(TPVLijst)
public:
    explicit TPVLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "PV-systeem ") {}
};

// A new PVT system's collector and PV part take over its description.
class TPVTLijst : public TNamedEpgList<TPVTdata> {
    RAVELO_CLASS(TPVTLijst)
public:
    explicit TPVTLijst(TEpgBaseData* parent) : TNamedEpgList(parent, "PVT-systeem ") {}

protected:
    void NameNewItem(TEpgBaseData& item) override;
};

}  // namespace ravelo
