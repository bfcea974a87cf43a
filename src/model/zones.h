#pragma once
// Climate-control zones, calculation zones, use functions and the adjacent unheated spaces.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base.h"
#include "core/value_sets.h"
#include "model/characteristics.h"
#include "model/envelope.h"
#include "model/gebrfunc_enum.h"
#include "model/heating.h"
#include "model/hot_water.h"
#include "model/solar.h"
#include "model/ventilation.h"
#include "model/zone_enums.h"

namespace ravelo {

// The most dwellings a building can hold: the largest number the screens take. A calculation
// zone's number of dwellings, and the copies a solar collector stands for, stay within it.
inline constexpr int kMaxDwellings = 99999;

class TGebrFunc;
class TRekenzone;
class TKlimatiseringsZoneData;

// Every zone with an envelope.
class TZone : public TEpgBaseData {
    RAVELO_CLASS(TZone)
public:
    explicit TZone(TEpgBaseData* parent);
    TOwned<TTransmissieData> TransmissieData;
};

class TAORuimteData : public TZone {
    RAVELO_CLASS(TAORuimteData)
public:
    explicit TAORuimteData(TEpgBaseData* parent);
};

class TAOSerreData : public TZone {
    RAVELO_CLASS(TAOSerreData)
public:
    explicit TAOSerreData(TEpgBaseData* parent);
    double qvInst = 0;
};

class TInterneWarmteData : public TEpgBaseData {
    RAVELO_CLASS(TInterneWarmteData)
public:
    explicit TInterneWarmteData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    TMaandWaarden Qint;
};

// ---------------------------------------------------------------------------------------------
// Use functions

// The functions a common-space function is designated to. Non-owning: a function that is
// destroyed leaves every such list it appears in.
class TAangewezenGebrFuncLijst : public TPersistent {
    RAVELO_CLASS(TAangewezenGebrFuncLijst)
public:
    explicit TAangewezenGebrFuncLijst(TGebrFunc* owner) : FOwner(owner) {}
    TAangewezenGebrFuncLijst(const TAangewezenGebrFuncLijst&) = delete;
    TAangewezenGebrFuncLijst& operator=(const TAangewezenGebrFuncLijst&) = delete;
    ~TAangewezenGebrFuncLijst() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TGebrFunc* Item(int index) const;
    int IndexOf(const TGebrFunc* item) const;
    void Add(TGebrFunc* item);
    void Remove(TGebrFunc* item);
    void Clear();

private:
    friend class TGebrFunc;
    TGebrFunc* FOwner;
    std::vector<TGebrFunc*> FItems;
};

class TGebrFunc : public TEpgBaseData {
    RAVELO_CLASS(TGebrFunc)
public:
    explicit TGebrFunc(TEpgBaseData* parent);
    ~TGebrFunc() override;

    TAangewezenGebrFuncLijst AangewezenFunc{this};
    TGebrFuncEnum GebrFunc = gfWoning_0;
    double Ag = 0;

    // The characteristic values of the kind (never written: the record has no stored properties).
    const TGebrFuncKental* Kentallen() const { return GetGebrFuncKental(GebrFunc); }
    // Common spaces or "other".
    bool IsAlgemeneFunctie() const { return ravelo::IsAlgemeneFunctie(GebrFunc); }
    // Description of the kind with the largest total area among the designated functions;
    // empty without designations.
    std::string GrootsteAangwFunctie() const;
    // The kind with the largest total area among the designated functions; none without designations.
    std::optional<TGebrFuncEnum> GrootsteAangwFunctieType() const;

private:
    friend class TAangewezenGebrFuncLijst;
    std::vector<TGebrFunc*> FAangewezenDoor;  // functions whose designations hold this one
};

class TGebrFuncLijst : public TEpgBaseList<TGebrFunc> {
    RAVELO_CLASS(TGebrFuncLijst)
public:
    explicit TGebrFuncLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
    // Numbered per list, then across the climate zone when the zone is in one.
    void RenumberCodes() override;
};

// The kind whose functions have the largest total area (of equal sums, the kind met last).
std::optional<TGebrFuncEnum> GrootsteFunctie(const std::vector<const TGebrFunc*>& functies);

// ---------------------------------------------------------------------------------------------
// Calculation zones

class TRekenzone : public TZone {
    RAVELO_CLASS(TRekenzone)
public:
    // One dwelling use function, then the climate zone's calculation type.
    explicit TRekenzone(TEpgBaseData* parent);

    TOwned<TGebrFuncLijst> GebrFuncLijst;
    TOwned<TVerlichtingsData> VerlichtingsData;
    TOwned<TBevochtigingsData> BevochtigingsData;
    TOwned<TTapwaterData> TapwaterData;
    TOwned<TThermischeCapaciteitData> ThermCapaciteitData;
    TOwned<TVentilatieData> VentilatieData;
    TOwned<TVerwarmingData> VerwarmingData;
    TOwned<TInterneWarmteData> InterneWarmteData;
    TOwned<TVentilatorData> VentilatorData;
    TOwned<TKoelingData> KoelingData;

    // The first use function is residential.
    bool Woningbouw() const;
    // A value read from a file is kept but never used.
    void SetWoningbouw(bool value) { FWoningbouwGelezen = value; }
    double Nwoon = 0;
    double Ag() const;

    TEPBerekeningsType BerekeningsType() const { return FBerekeningsType; }
    // A real change resets Nwoon and coerces the use functions to the type.
    void SetBerekeningsType(TEPBerekeningsType type);
    std::function<void()> OnGebrFuncListChanged;

    TGebrFunc* AddGebrFunc(TGebrFuncEnum gebrFunc);
    // Moves a use function from another zone's list into this one.
    TGebrFunc* AddGebrFunc(TGebrFunc* item);
    void DeleteGebrFunc(TGebrFunc* item);
    void DeleteAllGebrFunc();

    bool GrenstAanSerre() const;
    bool AlleenGemRuimten() const;
    bool SportMatigInZone() const;
    // Kind of the main use function; none without use functions.
    std::optional<TGebrFuncEnum> HoofdGebrFuncType() const;
    // Characteristic values of the main use function, or null without use functions.
    const TGebrFuncKental* HoofdGebrFunc() const;

private:
    void GebrFuncListChanged();
    TEPBerekeningsType FBerekeningsType = ebWoning_0;
    bool FWoningbouwGelezen = false;
};

// Codes "<climate zone code>.<position>"; use functions numbered across the climate zone.
class TRekenzoneLijst : public TEpgBaseList<TRekenzone> {
    RAVELO_CLASS(TRekenzoneLijst)
public:
    explicit TRekenzoneLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
    std::string KlimCode;
    void CreateRZCodes(const std::string& klimCode);
    void RenumberCodes() override;
    // All use functions of all zones of the list, 1, 2, ... by ascending ID.
    void NummerGebrFuncs();
};

// ---------------------------------------------------------------------------------------------
// Climate-control zones

class TKlimatiseringsZoneData : public TEpgBaseData {
    RAVELO_CLASS(TKlimatiseringsZoneData)
public:
    // Takes the project's calculation type and holds one calculation zone.
    explicit TKlimatiseringsZoneData(TEpgBaseData* parent);

    TMaandWaarden nHdis, nCdis, QHdis, QCdis;
    double Agverw() const;
    TWarmteKoudeTransport KeuzeWarmtetransport = wktWater_0;
    TWarmteKoudeTransport KeuzeKoudetransport = wktLokaal_3;
    bool Woningbouw() const;
    // References by ID; 0 = none. A system that no longer exists reads as none.
    int32_t VerwSysID() const;
    void SetVerwSysID(int32_t id);
    int32_t KoelSysID() const;
    void SetKoelSysID(int32_t id);
    int32_t VentSysID() const;
    void SetVentSysID(int32_t id);
    TOwned<TRekenzoneLijst> RekenzoneLijst;

    TEPBerekeningsType BerekeningsType() const { return FBerekeningsType; }
    void SetBerekeningsType(TEPBerekeningsType type);

    TVerwarmingSysteemData* VerwSys() const { return FVerwSys; }
    void SetVerwSys(TVerwarmingSysteemData* sys) { FVerwSys = sys; }
    TKoelSysteemData* KoelSys() const { return FKoelSys; }
    void SetKoelSys(TKoelSysteemData* sys) { FKoelSys = sys; }
    TVentilatieSysteemData* VentSys() const { return FVentSys; }
    void SetVentSys(TVentilatieSysteemData* sys) { FVentSys = sys; }
    bool KoelingAanwezig() const { return KoelSys() != nullptr; }
    // Mechanical supply (systems B and D), mechanical exhaust (C, D and other).
    bool MechToevoer() const;
    bool MechAfvoer() const;

    TRekenzone* AddRekenzone();
    void DeleteRekenzoneByID(int32_t id);

private:
    TEPBerekeningsType FBerekeningsType = ebWoning_0;
    TRef<TVerwarmingSysteemData> FVerwSys;
    TRef<TKoelSysteemData> FKoelSys;
    TRef<TVentilatieSysteemData> FVentSys;
};

// Letter codes A ... Z, AA, AB ...; each zone's calculation zones follow their zone's code.
class TKlimatiseringsZoneDataLijst : public TEpgBaseList<TKlimatiseringsZoneData> {
    RAVELO_CLASS(TKlimatiseringsZoneDataLijst)
public:
    explicit TKlimatiseringsZoneDataLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
    void RenumberCodes() override;
};

// 1 -> A, 26 -> Z, 27 -> AA, 53 -> BA (bijective base 26).
std::string KlimZoneLetterCode(int position);

}  // namespace ravelo
