#pragma once
// Quality declarations: product certificates whose declared values replace flat-rate values.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base.h"
#include "model/quality_declaration_enums.h"

namespace ravelo {

// One row of a declared efficiency table.
class TKVRendementData : public TCollectionItem {
    RAVELO_CLASS(TKVRendementData)
public:
    TKVRendementData() = default;
    explicit TKVRendementData(std::nullptr_t) {}
    double Drempel = 0;
    double Rendement = 0;
};

class TKVRendementenLijst : public TCollectionBase {
    RAVELO_CLASS(TKVRendementenLijst)
public:
    TKVRendementenLijst() = default;
    explicit TKVRendementenLijst(std::nullptr_t) {}

    TKVRendementData* Add(double drempel, double rendement);
    TKVRendementData* Item(int index) const { return static_cast<TKVRendementData*>(GetItem(index)); }
    void Assign(const TKVRendementenLijst& source);

    const ClassInfo& ItemClassInfo() const override { return TKVRendementData::StaticClassInfo(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TKVRendementData>(); }
};

class TKVHulpenergieData : public TPersistent {
    RAVELO_CLASS(TKVHulpenergieData)
public:
    TKVHulpenergieData() = default;
    explicit TKVHulpenergieData(std::nullptr_t) {}
    void Assign(const TKVHulpenergieData& s) { A = s.A, B = s.B, C = s.C, Bnom = s.Bnom; }
    double A = 0, B = 0, C = 0, Bnom = 0;
};

class TKVWarmTapwaterData : public TPersistent {
    RAVELO_CLASS(TKVWarmTapwaterData)
public:
    TKVWarmTapwaterData() = default;
    explicit TKVWarmTapwaterData(std::nullptr_t) {}
    void Assign(const TKVWarmTapwaterData& s) { Rendementen.Assign(s.Rendementen); }
    // The declared efficiency at yearly demand q; dflt when the table is empty.
    double Rendement(double dflt, double q) const;
    TKVRendementenLijst Rendementen;
};

class TKVZonneboilerData : public TPersistent {
    RAVELO_CLASS(TKVZonneboilerData)
public:
    TKVZonneboilerData() = default;
    explicit TKVZonneboilerData(std::nullptr_t) {}
    void Assign(const TKVZonneboilerData& s);
    // Interpolated between the thresholds, constant beyond them; dflt when the table is empty.
    double Rendement(double dflt, double q) const;
    double A = 0, Volume = 0, Qpar = 0;
    TKVRendementenLijst Rendementen;
};

class TKVWTWData : public TPersistent {
    RAVELO_CLASS(TKVWTWData)
public:
    TKVWTWData() = default;
    explicit TKVWTWData(std::nullptr_t) {}
    void Assign(const TKVWTWData& s) { Drempel = s.Drempel, Rendement = s.Rendement; }
    double Drempel = 0, Rendement = 0;
};

class TKVDoucheWTWData : public TPersistent {
    RAVELO_CLASS(TKVDoucheWTWData)
public:
    TKVDoucheWTWData() = default;
    explicit TKVDoucheWTWData(std::nullptr_t) {}
    void Assign(const TKVDoucheWTWData& s) { Rendementen.Assign(s.Rendementen); }
    // The efficiency declared for CW class cwKlasse, else dflt.
    double Rendement(int cwKlasse, double dflt) const;
    TKVRendementenLijst Rendementen;
};

class TKVVentilatieData : public TPersistent {
    RAVELO_CLASS(TKVVentilatieData)
public:
    TKVVentilatieData() = default;
    explicit TKVVentilatieData(std::nullptr_t) {}
    void Assign(const TKVVentilatieData& s) { Drempel = s.Drempel, Rendement = s.Rendement; }
    double Drempel = 0, Rendement = 0;
};

// A quality declaration carried by an appliance (and the records of the declarations database).
class TKwalVerklaringsdata : public TEpgBaseData {
    RAVELO_CLASS(TKwalVerklaringsdata)
public:
    explicit TKwalVerklaringsdata(TEpgBaseData* parent);

    TTypeKwalVerklaring TypeKV = tkvGeen;
    std::string Merk, Toestel, Subtype, Opmerkingen, OpmerkingenIntern;
    double Afgiftedatum = 0;  // date-times
    double GeldigTot = 0;
    std::string Documentnaam;
    std::string CWKlasse;
    bool ISSOGecontroleerd = false;
    std::vector<std::string> Normversies;

    TKVHulpenergieData Hulpenergie;
    TKVWarmTapwaterData WarmTapwater;
    TKVZonneboilerData Zonneboiler;
    TKVWTWData WTW;
    TKVDoucheWTWData DoucheWTW;
    TKVVentilatieData Ventilatie;

    // Reported while the certificate document is downloaded (bytes done, bytes in all; 0 unknown).
    std::function<void(int64_t done, int64_t total)> OnDownloadProgress;

    // Merk, Toestel and Subtype joined by single blanks, trimmed; published as Omschrijving.
    std::string KVOmschrijving() const;
    // The standard versions as text, one per line.
    std::string NormversiesText() const;
    void SetNormversiesText(const std::string& text);

    void Clear();
    // Clears, then copies every property and sub-object; the IDs stay as they are.
    void Assign(const TKwalVerklaringsdata& source);
};

}  // namespace ravelo
