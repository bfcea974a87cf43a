#pragma once
// The envelope of a zone: partitions with their opaque and transparent parts, thermal bridges,
// obstructions, the window U value aid, and the thermal capacity of a calculation zone.

#include <cstdint>
#include <memory>

#include "core/base.h"
#include "core/value_sets.h"
#include "model/envelope_enums.h"

namespace ravelo {

class TAORuimteData;
class TAOSerreData;

// Borders on an adjacent unheated sunspace (any direction).
constexpr bool IsAOSBegrenzing(TBegrenzing b) { return b >= bgAOSNoord_17 && b <= bgAOSOnder_26; }
// Borders on an adjacent unheated space (above, below, beside).
constexpr bool IsAORBegrenzing(TBegrenzing b) { return b >= bgAORboven_14 && b <= bgAORgevel_16; }

// ---------------------------------------------------------------------------------------------
// Obstruction

class TZijBelemmeringData : public TEpgBaseData {
    RAVELO_CLASS(TZijBelemmeringData)
public:
    explicit TZijBelemmeringData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Afstand = 0;
    double Breedte = 0;
    bool VoldoendeHoog = false;
    bool Aanwezig = false;
    bool Verwaarloosbaar() const;
    double Bb() const;
};

class TOverstekData : public TEpgBaseData {
    RAVELO_CLASS(TOverstekData)
public:
    explicit TOverstekData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Afstand = 0;
    double Hoogteverschil = 0;
    bool Aanwezig = false;
    bool Verwaarloosbaar() const;
    double Hb() const;
};

class TOverstaandeBelemmeringData : public TEpgBaseData {
    RAVELO_CLASS(TOverstaandeBelemmeringData)
public:
    explicit TOverstaandeBelemmeringData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Afstand = 0;
    double Hoogte = 0;
    bool Aanwezig = false;
    bool Verwaarloosbaar() const;
    double Hb() const;
};

class TBelemmeringsData : public TEpgBaseData {
    RAVELO_CLASS(TBelemmeringsData)
public:
    explicit TBelemmeringsData(TEpgBaseData* parent);

    TInvoerTypeFShOb InvoerType = itVerkort_0;
    TTypeBelemmering TypeBelemmering() const { return FTypeBelemmering; }
    // Switches the presence flags of the obstruction elements to the type.
    void SetTypeBelemmering(TTypeBelemmering type);

    TOwned<TZijBelemmeringData> ZijbelemLinks;
    TOwned<TZijBelemmeringData> ZijbelemRechts;
    TOwned<TOverstaandeBelemmeringData> OverstaandeBelem;
    TOwned<TOverstekData> Overstek;
    double FShObH = 0;
    double FShObC = 0;
    double FShObAn = 0;

private:
    TTypeBelemmering FTypeBelemmering = tbMeestOngunstig_5;
};

// ---------------------------------------------------------------------------------------------
// Window U value aid

class THulpUGlas : public TEpgBaseData {
    RAVELO_CLASS(THulpUGlas)
public:
    explicit THulpUGlas(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TTypeBeglazing TypeBeglazing = bgEnkel_0;
    TEmissieCoefficient EmissieCoefficient = ec089_0;
    int32_t SpouwbreedteMM = 0;
    TSpouwvulling Spouwvulling = svLucht_0;
    // Glass U value from the glazing description; 0 for combinations outside the table.
    double Uglas() const;
};

class THulpUfr : public TEpgBaseData {
    RAVELO_CLASS(THulpUfr)
public:
    explicit THulpUfr(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TTypeKozijn KozijnType = tkHoutKunststof_0;
    double Ufr() const;
};

class TURaam : public TEpgBaseData {
    RAVELO_CLASS(TURaam)
public:
    explicit TURaam(TEpgBaseData* parent);
    double UGlas = 0;
    TOwned<THulpUGlas> HulpUGlas;
    double Ufr = 0;
    TOwned<THulpUfr> HulpUfr;
    double PsiGl = 0;
    bool EigenFkozijn = false;
    // 0.25 unless an own frame fraction is given.
    double Fkozijn() const;
    void SetFkozijn(double value) { FFkozijn = value; }
    // Window U value, rounded to two decimals.
    double URaam() const;

private:
    double FFkozijn = 0.25;
};

// ---------------------------------------------------------------------------------------------
// Parts of a partition

class TConstructieDeel : public TEpgBaseData {
    RAVELO_CLASS(TConstructieDeel)
public:
    // A new part is vertical and minimally obstructed; in a floor it is horizontal and fully obstructed.
    explicit TConstructieDeel(TEpgBaseData* parent);

    TMaandWaarden Isol;
    TMaandWaarden fi_HSol;
    TMaandWaarden fi_CSol;
    double U = 0;
    double A = 0;
    TOrientatie Orientatie = orNoord_0;
    int32_t Hellingshoek = 90;
    TOwned<TBelemmeringsData> BelemmeringsData;
    double ASolH = 0;
    double ASolC = 0;
    double Fr = 0;
    double fi_r = 0;
};

class TPassiefZonneEnergieDeel : public TEpgBaseData {
    RAVELO_CLASS(TPassiefZonneEnergieDeel)
public:
    explicit TPassiefZonneEnergieDeel(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    bool Geventileerd = false;
    double FF = 0.25;
    double gGl = 0;
    double Re = 0;
    TZonwering Zonwering = zwGeen_0;
    double FShGlH = 0;
    double FShGlC = 0;
};

class TDichtDeel : public TConstructieDeel {
    RAVELO_CLASS(TDichtDeel)
public:
    explicit TDichtDeel(TEpgBaseData* parent) : TConstructieDeel(parent) {}
    double Rc = 0;
    double Hkr = 0;
    bool PassiefZonSysteem() const { return PassiefZonneEnergieDeel != nullptr; }
    // True creates a new passive solar system (replacing any), false removes it.
    void SetPassiefZonSysteem(bool value);
    TOwned<TPassiefZonneEnergieDeel> PassiefZonneEnergieDeel;
};

class TTransparantDeel : public TConstructieDeel {
    RAVELO_CLASS(TTransparantDeel)
public:
    explicit TTransparantDeel(TEpgBaseData* parent);
    double FF = 0.25;
    double gGl = 0;
    TZonwering Zonwering = zwGeen_0;
    double FShGlH = 0;
    double FShGlC = 0;
    TOwned<TURaam> HulpUw;
};

class TKoudebrugLD : public TEpgBaseData {
    RAVELO_CLASS(TKoudebrugLD)
public:
    explicit TKoudebrugLD(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double Lengte = 0;
    double Psi = 0;
};

class TKoudebrugLS : public TEpgBaseData {
    RAVELO_CLASS(TKoudebrugLS)
public:
    explicit TKoudebrugLS(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    double PsiGr = 0;
    double PsiE = 0;
    double Lengte = 0;
    double Epsilon = 0;
};

class TDichteDelenLijst : public TEpgBaseList<TDichtDeel> {
    RAVELO_CLASS(TDichteDelenLijst)
public:
    explicit TDichteDelenLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TTransparanteDelenLijst : public TEpgBaseList<TTransparantDeel> {
    RAVELO_CLASS(TTransparanteDelenLijst)
public:
    explicit TTransparanteDelenLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TKoudebrugLDLijst : public TEpgBaseList<TKoudebrugLD> {
    RAVELO_CLASS(TKoudebrugLDLijst)
public:
    explicit TKoudebrugLDLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TKoudebrugLSLijst : public TEpgBaseList<TKoudebrugLS> {
    RAVELO_CLASS(TKoudebrugLSLijst)
public:
    explicit TKoudebrugLSLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// ---------------------------------------------------------------------------------------------
// Partitions

class TScheidingsConstructieData : public TEpgBaseData {
    RAVELO_CLASS(TScheidingsConstructieData)
public:
    RAVELO_NESTED_ENUM(TVlaktype, vtGevel, vtVloer, vtDak, vtPlatDak)

    explicit TScheidingsConstructieData(TEpgBaseData* parent);

    TMaandWaarden LSverw, LSkoel, HUverw, HUkoel, HiuVerw, HiuKoel, QHtr, QCtr, HHtrAdj, HCtrAdj, QHSol, QCSol,
        fi_SolW, nHGnSs, ReductiefactorBverw, ReductiefactorBkoel;
    double fLs = 0;
    double LD = 0;

    TBegrenzing Begrenzing() const { return FBegrenzing; }
    // A crawl space lays every part flat, facing north, fully obstructed; the list renumbers.
    void SetBegrenzing(TBegrenzing value);

    // The adjacent unheated space and sunspace are looked up by ID on every use, so a reference
    // never outlives its target and a sunspace that takes over a space's ID is found at once.
    int32_t AORuimteID = 0;
    int32_t AOSerreID = 0;
    TAORuimteData* AORuimte() const;
    TAOSerreData* AOSerre() const;

    double Oppervlak() const;
    double ASolH() const;
    double ASolC() const;
    double AU() const;

    TOwned<TKoudebrugLDLijst> KoudebruggenLD;
    TOwned<TKoudebrugLSLijst> KoudebruggenLS;
    TOwned<TDichteDelenLijst> DichteDelen;
    TOwned<TTransparanteDelenLijst> TransparanteDelen;

    // Kind of surface, judged by the first part (opaque parts first).
    TVlaktype Vlaktype() const;
    double Getfi_SolH(int index) const;
    double Getfi_SolC(int index) const;
    void Mirror() {}
    void Rotate() {}

private:
    const TConstructieDeel* EersteDeel() const;
    TBegrenzing FBegrenzing = bgNoord_0;
};

// Floors are numbered apart from the other partitions.
class TScheidingsConstructieLijst : public TEpgBaseList<TScheidingsConstructieData> {
    RAVELO_CLASS(TScheidingsConstructieLijst)
public:
    explicit TScheidingsConstructieLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
    void RenumberCodes() override;
};

class TTransmissieData : public TEpgBaseData {
    RAVELO_CLASS(TTransmissieData)
public:
    // A new envelope holds a facade, a flat roof and a floor above a crawl space.
    explicit TTransmissieData(TEpgBaseData* parent);

    TOwned<TScheidingsConstructieLijst> SchConstrLijst;
    TMaandWaarden HHtrAdj, HCtrAdj, ACred, AHredNight, AHredWknd, QHtr, QCtr, QHsol, QCsol, LSverw, LSkoel, HUverw,
        HUkoel, HueVerw, HueKoel, HiuVerw, HiuKoel, ISolSs, fi_SolSsIn, fi_SolW, QSolSs;
    double FShObSsH = 0;
    double ASsP = 0;
    int32_t HellingshoekASsP = 0;
    TOrientatie OrientatieASsP = orNoord_0;
    double ASolSs = 0;
    double FSsGl = 0;
    double TIntSetH = 0;
    double TIntSetC = 0;
    double fIntSetHAdj = 0;
    double deltaTIntSetHEquiv = 0;
    double LD = 0;
    double ALs = 0;

    void InitTransmissie();
};

class TThermischeCapaciteitData : public TEpgBaseData {
    RAVELO_CLASS(TThermischeCapaciteitData)
public:
    explicit TThermischeCapaciteitData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TMaandWaarden nHgn, nCls, GammaH, GammaC;
    TBouwtype Bouwtype = btTraditGemengdZwaar_0;
    TMassaVloerconstr MassaVloerconstr = mvMinderDan100_0;
    bool GeslotenPlafond = true;
    bool CmForfaitair = true;
    double Cm = 0;
    double tauH = 0;
    double tauC = 0;
};

}  // namespace ravelo
