/*
 * Registers the persistent properties of the quality-declaration classes and implements their
 * table lookups, copying and text forms. A declaration's type decides what is written: the
 * descriptive fields only when a type is set, and each sub-object only when it matches the type.
 * The efficiency tables are row lists that the sub-objects read in their own way: previous-row
 * step, linear interpolation or exact class match. Assign and Clear on the declaration work
 * together, with Clear resetting the scalar fields before Assign copies everything.
 */
#include "model/quality_declarations.h"

#include <cmath>

namespace ravelo {

RAVELO_DEFINE_CLASS(TKVRendementData, TPersistent,
    Prop("Drempel", &Self::Drempel),
    Prop("Rendement", &Self::Rendement))

RAVELO_DEFINE_CLASS(TKVRendementenLijst, TPersistent)

RAVELO_DEFINE_CLASS(TKVHulpenergieData, TPersistent,
    Prop("A", &Self::A),
    Prop("B", &Self::B),
    Prop("C", &Self::C),
    Prop("Bnom", &Self::Bnom))

RAVELO_DEFINE_CLASS(TKVWarmTapwaterData, TPersistent,
    Prop("Rendementen", &Self::Rendementen))

RAVELO_DEFINE_CLASS(TKVZonneboilerData, TPersistent,
    Prop("A", &Self::A),
    Prop("Volume", &Self::Volume),
    Prop("Qpar", &Self::Qpar),
    Prop("Rendementen", &Self::Rendementen))

RAVELO_DEFINE_CLASS(TKVWTWData, TPersistent,
    Prop("Drempel", &Self::Drempel),
    Prop("Rendement", &Self::Rendement))

RAVELO_DEFINE_CLASS(TKVDoucheWTWData, TPersistent,
    Prop("Rendementen", &Self::Rendementen))

RAVELO_DEFINE_CLASS(TKVVentilatieData, TPersistent,
    Prop("Drempel", &Self::Drempel),
    Prop("Rendement", &Self::Rendement))

namespace {
using KV = TKwalVerklaringsdata;
// Used with StoredWhen so that a declaration of type tkvGeen writes none of the descriptive fields
// after Omschrijving and TypeKV.
std::function<bool(const KV&)> Declared() {
    return [](const KV& kv) { return kv.TypeKV != tkvGeen; };
}
// Captures the type by value, so each returned predicate keeps its own type after the call
// returns.
std::function<bool(const KV&)> OfType(TTypeKwalVerklaring type) {
    return [type](const KV& kv) { return kv.TypeKV == type; };
}
}  // namespace

// Omschrijving is published through the KVOmschrijving getter, and Normversies through its text
// form, so the line list travels as one string.
RAVELO_DEFINE_CLASS(TKwalVerklaringsdata, TEpgBaseData,
    Prop("Omschrijving", &Self::KVOmschrijving),
    Prop("TypeKV", &Self::TypeKV),
    Prop("Merk", &Self::Merk).StoredWhen<Self>(Declared()),
    Prop("Toestel", &Self::Toestel).StoredWhen<Self>(Declared()),
    Prop("Subtype", &Self::Subtype).StoredWhen<Self>(Declared()),
    Prop("Opmerkingen", &Self::Opmerkingen).StoredWhen<Self>(Declared()),
    Prop("OpmerkingenIntern", &Self::OpmerkingenIntern).StoredWhen<Self>(Declared()),
    Prop("Afgiftedatum", &Self::Afgiftedatum).StoredWhen<Self>(Declared()),
    Prop("GeldigTot", &Self::GeldigTot).StoredWhen<Self>(Declared()),
    Prop("Documentnaam", &Self::Documentnaam).StoredWhen<Self>(Declared()),
    Prop("CWKlasse", &Self::CWKlasse).StoredWhen<Self>(Declared()),
    Prop("ISSOGecontroleerd", &Self::ISSOGecontroleerd).StoredWhen<Self>(Declared()),
    Prop("Normversies", &Self::NormversiesText, &Self::SetNormversiesText).StoredWhen<Self>(Declared()),
    Prop("Hulpenergie", &Self::Hulpenergie).StoredWhen<Self>(OfType(tkvHulpenergie)),
    Prop("WarmTapwater", &Self::WarmTapwater).StoredWhen<Self>(OfType(tkvWarmTapwater)),
    Prop("Zonneboiler", &Self::Zonneboiler).StoredWhen<Self>(OfType(tkvZonneboiler)),
    Prop("WTW", &Self::WTW).StoredWhen<Self>(OfType(tkvWTW)),
    Prop("DoucheWTW", &Self::DoucheWTW).StoredWhen<Self>(OfType(tkvDoucheWTW)),
    Prop("Ventilatie", &Self::Ventilatie).StoredWhen<Self>(OfType(tkvVentilatie)))

// ---------------------------------------------------------------------------------------------

TKVRendementData* TKVRendementenLijst::Add(double drempel, double rendement) {
    // AddNew creates the row through CreateItem, so it is already a TKVRendementData.
    auto* row = static_cast<TKVRendementData*>(AddNew());
    row->Drempel = drempel;
    row->Rendement = rendement;
    return row;
}

void TKVRendementenLijst::Assign(const TKVRendementenLijst& source) {
    // Without this guard, Clear would empty the source before any row is copied.
    if (&source == this) return;
    // BeginUpdate and EndUpdate bracket the clear and re-add, so they count as one change.
    BeginUpdate();
    Clear();
    for (int i = 0; i < source.Count(); ++i) Add(source.Item(i)->Drempel, source.Item(i)->Rendement);
    EndUpdate();
}

// Returns the row just before the first row whose threshold lies below q. It returns row 0 if that
// is the first row, and the last row if none is below q. With thresholds 30, 20, 10: q=25 stops at
// row 1 and gives row 0; q=5 gives row 2.
double TKVWarmTapwaterData::Rendement(double dflt, double q) const {
    const int n = Rendementen.Count();
    if (n == 0) return dflt;
    for (int i = 0; i < n; ++i)
        if (Rendementen.Item(i)->Drempel < q) return Rendementen.Item(i > 0 ? i - 1 : 0)->Rendement;
    return Rendementen.Item(n - 1)->Rendement;
}

void TKVZonneboilerData::Assign(const TKVZonneboilerData& s) {
    A = s.A;
    Volume = s.Volume;
    Qpar = s.Qpar;
    Rendementen.Assign(s.Rendementen);
}

// With rows (10, 0.4) and (20, 0.6), q=15 lies between them and gives 0.4 + 5·0.2/10 = 0.5. q=5
// gives 0.4 and q=25 gives 0.6.
double TKVZonneboilerData::Rendement(double dflt, double q) const {
    const int n = Rendementen.Count();
    if (n == 0) return dflt;
    const TKVRendementData* first = Rendementen.Item(0);
    if (q < first->Drempel) return first->Rendement;
    for (int i = 0; i + 1 < n; ++i) {
        const TKVRendementData* lo = Rendementen.Item(i);
        const TKVRendementData* hi = Rendementen.Item(i + 1);
        // An exact hit on a lower threshold returns that row's value without interpolating. A q
        // equal to the last threshold falls through to the final return.
        if (q == lo->Drempel) return lo->Rendement;
        if (q > lo->Drempel && q < hi->Drempel)
            return lo->Rendement + (q - lo->Drempel) * (hi->Rendement - lo->Rendement) / (hi->Drempel - lo->Drempel);
    }
    return Rendementen.Item(n - 1)->Rendement;
}

// The class is an int while thresholds are doubles, so a near-equality tolerance is used rather
// than ==. The first matching row wins.
double TKVDoucheWTWData::Rendement(int cwKlasse, double dflt) const {
    for (int i = 0; i < Rendementen.Count(); ++i)
        if (std::fabs(Rendementen.Item(i)->Drempel - cwKlasse) < 1e-10) return Rendementen.Item(i)->Rendement;
    return dflt;
}

// ---------------------------------------------------------------------------------------------

TKwalVerklaringsdata::TKwalVerklaringsdata(TEpgBaseData* parent) : TEpgBaseData(parent) {}

std::string TKwalVerklaringsdata::KVOmschrijving() const {
    std::string out;
    // A blank is added before every part after the first, even an empty one, and only the ends are
    // trimmed afterwards.
    for (const std::string* part : {&Merk, &Toestel, &Subtype}) {
        if (!out.empty()) out += ' ';
        out += *part;
    }
    const auto first = out.find_first_not_of(' ');
    // All three parts empty or blank gives an empty string rather than an npos-based substring.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string TKwalVerklaringsdata::NormversiesText() const {
    std::string out;
    // Every line, the last included, ends in CR LF.
    for (const std::string& line : Normversies) out += line + "\r\n";
    return out;
}

// "a\r\nb\n" gives two lines, a and b. The loop stops once start reaches the end, so a trailing
// break adds no empty line, while two LFs in a row give one.
void TKwalVerklaringsdata::SetNormversiesText(const std::string& text) {
    Normversies.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        Normversies.push_back(text.substr(start, end - start));
        // One line break is CR LF, LF or CR alone.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

// Resets the type and the descriptive fields only. The sub-objects, ISSOGecontroleerd, Code and
// Omschrijving keep their values.
void TKwalVerklaringsdata::Clear() {
    TypeKV = tkvGeen;
    Merk.clear();
    Toestel.clear();
    Subtype.clear();
    Opmerkingen.clear();
    OpmerkingenIntern.clear();
    Documentnaam.clear();
    CWKlasse.clear();
    Normversies.clear();
    Afgiftedatum = 0;
    GeldigTot = 0;
}

void TKwalVerklaringsdata::Assign(const TKwalVerklaringsdata& s) {
    // Needed because Clear would wipe the source's fields before they are read.
    if (&s == this) return;
    Clear();
    Code = s.Code;
    Omschrijving = s.Omschrijving;
    TypeKV = s.TypeKV;
    Merk = s.Merk;
    Toestel = s.Toestel;
    Subtype = s.Subtype;
    Opmerkingen = s.Opmerkingen;
    OpmerkingenIntern = s.OpmerkingenIntern;
    Afgiftedatum = s.Afgiftedatum;
    GeldigTot = s.GeldigTot;
    Documentnaam = s.Documentnaam;
    CWKlasse = s.CWKlasse;
    ISSOGecontroleerd = s.ISSOGecontroleerd;
    Normversies = s.Normversies;
    // The sub-objects are copied field by field and row by row. The download callback is not
    // copied.
    Hulpenergie.Assign(s.Hulpenergie);
    WarmTapwater.Assign(s.WarmTapwater);
    Zonneboiler.Assign(s.Zonneboiler);
    WTW.Assign(s.WTW);
    DoucheWTW.Assign(s.DoucheWTW);
    Ventilatie.Assign(s.Ventilatie);
}

}  // namespace ravelo
