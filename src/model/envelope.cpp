/*
 * Holds the stored property sets of the envelope classes (defaults, ranges, fractions and the
 * conditions under which a value is written), along with the values derived from them. A zone's
 * TTransmissieData owns a list of partitions. Each partition owns its thermal bridge lists and its
 * opaque and transparent parts, and each part owns obstruction data with its four obstruction
 * elements. A transparent part also owns a window U value aid with a glass aid and a frame aid. A
 * part's constructor reads its parent's Vlaktype, which depends on Begrenzing and on the first
 * part already present. This is why setting Begrenzing before adding parts changes how new parts
 * start, and why SetBegrenzing renumbers the owning list.
 */
#include "model/envelope.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/numbers.h"
#include "model/zones.h"

namespace ravelo {

namespace {
// Slack added to or taken from each negligibility limit below, so that a ratio landing next to a
// limit only through floating-point rounding is classed as being on the limit.
constexpr double kRatioTolerance = 4e-9;
// A part without any thermal resistance of its own keeps that of its surfaces, at least 0.14
// m²·K/W (upward flow): no U above 1 / 0.14 = 7.1. Single glass is 5.8.
constexpr double kMaxU = 10.0;
}

// ---------------------------------------------------------------------------------------------
// Obstruction

RAVELO_DEFINE_CLASS(TZijBelemmeringData, TEpgBaseData,
    Prop("Afstand", &Self::Afstand).NotNegative(),
    Prop("Breedte", &Self::Breedte).NotNegative(),
    Prop("VoldoendeHoog", &Self::VoldoendeHoog).Default(false),
    Prop("Aanwezig", &Self::Aanwezig).Default(false),
    Prop("Verwaarloosbaar", &Self::Verwaarloosbaar),
    Prop("Bb", &Self::Bb))

RAVELO_DEFINE_CLASS(TOverstekData, TEpgBaseData,
    Prop("Afstand", &Self::Afstand).NotNegative(),
    Prop("Hoogteverschil", &Self::Hoogteverschil),
    Prop("Aanwezig", &Self::Aanwezig).Default(false),
    Prop("Verwaarloosbaar", &Self::Verwaarloosbaar),
    Prop("Hb", &Self::Hb))

RAVELO_DEFINE_CLASS(TOverstaandeBelemmeringData, TEpgBaseData,
    Prop("Afstand", &Self::Afstand).NotNegative(),
    Prop("Hoogte", &Self::Hoogte).NotNegative(),
    Prop("Aanwezig", &Self::Aanwezig).Default(false),
    Prop("Verwaarloosbaar", &Self::Verwaarloosbaar),
    Prop("Hb", &Self::Hb))

RAVELO_DEFINE_CLASS(TBelemmeringsData, TEpgBaseData,
    Prop("InvoerType", &Self::InvoerType).Default(itVerkort_0),
    Prop("TypeBelemmering", &Self::TypeBelemmering, &Self::SetTypeBelemmering).Default(tbMeestOngunstig_5),
    Prop("ZijbelemLinks", &Self::ZijbelemLinks)
        .StoredWhen<Self>([](const Self& b) { return b.TypeBelemmering() == tbDZijbelemmering_3; }),
    Prop("ZijbelemRechts", &Self::ZijbelemRechts)
        .StoredWhen<Self>([](const Self& b) { return b.TypeBelemmering() == tbDZijbelemmering_3; }),
    Prop("OverstaandeBelem", &Self::OverstaandeBelem)
        .StoredWhen<Self>([](const Self& b) { return b.TypeBelemmering() == tbBConstanteHoogte_1; }),
    Prop("Overstek", &Self::Overstek)
        .StoredWhen<Self>([](const Self& b) { return b.TypeBelemmering() == tbCOverstek_2; }),
    Prop("FShObH", &Self::FShObH).Fraction(),
    Prop("FShObC", &Self::FShObC).Fraction(),
    Prop("FShObAn", &Self::FShObAn).Fraction())

bool TZijBelemmeringData::Verwaarloosbaar() const {
    // An absent element, or one with a non-positive width or distance, counts as negligible before
    // any division. This avoids dividing by a zero width below.
    if (!Aanwezig || Breedte <= 0 || Afstand <= 0) return true;
    // A side obstruction is negligible only when its distance is more than 3.73 times its width.
    // For example, distance 8 and width 2 give 4, which is negligible; distance 7 and width 2 give
    // 3.5, which is not.
    return Afstand / Breedte > 3.73 + kRatioTolerance;
}

// Unlike Verwaarloosbaar, this ratio ignores the sign of distance and width and only guards
// against division when IsNul holds for the width.
double TZijBelemmeringData::Bb() const { return !Aanwezig || IsNul(Breedte) ? 0.0 : Afstand / Breedte; }

bool TOverstekData::Verwaarloosbaar() const {
    // A non-positive distance or height difference makes the overhang negligible without dividing.
    if (!Aanwezig || Afstand <= 0 || Hoogteverschil <= 0) return true;
    // An overhang is negligible once the height difference reaches the distance. For example, 1.2
    // over 1.0 gives 1.2, which is negligible; 0.5 over 1.0 is not.
    return Hoogteverschil / Afstand >= 1 - kRatioTolerance;
}

// The same ratio as the test above, but 0 when absent or when IsNul holds for the distance. No
// sign check is made here.
double TOverstekData::Hb() const { return !Aanwezig || IsNul(Afstand) ? 0.0 : Hoogteverschil / Afstand; }

bool TOverstaandeBelemmeringData::Verwaarloosbaar() const {
    if (!Aanwezig || Afstand <= 0 || Hoogte <= 0) return true;
    // An opposite obstruction is negligible while height over distance stays at or below 0.36. For
    // example, height 3 at distance 10 gives 0.3, which is negligible; height 4 at distance 10
    // gives 0.4, which is not.
    return Hoogte / Afstand <= 0.36 + kRatioTolerance;
}

double TOverstaandeBelemmeringData::Hb() const { return !Aanwezig || IsNul(Afstand) ? 0.0 : Hoogte / Afstand; }

// All four elements are created up front, whatever the type. A type change therefore only flips
// presence flags, and the StoredWhen conditions decide which elements are written.
TBelemmeringsData::TBelemmeringsData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      ZijbelemLinks(std::make_unique<TZijBelemmeringData>(this)),
      ZijbelemRechts(std::make_unique<TZijBelemmeringData>(this)),
      OverstaandeBelem(std::make_unique<TOverstaandeBelemmeringData>(this)),
      Overstek(std::make_unique<TOverstekData>(this)) {}

// Type B makes only the opposite obstruction present and type C only the overhang; every other
// type clears both.
void TBelemmeringsData::SetTypeBelemmering(TTypeBelemmering type) {
    FTypeBelemmering = type;
    OverstaandeBelem->Aanwezig = type == tbBConstanteHoogte_1;
    Overstek->Aanwezig = type == tbCOverstek_2;
    // Side obstructions are only ever switched off here. Choosing type D leaves both side flags as
    // they were, so each side's presence must be set separately.
    if (type != tbDZijbelemmering_3) {
        ZijbelemLinks->Aanwezig = false;
        ZijbelemRechts->Aanwezig = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Window U value aid

RAVELO_DEFINE_CLASS(THulpUGlas, TEpgBaseData,
    Prop("TypeBeglazing", &Self::TypeBeglazing).Default(bgEnkel_0),
    Prop("EmissieCoefficient", &Self::EmissieCoefficient).Default(ec089_0),
    Prop("SpouwbreedteMM", &Self::SpouwbreedteMM).Default(0),
    Prop("Spouwvulling", &Self::Spouwvulling).Default(svLucht_0),
    Prop("Uglas", &Self::Uglas))

RAVELO_DEFINE_CLASS(THulpUfr, TEpgBaseData,
    Prop("KozijnType", &Self::KozijnType).Default(tkHoutKunststof_0),
    Prop("Ufr", &Self::Ufr))

RAVELO_DEFINE_CLASS(TURaam, TEpgBaseData,
    Prop("UGlas", &Self::UGlas),
    Prop("HulpUGlas", &Self::HulpUGlas),
    Prop("Ufr", &Self::Ufr),
    Prop("HulpUfr", &Self::HulpUfr),
    Prop("PsiGl", &Self::PsiGl),
    Prop("EigenFkozijn", &Self::EigenFkozijn).Default(false),
    Prop("Fkozijn", &Self::Fkozijn, &Self::SetFkozijn).Default(0.25).StoredWhen<Self>([](const Self& r) { return r.EigenFkozijn; }),
    Prop("URaam", &Self::URaam))

namespace {
// [glazing: double, triple][emission][width class][gas: air, argon, krypton, SF6]
using UglasRij = std::array<std::array<double, 4>, 5>;
// The triple-glazing entries for the two widest width classes are all zero. Looking them up
// therefore yields 0, just as combinations outside the table do.
constexpr std::array<std::array<UglasRij, 5>, 2> kUglas{{
    {{
        {{{3.3, 3.0, 2.8, 3.0}, {3.0, 2.8, 2.6, 3.1}, {2.9, 2.7, 2.6, 3.1}, {2.7, 2.6, 2.6, 3.1}, {2.7, 2.6, 2.6, 3.1}}},
        {{{2.9, 2.6, 2.2, 2.6}, {2.6, 2.3, 2.0, 2.7}, {2.4, 2.1, 2.0, 2.7}, {2.2, 2.0, 2.0, 2.7}, {2.2, 2.0, 2.0, 2.7}}},
        {{{2.7, 2.3, 1.9, 2.3}, {2.3, 2.0, 1.6, 2.4}, {1.9, 1.7, 1.5, 2.4}, {1.8, 1.6, 1.6, 2.5}, {1.8, 1.7, 1.6, 2.5}}},
        {{{2.6, 2.2, 1.7, 2.1}, {2.1, 1.7, 1.3, 2.2}, {1.8, 1.5, 1.3, 2.3}, {1.6, 1.4, 1.3, 2.3}, {1.6, 1.4, 1.3, 2.3}}},
        {{{2.5, 2.1, 1.5, 2.0}, {2.0, 1.6, 1.3, 2.1}, {1.7, 1.3, 1.1, 2.2}, {1.5, 1.2, 1.1, 2.2}, {1.5, 1.2, 1.2, 2.2}}},
    }},
    {{
        {{{2.3, 2.1, 1.8, 2.0}, {2.0, 1.9, 1.7, 2.0}, {1.9, 1.8, 1.6, 2.0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {{{2.0, 1.7, 1.4, 1.6}, {1.7, 1.5, 1.2, 1.6}, {1.5, 1.3, 1.1, 1.6}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {{{1.8, 1.5, 1.1, 1.3}, {1.4, 1.2, 0.9, 1.3}, {1.2, 1.0, 0.8, 1.4}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {{{1.7, 1.3, 1.0, 1.2}, {1.3, 1.0, 0.8, 1.2}, {1.1, 0.9, 0.6, 1.2}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {{{1.6, 1.3, 0.9, 1.1}, {1.2, 0.9, 0.7, 1.1}, {1.0, 0.8, 0.5, 1.1}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    }},
}};

// Width classes are below 7 mm, 7 to 9, 10 to 12, 13 to 15, and anything wider. For example, 12 mm
// falls in class 2 and 16 mm in class 4.
size_t SpouwKlasse(int32_t breedteMM) {
    // Taken as unsigned: a negative width falls in the widest class.
    const auto mm = static_cast<uint32_t>(breedteMM);
    if (mm < 7) return 0;
    if (mm <= 9) return 1;
    if (mm <= 12) return 2;
    if (mm <= 15) return 3;
    return 4;
}
}  // namespace

// Single glazing has a fixed value and ignores the other inputs. Double and triple glazing index
// the table by emission, width class and gas. For example, double glazing with emission index 2,
// 12 mm and gas index 1 reads kUglas[0][2][2][1] = 1.7.
double THulpUGlas::Uglas() const {
    if (TypeBeglazing == bgEnkel_0) return 5.8;
    const auto emissie = static_cast<size_t>(EmissieCoefficient);
    const auto gas = static_cast<size_t>(Spouwvulling);
    // Enum values past the table bounds, or a glazing type other than double or triple, return 0
    // rather than reading outside the array.
    if (emissie >= 5 || gas >= 4 || (TypeBeglazing != bgDubbel_1 && TypeBeglazing != bgDriedubbel_2)) return 0;
    return kUglas[TypeBeglazing == bgDubbel_1 ? 0 : 1][emissie][SpouwKlasse(SpouwbreedteMM)][gas];
}

// A fixed frame U value per frame type; any value not listed falls through to 0.
double THulpUfr::Ufr() const {
    switch (KozijnType) {
        case tkHoutKunststof_0: return 2.4;
        case tkMetaalThermischOnderbr_1: return 3.8;
        case tkMetaalZonderThermOnderbr_2: return 7.0;
    }
    return 0;
}

TURaam::TURaam(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      HulpUGlas(std::make_unique<THulpUGlas>(this)),
      HulpUfr(std::make_unique<THulpUfr>(this)) {}

// The stored fraction only counts when EigenFkozijn is set. SetFkozijn still keeps the value, so
// switching EigenFkozijn back on brings the earlier fraction back.
double TURaam::Fkozijn() const { return EigenFkozijn ? FFkozijn : 0.25; }

double TURaam::URaam() const {
    double u;
    if (EigenFkozijn) {
        // With an own frame fraction, glass and frame are weighted by area, and the glass-edge
        // term adds 2.5 times PsiGl.
        u = (1 - FFkozijn) * UGlas + FFkozijn * Ufr + 2.5 * PsiGl;
    } else {
        // Without an own fraction, the larger of a 30% and a 20% frame share is taken. The 30%
        // share wins whenever Ufr exceeds UGlas. For example, UGlas 1.1, Ufr 2.4 and PsiGl 0.06
        // give 0.77 + 0.72 + 0.15 = 1.64 against 0.88 + 0.48 + 0.15 = 1.51, so the result is 1.64.
        u = std::max(0.7 * UGlas + 0.3 * Ufr + 2.5 * PsiGl, 0.8 * UGlas + 0.2 * Ufr + 2.5 * PsiGl);
    }
    return AfrondenDecimalen(u, 2);
}

// ---------------------------------------------------------------------------------------------
// Parts

RAVELO_DEFINE_CLASS(TConstructieDeel, TEpgBaseData,
    Prop("Isol", &Self::Isol),
    Prop("fi_HSol", &Self::fi_HSol),
    Prop("fi_CSol", &Self::fi_CSol),
    Prop("U", &Self::U).Range(0.0, kMaxU),
    Prop("A", &Self::A).NotNegative(),
    Prop("Orientatie", &Self::Orientatie).Default(orNoord_0),
    Prop("Hellingshoek", &Self::Hellingshoek).Default(90).Range(0, 180),
    Prop("BelemmeringsData", &Self::BelemmeringsData),
    Prop("ASolH", &Self::ASolH),
    Prop("ASolC", &Self::ASolC),
    Prop("Fr", &Self::Fr),
    Prop("fi_r", &Self::fi_r))

RAVELO_DEFINE_CLASS(TPassiefZonneEnergieDeel, TEpgBaseData,
    Prop("Geventileerd", &Self::Geventileerd).Default(false),
    Prop("FF", &Self::FF).Default(0.25).Fraction(),
    Prop("gGl", &Self::gGl).Fraction(),
    Prop("Re", &Self::Re),
    Prop("Zonwering", &Self::Zonwering).Default(zwGeen_0),
    Prop("FShGlH", &Self::FShGlH).Fraction(),
    Prop("FShGlC", &Self::FShGlC).Fraction())

RAVELO_DEFINE_CLASS(TDichtDeel, TConstructieDeel,
    Prop("Rc", &Self::Rc),
    Prop("Hkr", &Self::Hkr),
    Prop("PassiefZonSysteem", &Self::PassiefZonSysteem, &Self::SetPassiefZonSysteem).Default(false),
    Prop("PassiefZonneEnergieDeel", &Self::PassiefZonneEnergieDeel))

RAVELO_DEFINE_CLASS(TTransparantDeel, TConstructieDeel,
    Prop("FF", &Self::FF).Default(0.25).Fraction(),
    Prop("gGl", &Self::gGl).Fraction(),
    Prop("Zonwering", &Self::Zonwering).Default(zwGeen_0),
    Prop("FShGlH", &Self::FShGlH).Fraction(),
    Prop("FShGlC", &Self::FShGlC).Fraction(),
    Prop("HulpUw", &Self::HulpUw))

RAVELO_DEFINE_CLASS(TKoudebrugLD, TEpgBaseData,
    Prop("Lengte", &Self::Lengte).NotNegative(),
    Prop("Psi", &Self::Psi))

RAVELO_DEFINE_CLASS(TKoudebrugLS, TEpgBaseData,
    Prop("PsiGr", &Self::PsiGr),
    Prop("PsiE", &Self::PsiE),
    Prop("Lengte", &Self::Lengte).NotNegative(),
    Prop("Epsilon", &Self::Epsilon))

RAVELO_DEFINE_CLASS(TDichteDelenLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TTransparanteDelenLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TKoudebrugLDLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TKoudebrugLSLijst, TEpgCollection)

TConstructieDeel::TConstructieDeel(TEpgBaseData* parent)
    : TEpgBaseData(parent), BelemmeringsData(std::make_unique<TBelemmeringsData>(this)) {
    // Only a parent that is a partition can make the part start as a floor part. With any other
    // parent, the cast yields null and the part gets minimal obstruction at a 90 degree tilt.
    const auto* scheiding = dynamic_cast<const TScheidingsConstructieData*>(parent);
    if (scheiding && scheiding->Vlaktype() == TScheidingsConstructieData::vtVloer) {
        Hellingshoek = 0;
        BelemmeringsData->SetTypeBelemmering(tbEVolledig_4);
    } else {
        BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    }
}

// The old system is destroyed first, so setting true again gives a fresh system with default
// values rather than keeping the previous one.
void TDichtDeel::SetPassiefZonSysteem(bool value) {
    PassiefZonneEnergieDeel.reset();
    if (value) PassiefZonneEnergieDeel = std::make_unique<TPassiefZonneEnergieDeel>(this);
}

TTransparantDeel::TTransparantDeel(TEpgBaseData* parent)
    : TConstructieDeel(parent), HulpUw(std::make_unique<TURaam>(this)) {}

// ---------------------------------------------------------------------------------------------
// Partitions

RAVELO_DEFINE_CLASS(TScheidingsConstructieData, TEpgBaseData,
    Prop("LSverw", &Self::LSverw),
    Prop("LSkoel", &Self::LSkoel),
    Prop("HUverw", &Self::HUverw),
    Prop("HUkoel", &Self::HUkoel),
    Prop("HiuVerw", &Self::HiuVerw),
    Prop("HiuKoel", &Self::HiuKoel),
    Prop("QHtr", &Self::QHtr),
    Prop("QCtr", &Self::QCtr),
    Prop("HHtrAdj", &Self::HHtrAdj),
    Prop("HCtrAdj", &Self::HCtrAdj),
    Prop("QHSol", &Self::QHSol),
    Prop("QCSol", &Self::QCSol),
    Prop("fi_SolW", &Self::fi_SolW),
    Prop("nHGnSs", &Self::nHGnSs),
    Prop("ReductiefactorBverw", &Self::ReductiefactorBverw),
    Prop("ReductiefactorBkoel", &Self::ReductiefactorBkoel),
    Prop("fLs", &Self::fLs),
    Prop("LD", &Self::LD),
    Prop("Begrenzing", &Self::Begrenzing, &Self::SetBegrenzing).Default(bgNoord_0),
    Prop("AORuimteID", &Self::AORuimteID).Default(0),
    Prop("AOSerreID", &Self::AOSerreID).Default(0),
    Prop("Oppervlak", &Self::Oppervlak),
    Prop("ASolH", &Self::ASolH),
    Prop("ASolC", &Self::ASolC),
    Prop("AU", &Self::AU),
    Prop("KoudebruggenLD", &Self::KoudebruggenLD),
    Prop("KoudebruggenLS", &Self::KoudebruggenLS),
    Prop("DichteDelen", &Self::DichteDelen),
    Prop("TransparanteDelen", &Self::TransparanteDelen))

RAVELO_DEFINE_CLASS(TScheidingsConstructieLijst, TEpgCollection)

TScheidingsConstructieData::TScheidingsConstructieData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      KoudebruggenLD(std::make_unique<TKoudebrugLDLijst>(this)),
      KoudebruggenLS(std::make_unique<TKoudebrugLSLijst>(this)),
      DichteDelen(std::make_unique<TDichteDelenLijst>(this)),
      TransparanteDelen(std::make_unique<TTransparanteDelenLijst>(this)) {
    // A placeholder description; the default envelope in TTransmissieData overwrites it for the
    // partitions it creates.
    Omschrijving = "[Scheidingsvlak]";
}

void TScheidingsConstructieData::SetBegrenzing(TBegrenzing value) {
    FBegrenzing = value;
    // The crawl-space settings reach only the parts present at this moment. Parts added later
    // depend on the part constructor's floor check instead.
    if (value == bgKruipruimte_10) {
        auto leggen = [](TConstructieDeel& deel) {
            deel.Hellingshoek = 0;
            deel.Orientatie = orNoord_0;
            deel.BelemmeringsData->SetTypeBelemmering(tbEVolledig_4);
        };
        for (int i = 0; i < DichteDelen->Count(); ++i) leggen(*DichteDelen->Item(i));
        for (int i = 0; i < TransparanteDelen->Count(); ++i) leggen(*TransparanteDelen->Item(i));
    }
    // Begrenzing decides whether the partition counts as a floor, and floors have their own
    // numbering. The codes are therefore redone, but only when the partition sits in a list.
    if (TEpgCollection* list = OwningList()) list->RenumberCodes();
}

// Looked up on each call. The result is null when the ID finds nothing or finds an item of another
// class.
TAORuimteData* TScheidingsConstructieData::AORuimte() const {
    return dynamic_cast<TAORuimteData*>(FindItemByID(AORuimteID));
}

TAOSerreData* TScheidingsConstructieData::AOSerre() const {
    return dynamic_cast<TAOSerreData*>(FindItemByID(AOSerreID));
}

// The first opaque part wins over any transparent part. With both lists empty there is no first
// part.
const TConstructieDeel* TScheidingsConstructieData::EersteDeel() const {
    if (DichteDelen && DichteDelen->Count() > 0) return DichteDelen->Item(0);
    if (TransparanteDelen && TransparanteDelen->Count() > 0) return TransparanteDelen->Item(0);
    return nullptr;
}

// Only an upper border whose first part lies at exactly 0 degrees is a flat roof. A ground or
// water border counts as a floor at 0 or 180 degrees and as a facade otherwise, for example a part
// at 90 degrees. With no parts, an upper border gives vtDak and ground or water gives vtGevel.
TScheidingsConstructieData::TVlaktype TScheidingsConstructieData::Vlaktype() const {
    const TConstructieDeel* eerste = EersteDeel();
    switch (FBegrenzing) {
        case bgBoven_8: return eerste && eerste->Hellingshoek == 0 ? vtPlatDak : vtDak;
        case bgOnder_9:
        case bgKruipruimte_10: return vtVloer;
        case bgGrond_11:
        case bgWater_12:
            return eerste && (eerste->Hellingshoek == 0 || eerste->Hellingshoek == 180) ? vtVloer : vtGevel;
        default: return vtGevel;
    }
}

namespace {
// Adds a per-part value over the opaque parts and then the transparent parts. A partition without
// parts sums to 0.
template <class F>
double SomDelen(const TScheidingsConstructieData& s, F f) {
    double som = 0;
    for (int i = 0; i < s.DichteDelen->Count(); ++i) som += f(*s.DichteDelen->Item(i));
    for (int i = 0; i < s.TransparanteDelen->Count(); ++i) som += f(*s.TransparanteDelen->Item(i));
    return som;
}
}  // namespace

double TScheidingsConstructieData::Oppervlak() const {
    return SomDelen(*this, [](const TConstructieDeel& d) { return d.A; });
}
double TScheidingsConstructieData::ASolH() const {
    return SomDelen(*this, [](const TConstructieDeel& d) { return d.ASolH; });
}
double TScheidingsConstructieData::ASolC() const {
    return SomDelen(*this, [](const TConstructieDeel& d) { return d.ASolC; });
}
// For example, 10 m² at U 0.2 and 2 m² at U 1.6 give 2 + 3.2 = 5.2.
double TScheidingsConstructieData::AU() const {
    return SomDelen(*this, [](const TConstructieDeel& d) { return d.U * d.A; });
}
double TScheidingsConstructieData::Getfi_SolH(int index) const {
    return SomDelen(*this, [index](const TConstructieDeel& d) { return d.fi_HSol[index]; });
}
double TScheidingsConstructieData::Getfi_SolC(int index) const {
    return SomDelen(*this, [index](const TConstructieDeel& d) { return d.fi_CSol[index]; });
}

// Floors and all other partitions count separately in list order, so codes repeat across the two
// groups. For example, a facade, a roof and a floor become "1", "2" and "1".
void TScheidingsConstructieLijst::RenumberCodes() {
    int vloeren = 0;
    int overige = 0;
    for (int i = 0; i < Count(); ++i) {
        TScheidingsConstructieData* s = Item(i);
        const int nummer = s->Vlaktype() == TScheidingsConstructieData::vtVloer ? ++vloeren : ++overige;
        s->Code = std::to_string(nummer);
    }
}

// ---------------------------------------------------------------------------------------------
// Envelope of a zone

RAVELO_DEFINE_CLASS(TTransmissieData, TEpgBaseData,
    Prop("SchConstrLijst", &Self::SchConstrLijst),
    Prop("HHtrAdj", &Self::HHtrAdj),
    Prop("HCtrAdj", &Self::HCtrAdj),
    Prop("ACred", &Self::ACred),
    Prop("AHredNight", &Self::AHredNight),
    Prop("AHredWknd", &Self::AHredWknd),
    Prop("QHtr", &Self::QHtr),
    Prop("QCtr", &Self::QCtr),
    Prop("QHsol", &Self::QHsol),
    Prop("QCsol", &Self::QCsol),
    Prop("LSverw", &Self::LSverw),
    Prop("LSkoel", &Self::LSkoel),
    Prop("HUverw", &Self::HUverw),
    Prop("HUkoel", &Self::HUkoel),
    Prop("HueVerw", &Self::HueVerw),
    Prop("HueKoel", &Self::HueKoel),
    Prop("HiuVerw", &Self::HiuVerw),
    Prop("HiuKoel", &Self::HiuKoel),
    Prop("ISolSs", &Self::ISolSs),
    Prop("fi_SolSsIn", &Self::fi_SolSsIn),
    Prop("fi_SolW", &Self::fi_SolW),
    Prop("QSolSs", &Self::QSolSs),
    Prop("FShObSsH", &Self::FShObSsH),
    Prop("ASsP", &Self::ASsP).NotNegative(),
    Prop("HellingshoekASsP", &Self::HellingshoekASsP).Default(0),
    Prop("OrientatieASsP", &Self::OrientatieASsP).Default(orNoord_0),
    Prop("ASolSs", &Self::ASolSs),
    Prop("FSsGl", &Self::FSsGl),
    Prop("TIntSetH", &Self::TIntSetH),
    Prop("TIntSetC", &Self::TIntSetC),
    Prop("fIntSetHAdj", &Self::fIntSetHAdj),
    Prop("deltaTIntSetHEquiv", &Self::deltaTIntSetHEquiv),
    Prop("LD", &Self::LD),
    Prop("ALs", &Self::ALs))

TTransmissieData::TTransmissieData(TEpgBaseData* parent)
    : TEpgBaseData(parent), SchConstrLijst(std::make_unique<TScheidingsConstructieLijst>(this)) {
    SchConstrLijst->BeginUpdate();
    // Each partition gets its Begrenzing while it still has no parts. SetBegrenzing's crawl-space
    // loop therefore changes nothing here, and a new part's attitude comes only from its own
    // constructor.
    TScheidingsConstructieData* gevel = SchConstrLijst->Add();
    gevel->Omschrijving = "Gevel 1";
    gevel->SetBegrenzing(bgNoord_0);
    gevel->DichteDelen->Add();

    TScheidingsConstructieData* dak = SchConstrLijst->Add();
    dak->Omschrijving = "Dak 1";
    dak->SetBegrenzing(bgBoven_8);
    // The tilt is set to 0 after adding, and this is what makes the roof's Vlaktype vtPlatDak
    // (upper border with the first part at 0 degrees).
    dak->DichteDelen->Add()->Hellingshoek = 0;

    TScheidingsConstructieData* vloer = SchConstrLijst->Add();
    vloer->Omschrijving = "Vloer 1";
    vloer->SetBegrenzing(bgKruipruimte_10);
    vloer->DichteDelen->Add();
    SchConstrLijst->EndUpdate();
}

// Resets only these five monthly series to zero; every other result field keeps its value.
void TTransmissieData::InitTransmissie() {
    fi_SolSsIn.Initialize(0);
    fi_SolW.Initialize(0);
    QSolSs.Initialize(0);
    QHsol.Initialize(0);
    QCsol.Initialize(0);
}

// ---------------------------------------------------------------------------------------------

RAVELO_DEFINE_CLASS(TThermischeCapaciteitData, TEpgBaseData,
    Prop("nHgn", &Self::nHgn),
    Prop("nCls", &Self::nCls),
    Prop("GammaH", &Self::GammaH),
    Prop("GammaC", &Self::GammaC),
    Prop("Bouwtype", &Self::Bouwtype).Default(btTraditGemengdZwaar_0),
    Prop("MassaVloerconstr", &Self::MassaVloerconstr).Default(mvMinderDan100_0),
    Prop("GeslotenPlafond", &Self::GeslotenPlafond).Default(true),
    Prop("CmForfaitair", &Self::CmForfaitair).Default(true),
    Prop("Cm", &Self::Cm),
    Prop("tauH", &Self::tauH),
    Prop("tauC", &Self::tauC))

}  // namespace ravelo
