/*
 * Guards a calculation's results against values that are not finite numbers and against negative
 * energy for posts that only consume. UitkomstenEindig checks a fixed list of figures.
 * EersteNietEindigeWaarde and WisNietEindigeWaarden walk the stored form with TNietEindigZoeker,
 * which builds slash-separated paths and keeps track of which objects belong to the model.
 * ControleerVerbruiksposten, once it finds a negative post, replays the steps one at a time to
 * name the one that caused it, and it ends in an ERekenfout in every case.
 */
#include "calc/finite_results.h"

#include <cmath>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/driver.h"
#include "calc/model_walk.h"
#include "core/format_settings.h"
#include "core/stored_form.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Only element 0 is read, the element the other checks in this file use as the yearly figure.
bool Eindig(const TMaandWaarden& w) { return std::isfinite(w[0]); }

bool Eindig(const TEnergiedragerWaarden& w) {
    // Every carrier ordinal from 0 to kEnergiedragerCount − 1 is checked.
    for (int c = 0; c < kEnergiedragerCount; ++c)
        if (!std::isfinite(w.GetWaarde(static_cast<TEnergiedrager>(c)))) return false;
    return true;
}

bool Eindig(const TEnergiedragerMaandWaarden& w) {
    for (int c = 0; c < kEnergiedragerCount; ++c)
        if (!Eindig(w.GetWaarden(static_cast<TEnergiedrager>(c)))) return false;
    return true;
}

// Finds the values that are not finite; the walk is that of the writer, so a path is the one the
// document would show. Values of objects built for writing only belong to no model object.
class TNietEindigZoeker : public IStoredFormVisitor {
public:
    TNietEindigZoeker(const TPersistent& wortel, bool alle) : FAlle(alle) {
        // The root level is named by its class and points at the project itself, so values stored
        // at the root can be cleared.
        FNiveaus.push_back({wortel.ClassName(), const_cast<TPersistent*>(&wortel), {}});
    }

    void Value(const PropertyInfo& p, const PropValue& v) override {
        // Only double properties are checked. Without FAlle, recording stops after the first value
        // found.
        if (p.kind != PropKind::Double || std::isfinite(v.d) || (!FAlle && !FGevonden.empty())) return;
        FGevonden.push_back({FNiveaus.back().object, &p, Pad() + "/" + p.name, v.d});
    }
    void BeginObject(const PropertyInfo* p, const TPersistent& object) override {
        const std::string naam = p ? p->name : object.ClassName();
        // The n-th element of a name among its siblings carries [n], as in reading errors.
        const int n = ++FNiveaus.back().aantal[naam];
        // The object pointer becomes null under a property that builds its object, and it stays
        // null for all levels below a null parent. WisNietEindigeWaarden skips such values.
        TPersistent* eigen = p && p->build ? nullptr : FNiveaus.back().object ? const_cast<TPersistent*>(&object) : nullptr;
        // Counts are kept per level, so the second sibling named Zone becomes Zone[2] while the
        // first stays Zone.
        FNiveaus.push_back({n >= 2 ? naam + "[" + std::to_string(n) + "]" : naam, eigen, {}});
    }
    // Each pop matches the push in BeginObject.
    void EndObject(bool) override { FNiveaus.pop_back(); }
    void DefinedData(const std::string&) override {}

    const std::vector<TGewisteWaarde>& Gevonden() const { return FGevonden; }

private:
    struct Niveau {
        std::string naam;
        TPersistent* object;  // null inside an object built for writing
        std::unordered_map<std::string, int> aantal;
    };
    std::string Pad() const {
        std::string pad;
        // Levels are joined with "/" and no slash is put in front.
        for (const Niveau& n : FNiveaus) pad += (pad.empty() ? "" : "/") + n.naam;
        return pad;
    }
    bool FAlle;
    std::vector<Niveau> FNiveaus;
    std::vector<TGewisteWaarde> FGevonden;
};

}  // namespace

bool UitkomstenEindig(const TProjectData& p) {
    for (double d : {p.EPC, p.EPTot, p.EPadmTot, p.EprEPusEl, p.EPprEPusEl, p.EprnEPusEl, p.EPprnEPusEl, p.EPexpEl})
        if (!std::isfinite(d)) return false;
    for (const TEnergiedragerWaarden* w : {&p.EPEPdel, &p.EPEPus, &p.EEPdel, &p.EEPus})
        if (!Eindig(*w)) return false;
    for (const TEnergiedragerMaandWaarden* w : {&p.EH, &p.EC, &p.EW, &p.Ehum, &p.EHP, &p.ECP, &p.EWP, &p.EhumP})
        if (!Eindig(*w)) return false;
    for (const TMaandWaarden* w : {&p.ESC, &p.EL, &p.EV, &p.ELP, &p.EVP, &p.Waux, &p.WauxP, &p.ESCP, &p.WHaux,
                                   &p.WWaux, &p.WCaux, &p.WHauxP, &p.WWauxP, &p.WCauxP})
        if (!Eindig(*w)) return false;
    // Of the zones, only the heating and cooling demand are checked.
    for (const TKlimatiseringsZoneData& k : Items(p.KlimZoneLijst))
        for (const TRekenzone& zone : Items(k.RekenzoneLijst))
            if (!Eindig(zone.VerwarmingData->QHnd) || !Eindig(zone.KoelingData->QCnd)) return false;
    return true;
}

namespace {

struct TVerbruikspost {
    TMaandWaarden TProjectData::*waarden;
    const char* naam;
};

// The names in this table appear in the error messages and in the result of
// NegatieveVerbruikspost.
constexpr TVerbruikspost kVerbruiksposten[] = {
    {&TProjectData::EV, "EV (ventilatoren)"},
    {&TProjectData::EL, "EL (verlichting)"},
    {&TProjectData::Waux, "Waux (hulpenergie)"},
    {&TProjectData::WHaux, "WHaux (hulpenergie verwarming)"},
    {&TProjectData::WWaux, "WWaux (hulpenergie warm tapwater)"},
    {&TProjectData::WCaux, "WCaux (hulpenergie koeling)"},
};

// Rounding leaves no negative sum of amounts that are each 0 or more; a real fault is far off.
constexpr double kNegatiefVanaf = -1e-6;

const TVerbruikspost* NegatievePost(const TProjectData& project) {
    for (const TVerbruikspost& post : kVerbruiksposten)
        if ((project.*post.waarden)[0] < kNegatiefVanaf) return &post;
    return nullptr;
}

}  // namespace

std::string NegatieveVerbruikspost(const TProjectData& project) {
    const TVerbruikspost* post = NegatievePost(project);
    return post ? post->naam : std::string();
}

void ControleerVerbruiksposten(TProjectData& project, int laatsteStap) {
    const TVerbruikspost* post = NegatievePost(project);
    if (!post) return;
    const double eind = (project.*post->waarden)[0];
    // The step that first leaves the post negative is the one that made it so.
    ResetResultaten(project);
    BepaalLevering(project);
    const std::span<const RekenStap> stappen = RekenStappen();
    // Step numbers start at 1 and index stappen at nummer − 1; the replay stops at laatsteStap or
    // at the last step, whichever comes first.
    for (int nummer = 1; nummer <= laatsteStap && nummer <= int(stappen.size()); ++nummer) {
        const RekenStap& stap = stappen[size_t(nummer - 1)];
        stap.functie(project);
        const double waarde = (project.*post->waarden)[0];
        if (waarde < kNegatiefVanaf)
            throw ERekenfout(Format("Rekenstap %d (%.*s) geeft een negatieve energie voor %s: %s MJ; die post "
                                    "verbruikt alleen. Controleer de invoer.",
                                    nummer, int(stap.naam.size()), stap.naam.data(), post->naam,
                                    FloatToStrGeneral(waarde, 6).c_str()));
    }
    // When no replayed step goes below the bound, the message gives the figure from the original
    // run and names no step.
    throw ERekenfout(Format("De berekening geeft een negatieve energie voor %s: %s MJ; die post verbruikt alleen. "
                            "Controleer de invoer.",
                            post->naam, FloatToStrGeneral(eind, 6).c_str()));
}

std::string EersteNietEindigeWaarde(const TProjectData& project) {
    TNietEindigZoeker zoeker(project, false);
    WalkStoredForm(project, zoeker);
    return zoeker.Gevonden().empty() ? std::string() : zoeker.Gevonden().front().pad;
}

std::vector<TGewisteWaarde> WisNietEindigeWaarden(TProjectData& project) {
    TNietEindigZoeker zoeker(project, true);
    WalkStoredForm(project, zoeker);
    std::vector<TGewisteWaarde> gewist;
    for (const TGewisteWaarde& w : zoeker.Gevonden()) {
        // Values without a model object or a setter are left as they are, so the returned list can
        // be shorter than what the walk found.
        if (!w.object || !w.property->set) continue;
        w.property->set(*w.object, PropValue{});
        gewist.push_back(w);
    }
    return gewist;
}

}  // namespace ravelo
