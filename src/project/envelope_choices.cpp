// Envelope choices of a package: orientation, insulation, glazing, door, sun shading, thermal
// mass and thermal bridges. An option outside its catalogue is stored but leaves the model alone.

#include "model/project.h"
#include "project/ravelo_project.h"
#include "project/template_parts.h"

namespace ravelo {

namespace {

constexpr int kFacades[] = {kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel};

TOrientatie Turned(int x, int steps) { return static_cast<TOrientatie>((((x + steps) % 8) + 8) % 8); }

}  // namespace

void TRaveloProject::SetOrientatie(int x, int Idx) {
    SetIndexValue(TKey::Orientatie, x, Idx);
    // The detached house stands turned a quarter further than the others.
    const int turn = GetBuildingType(Idx) == kVrijstaandeWoning ? 2 : 0;
    const TOrientatie roof = Turned(x, turn);
    if (TDichtDeel* deel = FirstOpaque(Partition(kDakvlak, Idx))) deel->Orientatie = roof;
    for (int k = 0; k < 4; ++k) {
        TScheidingsConstructieData& facade = Partition(kFacades[k], Idx);
        const TOrientatie o = Turned(x, 2 * k + turn);
        ForEachPart(facade, [o](TConstructieDeel& deel) { deel.Orientatie = o; });
        // The facade borders the outside air on the side its parts face.
        facade.SetBegrenzing(static_cast<TBegrenzing>(o));
    }
    if (TDichtDeel* deel = FirstOpaque(Partition(kVloerBovenBuitenlucht, Idx))) deel->Orientatie = roof;
    SetZonwering(GetZonwering(Idx), Idx);
}

void TRaveloProject::SetRcGevel(int i, int Idx) {
    SetIndexValue(TKey::RcGevelIdx, i, Idx);
    const std::optional<double> rc = OptionValue(TOwnValueList::RcGevel, i, Idx);
    if (!rc) return;
    for (int number : kFacades)
        if (TDichtDeel* deel = FirstOpaque(Partition(number, Idx))) deel->Rc = *rc;
}

void TRaveloProject::SetRcVloer(int i, int Idx) {
    SetIndexValue(TKey::RcVloerIdx, i, Idx);
    const std::optional<double> rc = OptionValue(TOwnValueList::RcVloer, i, Idx);
    if (!rc) return;
    if (TDichtDeel* deel = FirstOpaque(Partition(kBeganeGrondvloer, Idx))) deel->Rc = *rc;
}

void TRaveloProject::SetRcDak(int i, int Idx) {
    SetIndexValue(TKey::RcDakIdx, i, Idx);
    const std::optional<double> rc = OptionValue(TOwnValueList::RcDak, i, Idx);
    if (!rc) return;
    if (TDichtDeel* deel = FirstOpaque(Partition(kDakvlak, Idx))) deel->Rc = *rc;
}

void TRaveloProject::SetGlasU(int i, int Idx) {
    const std::optional<double> u = OptionValue(TOwnValueList::Beglazing, i, Idx);
    SetIndexValue(TKey::BeglazingIdx, i, Idx);
    if (!u) return;
    for (int number : {kDakvlak, kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel})
        if (TTransparantDeel* raam = TransparentAt(Partition(number, Idx), 0)) raam->U = *u;
}

void TRaveloProject::SetDeur(int i, int Idx) {
    SetIndexValue(TKey::DeurenIdx, i, Idx);
    const std::optional<TCatalogueOption> option = OptionAt(DoorOptions(), i);
    if (!option) return;
    if (TTransparantDeel* deur = TransparentAt(Partition(kVoorgevel, Idx), 1)) deur->U = option->Value;
}

void TRaveloProject::SetZonwering(int i, int Idx) {
    SetIndexValue(TKey::ZonweringIdx, i, Idx);
    for (int number : kFacades) {
        TTransparantDeel* raam = TransparentAt(Partition(number, Idx), 0);
        if (!raam) continue;
        // Shading pays off on the sunny side: south-east round to west.
        const bool sunny = raam->Orientatie >= orZuidOost_3 && raam->Orientatie <= orWest_6;
        raam->Zonwering = i != 0 && sunny ? zwHandmatig_2 : zwGeen_0;
    }
}

void TRaveloProject::SetThermisch(int i, int Idx) {
    SetIndexValue(TKey::ThermoIdx, i, Idx);
    static constexpr TBouwtype kBouwtype[] = {btTraditGemengdZwaar_0, btGemengdLicht_1, btHoutskelet_2};
    if (i >= 0 && i < 3) Rekenzone(Idx).ThermCapaciteitData->Bouwtype = kBouwtype[i];
}

void TRaveloProject::SetWarmteVerlies(int i, int Idx) {
    SetIndexValue(TKey::WarmteverliesIdx, i, Idx);
    // Thermal bridges are always taken as the default allowance; the option only decides the
    // air tightness.
    Package(Idx).KoudebruggenForfaitair = true;
    TScheidingsConstructieLijst& partitions = *Rekenzone(Idx).TransmissieData->SchConstrLijst;
    for (int n = 0; n < partitions.Count(); ++n) {
        partitions.Item(n)->KoudebruggenLD->Clear();
        partitions.Item(n)->KoudebruggenLS->Clear();
    }
    UpdateInfiltratie(Idx);
}

}  // namespace ravelo
