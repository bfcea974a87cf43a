#include "cli/calc_summary.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "calc/model_walk.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {

namespace {

constexpr std::size_t NaamBreedte = 40;

struct Samenvatting {
    std::string naam;
    double epc, epTot, epAdmTot, qhnd, qcnd;
};

Samenvatting Vat(const TProjectData& project) {
    Samenvatting s{project.Omschrijving, project.EPC, project.EPTot, project.EPadmTot, 0.0, 0.0};
    for (const TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (const TRekenzone& zone : Items(k.RekenzoneLijst)) {
            // Not calculated: what such a zone holds is an earlier state's demand.
            if (zone.GebrFuncLijst->Count() == 0) continue;
            s.qhnd += zone.VerwarmingData->QHnd[0];
            s.qcnd += zone.KoelingData->QCnd[0];
        }
    return s;
}

bool Vervolgbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The name in a column of fixed width, counted in characters; a longer name is cut (the JSON
// form has it whole) and a line break inside it becomes a blank.
std::string NaamKolom(const std::string& naam) {
    std::string kolom;
    std::size_t tekens = 0;
    std::size_t i = 0;
    while (i < naam.size()) {
        std::size_t lengte = 1;
        while (i + lengte < naam.size() && Vervolgbyte(naam[i + lengte])) ++lengte;
        if (tekens == NaamBreedte - 1 && i + lengte < naam.size()) {
            kolom += "\xE2\x80\xA6";  // …
            ++tekens;
            break;
        }
        const unsigned char c = static_cast<unsigned char>(naam[i]);
        if (c < 0x20 || c == 0x7F)
            kolom += ' ';
        else
            kolom.append(naam, i, lengte);
        ++tekens;
        i += lengte;
    }
    kolom.append(NaamBreedte - tekens, ' ');
    return kolom;
}

// Right-aligned, with a decimal point whatever the locale.
std::string Getal(double waarde, int decimalen, std::size_t breedte) {
    // Room for every digit of the largest double: no number is cut.
    std::string buffer(std::numeric_limits<double>::max_exponent10 + 3 + std::max(decimalen, 0), '\0');
    const auto [einde, fout] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), waarde, std::chars_format::fixed, decimalen);
    std::string tekst = fout == std::errc() ? std::string(buffer.data(), einde) : std::string("?");
    if (tekst.size() < breedte) tekst.insert(0, breedte - tekst.size(), ' ');
    return tekst;
}

}  // namespace

void WriteCalcSummary(const TEPGProjectenLijst& list, std::ostream& out, bool json) {
    for (const TProjectData& project : Items(list)) {
        const Samenvatting s = Vat(project);
        if (json) {
            const nlohmann::ordered_json object = {{"Omschrijving", s.naam}, {"EPC", s.epc},
                                                   {"EPTot", s.epTot},       {"EPadmTot", s.epAdmTot},
                                                   {"QHnd", s.qhnd},         {"QCnd", s.qcnd}};
            out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
            out << NaamKolom(s.naam) << ' ' << Getal(s.epc, 2, 6) << ' ' << Getal(s.epTot, 1, 12) << ' '
                << Getal(s.epAdmTot, 1, 12) << ' ' << Getal(s.qhnd, 0, 10) << ' ' << Getal(s.qcnd, 0, 10) << '\n';
        }
    }
}

}  // namespace ravelo
