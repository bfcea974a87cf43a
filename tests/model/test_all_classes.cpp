// Every declared class can be created standalone and writes and re-reads its default form
// without loss.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/persistent.h"
#include "core/xml_form.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

// The small classes of tests/support that exercise the mechanism itself.
const std::set<std::string>& FixtureClasses() {
    // Built once on first call and shared by every test below; each test checks a class name
    // against this set to leave these classes out.
    static const std::set<std::string> names = {"TOnderdeel", "TOnderdeelLijst", "TApparaat", "TApparaatLijst",
                                                "TTestProject"};
    // The reference points into the function-local static, so callers may hold it for the rest of
    // the run.
    return names;
}

// Each name must resolve through ClassInfo::Find; otherwise the skip in the other tests would
// match nothing and exclude no class.
TEST(AllClasses, FixtureListNamesRegisteredClasses) {
    // EXPECT_NE does not stop the test, so one run reports every unresolved name, and each message
    // carries the name.
    for (const std::string& name : FixtureClasses()) EXPECT_NE(ClassInfo::Find(name), nullptr) << name;
}

// Writes a new object to XML, reads that text into a second new object and writes again; only the
// two texts are compared, so any property the read drops, adds or alters shows up as a difference.
TEST(AllClasses, DefaultFormSurvivesWriteReadWrite) {
    // Counts only the classes whose factory returned an object, so classes skipped as fixtures or
    // as abstract do not help reach the threshold at the end.
    int created = 0;
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        // Every failure inside this iteration is reported with the class name attached.
        SCOPED_TRACE(info->Name());
        std::unique_ptr<TPersistent> original;
        // A throw here is fatal and returns from the whole test, so the classes after it in the
        // registry are not checked in that run.
        ASSERT_NO_THROW(original = info->Create());
        // A null from the factory marks a class that cannot be created on its own; it is neither
        // round-tripped nor counted.
        if (!original) continue;  // abstract
        ++created;
        // Compares addresses, so a factory registered under one class that builds an object of
        // another class fails here.
        EXPECT_EQ(&original->GetClassInfo(), info) << "the factory makes an object of the class itself";

        std::string first;
        // `first` is the text of an untouched default object; it is the reference for the
        // comparison on the last step.
        ASSERT_NO_THROW(first = ObjectToXml(*original));
        // The target of the read is a second fresh object from the same factory rather than a
        // copy, so the read must reproduce the state from the text alone.
        std::unique_ptr<TPersistent> copy = info->Create();
        // Reading in place fills the existing object, so the factory's default values are the
        // starting point that the text overwrites.
        ASSERT_NO_THROW(ObjectFromXml(*copy, first));
        std::string second;
        // Writing the re-read object must give the same bytes; a property that the read left at a
        // different value, or that is written only in one case, makes the texts differ.
        ASSERT_NO_THROW(second = ObjectToXml(*copy));
        // Compares the texts only; two objects that differ only in a property that is never
        // written would still pass.
        EXPECT_EQ(second, first);
    }
    // The model has far more concrete classes than this; a broken registry would leave few.
    EXPECT_GT(created, 60);
}

// A declared default that differs from the value of a new object would turn an absent element
// into a value the object never had, and suppress writing a value it never has.
TEST(AllClasses, DeclaredDefaultsAreTheValuesOfNewObjects) {
    // For each creatable non-fixture class, the value each getter reads from a brand-new object
    // must equal that property's declared default.
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        const std::unique_ptr<TPersistent> object = info->Create();
        // Abstract classes have no object to read, so their properties are checked only through
        // the concrete classes that are created.
        if (!object) continue;
        for (const PropertyInfo& p : info->Properties()) {
            // Only properties with both a declared default and a getter can be compared. Float
            // defaults are held in a separate field and are not covered by this check.
            if (!p.declaredDefault || !p.get || p.name == "ID") continue;  // a root registers itself as 1
            // The message names the class and the property, so every mismatch in the whole
            // registry is reported in one run.
            EXPECT_EQ(p.get(*object).i, *p.declaredDefault) << info->Name() << "." << p.name;
        }
    }
}

// The classes of the building model and of the quality declarations, by name: each is declared,
// and each but the two abstract bases can be created standalone.
TEST(AllClasses, EveryModelClassIsDeclaredAndCreatable) {
    // Written out by hand rather than taken from the registry, so a class that drops out of the
    // registry, or is renamed in it, fails here by name instead of being silently skipped.
    const std::vector<std::string> modelClasses = {
        "TAORuimteData", "TAORuimteLijst", "TAOSerreData", "TAOSerreLijst", "TAangewezenGebrFuncLijst",
        "TAfgifteSysteem", "TAfgifteSystemenLijst", "TAfgifteTapwData", "TAfgifteVerwData",
        "TAfgifteVerwPerVerdiepingData", "TAfgifteVerwPerVerdiepingLijst", "TBelemmeringsData", "TBevochtigingsData",
        "TBevochtigingsSysteemData", "TBevochtigingsSysteemLijst", "TConstructieDeel", "TDichtDeel",
        "TDichteDelenLijst", "TDirectTapwToestel", "TDirectTapwToestelLijst", "TDistributieTapwData", "TDoucheWTWData",
        "TEPGProjectenLijst", "TEnergiedragerMaandWaarden", "TEnergiedragerWaarden", "TEpgBaseData", "TEpgBaseDataRoot",
        "TEpgCollection", "TExtraProperties", "TExtraProperty", "TGebrFunc", "TGebrFuncLijst", "TGemRuimteRef",
        "TGemRuimteRefLijst", "THulpKoelToestel", "THulpUGlas", "THulpUfr", "THulpenergieTapwData",
        "THulpenergieTapwToestelData", "THulpenergieVerwData", "THulpenergieVerwToestelData",
        "THulpenergieVerwToestelDataLijst", "TIndirectTapwToestel", "TInterneWarmteData", "TKVDoucheWTWData",
        "TKVHulpenergieData", "TKVRendementData", "TKVRendementenLijst", "TKVVentilatieData", "TKVWTWData",
        "TKVWarmTapwaterData", "TKVZonneboilerData", "TKlimatiseringsZoneData", "TKlimatiseringsZoneDataLijst",
        "TKoelSysteemData", "TKoelSysteemLijst", "TKoelToestel", "TKoelToestellenLijst", "TKoelingData", "TKoudebrugLD",
        "TKoudebrugLDLijst", "TKoudebrugLS", "TKoudebrugLSLijst", "TKwalVerklaringsdata", "TLBKData", "TLBK_KoelData",
        "TLeidingdeelData", "TLeidingdeelDataLijst", "TMaandWaarden", "TNVN7125", "TOverstaandeBelemmeringData",
        "TOverstekData", "TPVLijst", "TPVTLijst", "TPVTdata", "TPVdata", "TPassiefZonneEnergieDeel", "TProjectData",
        "TProjectonderdeelGegevensData", "TRekenzone", "TRekenzoneLijst", "TScheidingsConstructieData",
        "TScheidingsConstructieLijst", "TTapwCollectiefSysteemData", "TTapwDirectCollectiefToestel",
        "TTapwDirectCollectiefToestelLijst", "TTapwInDirectCollectiefToestelLijst", "TTapwIndirectCollectiefToestel",
        "TTapwIndividueelSysteemData", "TTapwaterData", "TTapwaterSysteemData", "TTapwaterSysteemLijst",
        "TTapwaterToestel", "TTapwaterZoneSystData", "TTapwaterZoneSystLijst", "TThermischeCapaciteitData",
        "TTransmissieData", "TTransparantDeel", "TTransparanteDelenLijst", "TURaam", "TVatData", "TVatDataLijst",
        "TVentilatieData", "TVentilatieSysteemData", "TVentilatieSystemenLijst", "TVentilator", "TVentilatorData",
        "TVentilatorSysteemData", "TVentilatorenLijst", "TVerlichtingsData", "TVerlichtingsZoneData",
        "TVerlichtingsZoneLijst", "TVerwLeidingdeel", "TVerwLeidingdeelLijst", "TVerwarmingData",
        "TVerwarmingSysteemData", "TVerwarmingsToestel", "TVerwarmingsToestelLijst", "TVerwarmingsystemenLijst",
        "TZijBelemmeringData", "TZone", "TZonneEnergiesysteemData", "TZonnecollectorData", "TZonnecollectorLijst"};
    // The only names in the list for which the factory is expected to return null.
    const std::set<std::string> abstract = {"TEpgCollection", "TTapwaterToestel"};
    for (const std::string& name : modelClasses) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassInfo::Find(name);
        // A name that is not found is fatal and ends the test, because the Create call on the next
        // line would dereference the null result.
        ASSERT_NE(info, nullptr);
        // Compares two Booleans, so it fails both when a concrete class yields null and when one
        // of the two abstract bases yields an object.
        EXPECT_EQ(info->Create() == nullptr, abstract.count(name) == 1);
    }
}

// Catches registry names that collide, which would make a lookup by name return only one of the
// colliding entries.
TEST(AllClasses, NamesAreUniqueAndPropertiesToo) {
    std::set<std::string> classes;
    for (const ClassInfo* info : ClassInfo::All()) {
        // insert reports false in .second when the name is already present; that is how a
        // duplicate is detected.
        EXPECT_TRUE(classes.insert(info->Name()).second) << "class declared twice: " << info->Name();
        // Built anew for each class, so property names need only be unique within one class; the
        // same property name may appear in different classes.
        std::set<std::string> props;
        // A repeated property name within one class would give two entries for the same XML
        // element name.
        for (const PropertyInfo& p : info->Properties())
            EXPECT_TRUE(props.insert(p.name).second) << info->Name() << "." << p.name;
    }
}

// Declared defaults of the integer, enumeration, Boolean and float properties, typed from the model
// tables class by class. An integer, enumeration or Boolean is not written at its default and
// reads it when its element is absent; a float reads it when absent. "" is no declared default:
// always written, absent reads -2147483648 or the first value (references to other objects,
// values derived or fixed at creation, and values whose default the tables leave open).
// "(first)" is the enumeration's first value. A subclass row overrides its base's.
using DefaultRows = std::map<std::string, std::string>;
// Maps a class name to its rows of property name and expected text. Each row is checked against
// the registry's declared default, and each row must be used by some class.
const std::map<std::string, DefaultRows>& ModelTableDefaults() {
    // Built once on first call; ExpectedDefault and the test hand out pointers into it, which stay
    // valid for the whole run.
    static const std::map<std::string, DefaultRows> table = {
        {"TEpgBaseData", {{"ID", "-1"}}},
        {"TProjectData", {{"Dataversie", ""}, {"VerlichtingForfaitair", "True"}, {"VentilatorenForfaitair", "True"},
                {"KoudebruggenForfaitair", "True"}, {"Berekeningstype", "ebWoning_0"}, {"InfiltratieAlleRZ", "True"},
                {"ThermCapAlleRZ", "False"}, {"EPC", "0"}, {"EI", "0"}, {"EPTot", "0"}, {"EPadmTot", "0"},
                {"EPprEPusEl", "0"}, {"EexpEl", "0"}, {"EexpT", "0"}, {"EnEPusEl", "0"}, {"EprusEl", "0"},
                {"EprEPusEl", "0"}, {"EprnEPusEl", "0"}, {"EPexpEl", "0"}, {"EPexpT", "0"}, {"EPprnEPusEl", "0"},
                {"ALsWoon", "0"}, {"ALsUbouw", "0"}, {"Alse", "0"}}},
        {"TProjectonderdeelGegevensData", {{"NieuwBouw", "True"}, {"Bouwjaar", ""}}},
        {"TNVN7125", {{"BerekeningNVN7125", "False"}, {"NopwKoudenet", "0"}, {"NopwWarmtenet", "0"},
                {"NopwTapwater", "0"}, {"ElektrProductieM2", "0"}}},
        {"TGemRuimteRef", {{"ID", "-1"}}},
        {"TKlimatiseringsZoneData", {{"KeuzeWarmtetransport", "wktWater_0"}, {"KeuzeKoudetransport", "wktLokaal_3"},
                {"VerwSysID", ""}, {"KoelSysID", ""}, {"VentSysID", ""}}},
        {"TRekenzone", {{"Nwoon", "0"}, {"Woningbouw", ""}}},
        {"TGebrFunc", {{"GebrFunc", "gfWoning_0"}, {"Ag", "0"}}},
        {"TEPGProjectenLijst", {{"Dataversie", ""}}},
        {"TTransmissieData", {{"FShObSsH", "0"}, {"ASsP", "0"}, {"HellingshoekASsP", "0"},
                {"OrientatieASsP", "orNoord_0"}, {"ASolSs", "0"}, {"FSsGl", "0"}, {"TIntSetH", "0"},
                {"TIntSetC", "0"}, {"fIntSetHAdj", "0"}, {"deltaTIntSetHEquiv", "0"}, {"LD", "0"}, {"ALs", "0"}}},
        {"TScheidingsConstructieData", {{"fLs", "0"}, {"LD", "0"}, {"Begrenzing", "bgNoord_0"}, {"AORuimteID", "0"},
                {"AOSerreID", "0"}}},
        {"TConstructieDeel", {{"U", "0"}, {"A", "0"}, {"Orientatie", "orNoord_0"}, {"ASolH", "0"}, {"ASolC", "0"},
                {"Fr", "0"}, {"fi_r", "0"}, {"Hellingshoek", "90"}}},
        {"TDichtDeel", {{"Rc", "0"}, {"Hkr", "0"}, {"PassiefZonSysteem", "False"}}},
        {"TPassiefZonneEnergieDeel", {{"Geventileerd", "False"}, {"FF", "0.25"}, {"gGl", "0"}, {"Re", "0"},
                {"Zonwering", "zwGeen_0"}, {"FShGlH", "0"}, {"FShGlC", "0"}}},
        {"TTransparantDeel", {{"FF", "0.25"}, {"gGl", "0"}, {"Zonwering", "zwGeen_0"}, {"FShGlH", "0"},
                {"FShGlC", "0"}}},
        {"TURaam", {{"UGlas", "0"}, {"Ufr", "0"}, {"PsiGl", "0"}, {"EigenFkozijn", "False"}, {"Fkozijn", "0.25"}}},
        {"TBelemmeringsData", {{"InvoerType", "itVerkort_0"}, {"FShObH", "0"}, {"FShObC", "0"}, {"FShObAn", "0"},
                {"TypeBelemmering", "tbMeestOngunstig_5"}}},
        {"TThermischeCapaciteitData", {{"Bouwtype", "btTraditGemengdZwaar_0"},
                {"MassaVloerconstr", "mvMinderDan100_0"}, {"GeslotenPlafond", "True"}, {"CmForfaitair", "True"},
                {"Cm", "0"}, {"tauH", "0"}, {"tauC", "0"}}},
        {"TVerwarmingSysteemData", {{"IndivdueelSys", "True"}, {"GebouwGebondenWarmte", "False"},
                {"ExtDistrForfaitair", "True"}, {"TemperatuurNiveau", "tnHT_1"},
                {"EnergiefrNietprefObvAantToest", "False"}, {"IndividueleRegeling", "True"}, {"CSource", "0"},
                {"VerwLevering", "vlWoon_0"}, {"EHaux", "0"}, {"PHem", "0"}, {"EPrElHchp", "0"},
                {"GeisoleerdeLeidingen", "False"}, {"Koelmiddel", "False"},
                {"GeisoleerdeLeidingenKruipruimte", "False"}, {"OngeisoleerdeLeidingenKruipruimte", "False"},
                {"GeisoleerdeLeidingenBinnenOnverwRuimte", "False"},
                {"OngeisoleerdeLeidingenBinnenOnverwRuimte", "False"}, {"OngeisoleerdeVerdelerVerzamelaar", "False"},
                {"InblGevelGeisoleerdeKanalen", "False"}, {"InblGevelOngeisoleerdeKanalen", "False"},
                {"BuffervatBuitenVerwRuimte", "False"}, {"IndivBemetering", "False"}, {"DoubletRegeneratie", "False"},
                {"BodemRegeneratie", "False"}}},
        {"TVerwarmingsToestel", {{"SoortVerwSysteem", "svIndivCVsysteem_0"}, {"Energiedrager", "edGas_1"},
                {"SubtypeVerwToestel", "stHR107_4"}, {"Binnen", "True"}, {"BronWarmtePompWoon", "bwwBodem_0"},
                {"BronWarmtePompUbouw", "bwuBodem_0"}, {"AanvoertempWarmtePomp", "atKleinerGelijk30_0"},
                {"VoldoetAanT1414", "False"}, {"ElektrVermogenWKK", "evKleinerGelijk2kW_0"},
                {"TypeKwalVerkl", "tkWKK_0"}, {"bouwjaarWKKNa2006", "False"}, {"WKK_LT", "False"}, {"eHchpTh", "0"},
                {"eHchpEl", "0"}, {"BetaHgen", "0"}, {"PHgen", "0"}, {"EPrElHchp", "0"}, {"EexpEl", "0"},
                {"LuchtWaterWarmtepomp", ""}, {"PHgenForf", "False"}}},
        {"THulpenergieVerwData", {{"AantalToestMetWaakvlam", "0"}, {"AanvCircPompAanwezig", "False"},
                {"AgHoofdCircPomp", "0"}, {"AgAanvCircPomp", "0"}, {"PompRegelingHoofdCircPomp", "False"},
                {"PompRegelingAanvCircPomp", "False"}, {"PHauxPuHd", "0"}, {"PHauxPuAd", "0"}}},
        {"THulpenergieVerwToestelData", {{"mMin", "1.0"}, {"Berekeningswijze", "btForfaitair_0"},
                {"PHAuxGenE", "10.0"}, {"PHAuxGenSpecTot", "0"}, {"fHgenCtr", "0"}, {"A", "0"}, {"B", "0"},
                {"C", "0"}, {"Bnom", "0"}, {"N", "1"}}},
        {"TVerwarmingData", {{"MaaktGebruikVanHoofdCircPomp", "True"}, {"MaaktGebruikVanAanvCircPomp", "False"}}},
        {"TKoelSysteemData", {{"TemperatuurNiveau", "tnLT_0"}, {"BetaCgen", "0"}, {"Koelmiddel", "False"},
                {"NopwInclVentilator", "False"}, {"GeslotenCircuit", "False"}, {"ToerenRegOpwekkers", "False"},
                {"ToerenRegCircPompen", "False"}, {"KoelLevering", "vlWoon_0"}, {"PCgenForf", "False"},
                {"PCGenTot", "0"}, {"PCAuxGenSpec", "0"}, {"PCAuxGenSource", "0"}}},
        {"TKoelToestel", {{"SoortKoelSysteem", "skCompressie_0"}, {"SubtypeKoelToestel", "sskStandaard_0"},
                {"TypeKwalVerkl", "tkWKK_0"}, {"PasTotCMK", "0"}, {"PcgenTotAMK", "0"}, {"PhiStoTotSTO", "0"},
                {"eCchpTh", "0"}, {"eCchpEl", "0"}, {"PCgen", "0"}, {"BerekenPCgen", "False"}, {"fPdel", "0"},
                {"EPrElCchp", "0"}, {"Energiedrager", "edGas_1"}, {"ElektrVermogen", "(first)"}}},
        {"TKoelingData", {{"Gekoeld", "False"}}},
        {"TBevochtigingsData", {{"BevSysID", ""}, {"AgHum", "0"}, {"Xhum", "0"}, {"qvgSpec", "0"}}},
        {"TVentilatieSysteemData", {{"VentLevering", "vlWoon_0"}, {"finvp", "0"}, {"fT", "0"},
                {"VentSysVariantEnum", "7"}, {"fkan", "0"}, {"frecirc", "0"}, {"fTerugRegel", "0"},
                {"TerugRegPerc", "0"}, {"TerugRegeling", "trGeen_0"}, {"WTWtype", "wtwGeen_0"}, {"nWTW", "0"},
                {"FByPass", "0"}, {"Frend", "0.8"}, {"SpuiVoorziening", "svGeen_0"},
                {"DissipatieMeegenomen", "False"}, {"MaxVentCapaciteit", "False"}, {"MaxSpuiCapaciteit", "False"},
                {"MetKanaalToevoer", "False"}, {"OverventilatieWP", "False"}, {"OverventilatieBBGezondheid", "True"},
                {"LuchtDichtheidsKlasse", "ldOnbekend_0"}, {"qvRef", "0"}, {"qveInst1a", "0"}, {"qveInst1b", "0"},
                {"qveInst1c", "0"}, {"qveInst1d", "0"}, {"qveInstRecirc", "0"}, {"qveHp", "0"},
                {"qvInstForfaitair", "True"}}},
        {"TVentilatorSysteemData", {{"Gelijkstroom", "False"}, {"Pnom", "0"}, {"PeffForf", "0"}, {"fTPeff", "0"},
                {"fSFP", "0"}, {"qveMechMax", "0"}, {"NelmForfaitair", "False"}}},
        {"TVentilator", {{"Pnom", "0"}, {"Peff", "0"}, {"Pas", "0"}, {"nElforf", "0"}, {"nElwerk", "0"}, {"I", "0"},
                {"e", "0"}, {"Uelm", "0"}, {"fRegfan", "0"}, {"Aantal", "1"}, {"InstallJaarNa2005", "True"},
                {"VentilatorRegeling", "vrInlaatKlep_4"}, {"VentilatorMotorkeuze", "mkGelijkstroom_0"},
                {"Gelijkstroom", "False"}, {"Arbeidsfactor", "0"}, {"RekenType", "rtNelmForf_1"}}},
        {"TTapwaterSysteemData", {{"WWAux", "0"}, {"EPrElWchp", "0"}, {"CSource", "0"}, {"IsIndividueel", "True"},
                {"TapwLevering", "vlWoon_0"}, {"QWGenStoLsAn", "0"}, {"QWGenPLsAn", "0"}, {"QWdisIntExtAn", "0"}}},
        {"TTapwIndividueelSysteemData", {{"TypeAdditioneelToestel", "taGeen_0"}}},
        {"TTapwCollectiefSysteemData", {{"Afleverset", "False"}, {"GekoppeldVerwSysID", ""},
                {"VerliezenForfaitair", "True"}}},
        {"TTapwaterToestel", {{"CWgen", "0"}, {"Energiedrager", "edGas_1"}}},
        {"TTapwIndirectCollectiefToestel", {{"TapwToestelType", "ciHR107_3"}, {"IsoVatSysteem", "iiGeen_0"},
                {"Binnen", "False"}, {"combiWKK", "False"}, {"bouwjaarWKKNa2006", "False"}, {"eWchpTh", "0"},
                {"eWchpEl", "0"}, {"PWGen", "0"}, {"QWGenStoLsAn", "0"}, {"QWGenPLsAn", "0"}, {"EPrElWchp", "0"},
                {"EexpEl", "0"}, {"ElektrVermogenWKK", "(first)"}}},
        {"THulpenergieTapwData", {{"EigenwaardePWDisPump", "False"}, {"PWDisPump", "0"}, {"FOn", "1.0"},
                {"EigenwaardeDeltaPPump", "False"}, {"deltaPPump", "0"}, {"ePump", "0.2"}, {"deltaTW", "5.0"},
                {"L1", "0"}, {"L2", "0"}, {"R1", "200.0"}, {"R2", "400.0"}, {"WWDisAuxThAn", "0"},
                {"Eigenwaarde_ePump", "False"}, {"Eigenwaarde_deltaTW", "False"}}},
        {"TVerlichtingsData", {{"tD", "0"}, {"tN", "0"}, {"FoD", "0"}, {"FoN", "0"}, {"FDtot", "0"}, {"Pn", "0"},
                {"ep", "0"}, {"EL", "0"}, {"WL", "0"}, {"WLspec", "0"}, {"WP", "0"}, {"fdayl", "0"},
                {"ArmatuurAfzuiging", "False"}, {"AanwezigheidsDetectie", "False"}}},
        {"TZonneEnergiesysteemData", {{"PVTafgedekt", "False"}, {"A", "0"}, {"Orientatie", ""}, {"Hellingshoek", ""},
                {"PVTsysteem", "False"}}},
        {"TZonnecollectorData", {{"TypeZonnecol", "zcTapw_0"}, {"TypeVerwarming", "zvVoor_0"},
                {"WarmteOpslag", "woVerwarmd_0"}, {"Collectortype", "ctPlaatGeenAfdekking_0"},
                {"VermogenCollectorpomp", "vcForfaitair_1"}, {"Acol", "0"}, {"Vsto", "0"}, {"Zonnekeur", "False"},
                {"MethodeBbijlageI", "False"}, {"GekoppeldTapwSysID", ""}, {"GekoppeldVerwSysID", ""},
                {"QWsol45zuidAnForf", "True"}, {"NaverwOpNachtstroom", "False"}, {"HStoForfaitair", "True"},
                {"LeidTusWarmteopslagEnCollGeisoleerd", "False"}, {"Vbu", "0"}, {"QL", "0"}, {"Qpar", "0"},
                {"QauxNet", "0"}, {"LambdaIso", "0.05"}, {"dIso", "0.05"}, {"Asto", "0"}, {"n0", "0"}, {"a1", "0"},
                {"a2", "0"}, {"IAM", "0"}, {"nLoop", "0"}, {"UstoHx", "0"}, {"VorstbeveilingAanwezig", "False"},
                {"Pdefrost", "0"}, {"Ppump", "0"}, {"Pctr", "2.0"}, {"WWauxSolAn", "0"}, {"WWauxSolPumpAn", "0"},
                {"Regeneratie", "False"}, {"Orientatie", "orZuid_4"}, {"Hellingshoek", "45"}, {"Aantal", "1"}}},
        {"TPVdata", {{"Orientatie", "orZuid_4"}, {"Hellingshoek", "45"}, {"Apv", "0"}, {"RFpv", "0"}, {"fPVTpv", "0"},
                {"csPV", "0"}, {"QpvOpv", "0"}, {"EprElPV", "0"}, {"EexpEl", "0"}, {"Spv", ""},
                {"BouwintegratieType", ""}, {"PaneelType", ""}}},
        {"TAOSerreData", {{"qvInst", "0"}}},
        {"THulpUGlas", {{"TypeBeglazing", "(first)"}, {"EmissieCoefficient", "(first)"}, {"SpouwbreedteMM", "0"},
                {"Spouwvulling", "(first)"}}},
        {"THulpUfr", {{"KozijnType", "(first)"}}},
        {"TKoudebrugLD", {{"Lengte", "0"}, {"Psi", "0"}}},
        {"TKoudebrugLS", {{"PsiGr", "0"}, {"PsiE", "0"}, {"Lengte", "0"}, {"Epsilon", "0"}}},
        {"TZijBelemmeringData", {{"Afstand", "0"}, {"Breedte", "0"}, {"VoldoendeHoog", "False"},
                {"Aanwezig", "False"}}},
        {"TOverstekData", {{"Afstand", "0"}, {"Hoogteverschil", "0"}, {"Aanwezig", "False"}}},
        {"TOverstaandeBelemmeringData", {{"Afstand", "0"}, {"Hoogte", "0"}, {"Aanwezig", "False"}}},
        {"TVerwLeidingdeel", {{"Lj", "0"}, {"Duj_diameterisolatie", "0"}, {"duj_diameterleiding", "0"},
                {"lambdaKj", "0"}, {"lambdaGj", "0"}, {"hj", "0"}, {"fxj", "0"}}},
        {"TAfgifteSysteem", {{"AfgifteType", "asRadBuitenwGrGelijk25_1"}, {"KleinerDan8m", "True"},
                {"TEmAvgGroterDan50", "True"}, {"nHemAfgSys", "0.95"}}},
        {"TAfgifteVerwPerVerdiepingData", {{"nHemPerVerd", "0"}}},
        {"TLBKData", {{"fHAHUVe", "0"}, {"fHAHUMix", "0"}, {"THAHUReturn", "0"}, {"InGebruik", "False"}}},
        {"THulpKoelToestel", {{"PCAuxGenE", "0"}, {"PCAuxGenSpec", "0"}, {"PCAuxGenSource", "0"}, {"fCgenCtr", "0"},
                {"nCgenExcl", "0"}, {"OokVerw", ""}, {"NopwInclStandBy", ""}}},
        {"TLBK_KoelData", {{"TCAHUReturn", "0"}, {"fCAHUVe", "0"}, {"fCdHum", "0"}, {"InGebruik", "False"}}},
        {"TBevochtigingsSysteemData", {{"BevType", "bsElektr_0"}, {"VochtTerugwinning", ""},
                {"Energiedrager", "edElektr_0"}, {"nHum", "0"}, {"nHgen", "0"}}},
        {"THulpenergieTapwToestelData", {{"PWAuxGenE", "0"}, {"PWAuxGenVSpec", "0"}, {"PWAuxGenHsSpec", "0"},
                {"PWAuxGenSPSpec", "0"}, {"ZonderHulpEnergie", ""}, {"AlInNOpwekking", ""}}},
        {"TLeidingdeelData", {{"Lj", "0"}, {"Uj", "0"}, {"TWCirc", "0"}, {"TWAmbj", "0"}, {"fx", "0"}, {"tOnj", "0"},
                {"PHE", "0"}, {"PHESpec", "0"}, {"PHENom", "0"}, {"tOnjForfaitair", ""}, {"AlleenVoorTapw", ""},
                {"PHEForfaitair", ""}, {"Minimaal20mmIso", ""}}},
        {"TVatData", {{"TWsto", "0"}, {"TWAmbSto", "0"}, {"DeltaTStoSB", "0"}, {"QStoSB", "0"}, {"ASto", "0"},
                {"VSto", "0"}, {"AlphaSto", "0"}, {"AStoForfaitair", ""}, {"MiddellijnKleinerDan50cm", ""},
                {"AlphaStoForfaitair", ""}, {"IsolatieVoorraadvat", ""}}},
        {"TDirectTapwToestel", {{"TapwToestelType", "ttKleinerDan70_0"}, {"CWklasse", ""}, {"Csource", "1.0"},
                {"eWchpTh", "0"}, {"eWchpEl", "0"}, {"EPrElWchp", "0"}, {"EexpEl", "0"}}},
        {"TIndirectTapwToestel", {{"IndirectToestelType", "tiHR107_3"}, {"Binnen", ""}}},
        {"TTapwDirectCollectiefToestel", {{"TapwDirectToestelType", "cdGasboiler_0"}}},
        {"TDistributieTapwData", {{"Fon", "0"}, {"Fx", "0"}, {"TWcirc", "0"}, {"nWdisIntExt", "0"},
                {"nWdisConv", "0"}, {"nWdisDist", "0"}, {"CircSysAltijdAan", ""}, {"MethodeDistr", ""},
                {"IsolatieDistrLeid", ""}}},
        {"TDoucheWTWData", {{"Aanwezig", "False"}, {"TypeDWTW", ""}, {"nWshRcd", "0.4"}}},
        {"TAfgifteTapwData", {{"WoonTapw", ""}, {"LeidBinnen3m", ""}, {"MethodeAuitg", ""}, {"LengteUittapBadk", ""},
                {"LengteUittapKeuken", ""}, {"Din", ""}}},
        {"TTapwaterZoneSystData", {{"TapwSysID", ""}, {"AgZiSi", "0"}, {"nWemZiSi", "0"}, {"FWZiSi", "0"},
                {"CWndsh", "0"}, {"CWshrcdT", "0"}, {"CWshrcdconf", "0"}}},
        {"TVerlichtingsZoneData", {{"EL", "0"}, {"WL", "0"}, {"WLspec", "0"}, {"AVerlZone", "0"}, {"ADayl", "0"},
                {"Pnspec", "0"}, {"FDart", "0"}, {"FDdayl", "0"}, {"FD", "0"}, {"fdayl", "0"},
                {"RegelingVerlichting", "rvVeeg_0"}}},
        {"TVentilatieData", {{"qvgSpec", "0"}, {"qvRefSpec", "0"}, {"qvRef", "0"}, {"qvRefEis", "0"}, {"qvInst", "0"},
                {"qv10Spec", "0"}, {"qv10SpecReken", "0"}, {"qveHP", "0"}, {"qveInst1a", "0"}, {"qveInst1b", "0"},
                {"qveInst1c", "0"}, {"qveInst1d", "0"}, {"qveInstRecirc", "0"}, {"finvp", "0"}, {"fT", "0"},
                {"fwind", "0"}, {"ftype", "0"}, {"ftype2", "0"}, {"fjaar", "0"}, {"fTerugRegelH", "0"},
                {"fTerugRegelC", "0"}, {"Lengte", "0"}, {"Breedte", "0"}, {"fnat", "0"}, {"fpreNat", "0"},
                {"fpreMech", "0"}, {"fpreInf", "0"}, {"frecirc", "0"}, {"qveInf", "0"}, {"Hoogte", "2.7"},
                {"qveInstForf", "False"}, {"DecentraleWTW", "False"}, {"GevelType", "(first)"},
                {"GebouwType", "(first)"}, {"EigenWaardeqv10Spec", "False"}}},
        {"TVentilatorData", {{"PeffForf", "0"}, {"fSEFP", "0"}, {"ExtraCirculatie", ""}}},
        {"TExtraProperty", {{"DataType", ""}, {"AsDecimal", "0"}, {"AsDateTime", "0"}}},
        {"TExtraProperties", {{"CaseSensitive", "False"}}},
        {"TMaandWaarden", {{"Tot", "0"}, {"Jan", "0"}, {"Feb", "0"}, {"Maa", "0"}, {"Apr", "0"}, {"Mei", "0"},
                {"Jun", "0"}, {"Jul", "0"}, {"Aug", "0"}, {"Sep", "0"}, {"Okt", "0"}, {"Nov", "0"}, {"Dec", "0"}}},
        {"TEnergiedragerWaarden", {{"El", "0"}, {"Gas", "0"}, {"Stookolie", "0"}, {"Hout", "0"}, {"ExtWarmte", "0"},
                {"ExtKoude", "0"}}},
        {"TKVRendementData", {{"Drempel", "0"}, {"Rendement", "0"}}},
        {"TKVHulpenergieData", {{"A", "0"}, {"B", "0"}, {"C", "0"}, {"Bnom", "0"}}},
        {"TKVZonneboilerData", {{"A", "0"}, {"Volume", "0"}, {"Qpar", "0"}}},
        {"TKVWTWData", {{"Drempel", "0"}, {"Rendement", "0"}}},
        {"TKVVentilatieData", {{"Drempel", "0"}, {"Rendement", "0"}}},
        {"TKwalVerklaringsdata", {{"TypeKV", ""}, {"ISSOGecontroleerd", ""}, {"Afgiftedatum", "0"},
                {"GeldigTot", "0"}}},
    };
    // Returned by reference, so the repeated lookups in the test do not copy the table.
    return table;
}

// The row for a property: the class's own, else the nearest base's.
const std::string* ExpectedDefault(const ClassInfo& info, const std::string& property) {
    // Walks from the class up through Base() until it is null, and stops at the first class that
    // has a row for the property. If a class has no ID row of its own and its chain reaches
    // TEpgBaseData, it gets "-1".
    for (const ClassInfo* c = &info; c; c = c->Base()) {
        const auto rows = ModelTableDefaults().find(c->Name());
        // A class with no entry in the table does not end the search; the walk goes on to its
        // base.
        if (rows == ModelTableDefaults().end()) continue;
        const auto row = rows->second.find(property);
        // The returned pointer refers to the static table, not to a copy.
        if (row != rows->second.end()) return &row->second;
    }
    // A null result means no class in the chain has a row for the property; the test treats that
    // as a failure of its own.
    return nullptr;
}

// Turns a property's declared default into the text the table uses, so the two can be compared as
// strings.
std::string DeclaredDefault(const PropertyInfo& p) {
    switch (p.kind) {
        // A float with no declared default is printed as 0, in the same file-text form that
        // Normalised uses.
        case PropKind::Double: return FloatToXmlText(p.declaredFloatDefault.value_or(0));
        // An integer with no declared default gives "", matching a table row left empty.
        case PropKind::Integer: return p.declaredDefault ? std::to_string(*p.declaredDefault) : "";
        case PropKind::Enum:
            // An enumeration or Boolean with no declared default gives "", like the integer case.
            if (!p.declaredDefault) return "";
            // Index 0 of a real enumeration becomes "(first)", so the table may write either the
            // name of the first value or "(first)". Booleans are excluded, and a Boolean at 0 is
            // given by name.
            if (p.enumInfo != &BooleanEnumInfo() && *p.declaredDefault == 0) return "(first)";
            // Any other value is given by the enumeration's own name for that index, which must
            // then match the table's text exactly.
            return p.enumInfo->Name(static_cast<int>(*p.declaredDefault));
        // Other kinds are filtered out by the test before this is called; for them the empty
        // string is only a fallback.
        default: return {};
    }
}

// The table's value in the form DeclaredDefault gives: floats as file text, the first value of an
// enumeration (not of a Boolean) as "(first)".
std::string Normalised(const PropertyInfo& p, const std::string& expected) {
    // Re-parses the table's float text and prints it with the same formatter as DeclaredDefault,
    // so spellings such as "1.0" and "1" of the same number compare equal.
    if (p.kind == PropKind::Double) return FloatToXmlText(XmlTextToFloat(expected));
    // A non-Boolean name for which Find returns 0, for example "vlWoon_0" if that is the first
    // value, is rewritten as "(first)", as DeclaredDefault does for index 0. Empty text and
    // "(first)" itself are kept as they are.
    if (p.kind == PropKind::Enum && p.enumInfo != &BooleanEnumInfo() && !expected.empty() && expected != "(first)" &&
        p.enumInfo->Find(expected) == 0)
        return "(first)";
    // Integers, Booleans and unknown names are compared as written, so "-1" must equal the
    // std::to_string form of the declared value.
    return expected;
}

// Checks every writable integer, enumeration and float property of each non-fixture class against
// the table, including abstract classes, which are never created here. It also checks that every
// table row is used.
TEST(AllClasses, DeclaredDefaultsAreThoseOfTheModelTables) {
    std::set<std::string> used;
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        for (const PropertyInfo& p : info->Properties()) {
            // Other kinds, and read-only properties, have no default in the table and are skipped.
            const bool scalar = p.kind == PropKind::Integer || p.kind == PropKind::Enum || p.kind == PropKind::Double;
            if (!scalar || p.readOnly) continue;
            SCOPED_TRACE(info->Name() + "." + p.name);
            // The row may come from a base class, so a subclass inherits its base's defaults
            // unless it has a row of its own.
            const std::string* expected = ExpectedDefault(*info, p.name);
            // A property with no row anywhere in its chain fails on its own and skips the
            // comparison, which would need the row.
            if (!expected) {
                ADD_FAILURE() << "the property has no row in the table";
                continue;
            }
            // Repeats the walk of ExpectedDefault to find which class's row served this property,
            // and records that row as used. A base row shadowed by a subclass row is not marked by
            // the subclass.
            for (const ClassInfo* c = info; c; c = c->Base())
                if (ModelTableDefaults().count(c->Name()) && ModelTableDefaults().at(c->Name()).count(p.name)) {
                    // The key is "class.property", the same form the final loop builds from the
                    // table.
                    used.insert(c->Name() + "." + p.name);
                    break;
                }
            // An enumeration name in the table must be a real value of that property's
            // enumeration; Find below 0 means it is not.
            if (p.kind == PropKind::Enum && !expected->empty() && *expected != "(first)") {
                // The failure is fatal and ends the test, so properties after it are not checked
                // in that run.
                ASSERT_GE(p.enumInfo->Find(*expected), 0) << *expected << " is no value of " << p.enumInfo->typeName;
            }
            // Both sides are in the same text form; a mismatch is reported with the class and
            // property from the trace above.
            EXPECT_EQ(DeclaredDefault(p), Normalised(p, *expected));
        }
    }
    // A row that matches no published property is a typing error or a property that went away.
    for (const auto& [cls, rows] : ModelTableDefaults())
        for (const auto& [property, value] : rows)
            EXPECT_TRUE(used.count(cls + "." + property)) << cls << "." << property << " is published by no class";
}

}  // namespace
}  // namespace ravelo
