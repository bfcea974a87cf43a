/*
 * Holds monthly mean irradiation tables for seven tilts and eight orientations and interpolates
 * linearly between the tilts. It also holds obstruction factor tables, indexed by an orientation
 * row and a class column. HellingKlasse, HoogteKlasse and ZijKlasse map a tilt, a height ratio and
 * the two side ratios to those columns. BerekenBelemmering picks the tables from the obstruction
 * type or, for element-by-element input, from which elements are not negligible, and returns all
 * three season factors. BepaalBelemmering stores only those that the owner's kind uses.
 */
#include "calc/solar_irradiation.h"

#include <algorithm>
#include <array>

#include "calc/numeric.h"
#include "model/envelope.h"
#include "model/solar.h"

namespace ravelo {

namespace {

using Maanden = std::array<double, 12>;
// [month][orientation N, NE, E, SE, S, SW, W, NW]
using Schuin = std::array<std::array<double, 8>, 12>;

// Irradiation in W/m², monthly mean.
constexpr Maanden Isol0 = {26.8, 49.4, 79.6, 164.1, 212.3, 225.2, 199.1, 184.9, 117.5, 72.7, 32.6, 20.9};
// Facing straight up or down the orientation does not matter, so these tables hold one value per
// month.
constexpr Maanden Isol180 = {5.8, 10.1, 16.2, 33.2, 42.7, 45.4, 40.1, 37.3, 23.8, 14.8, 7, 4.6};

constexpr Schuin Isol30 = {{
    {14.5, 15.7, 25.5, 39.5, 47, 41.4, 27.6, 16},
    {27.3, 34.3, 49.8, 64.8, 70.1, 61.7, 46, 32.6},
    {49.2, 58.2, 75.4, 92.1, 99.5, 92.7, 76.2, 58.5},
    {107, 124.9, 158.6, 185.2, 194.5, 183.8, 156.7, 123.5},
    {161, 168.7, 195.4, 218.1, 228.4, 224, 204, 176.1},
    {184.6, 187.3, 205.6, 221.3, 229, 229.6, 217.9, 196.7},
    {157.7, 169.2, 190.4, 205.3, 208.1, 200.5, 183.5, 163.2},
    {132.4, 150, 180.7, 202.8, 207.7, 195, 169.8, 142},
    {72.4, 87.8, 115, 137.7, 145.5, 133.6, 109, 83.8},
    {35.6, 47.3, 71, 94.9, 105.1, 93.8, 69.5, 46.4},
    {18.4, 20.6, 31.8, 45.1, 51.3, 45.3, 31.7, 20.7},
    {11.3, 12, 20.6, 32.7, 38.1, 32.3, 20.2, 12},
}};

constexpr Schuin Isol45 = {{
    {13.5, 14.2, 24.9, 43.4, 54, 46.1, 27.4, 14.5},
    {24.8, 30.1, 48.5, 68.2, 75.6, 63.9, 43.7, 28.6},
    {41.2, 50, 71.1, 92.6, 102.6, 93.4, 72.1, 50.6},
    {74.5, 106.7, 151.7, 184.3, 195.2, 182.2, 149.2, 105.5},
    {124.6, 141.1, 180.4, 208.3, 219.3, 215.4, 191, 150.2},
    {151.3, 159.7, 190, 207.7, 214.8, 218.6, 205.4, 172.1},
    {126.7, 146, 177.8, 195.7, 197.8, 190, 169.5, 138.6},
    {99.1, 128.9, 171.5, 199, 203.6, 187.9, 157.6, 119.3},
    {53.5, 74.8, 110, 138.8, 148.9, 132.8, 102.1, 71.1},
    {31.8, 40.2, 68.2, 99.4, 113.5, 97.8, 66.3, 39.6},
    {16.9, 18.4, 30.8, 48.6, 57.3, 48.8, 30.7, 18.6},
    {10.7, 11.1, 20.2, 36.7, 44.3, 36.1, 19.6, 11.1},
}};

constexpr Schuin Isol60 = {{
    {12.7, 13.1, 23.6, 45, 58, 48.3, 26.5, 13.3},
    {22.9, 26.9, 46, 68.3, 77.3, 63.1, 40.9, 25.7},
    {37.1, 44.1, 65.4, 89.1, 100.8, 90, 66.5, 44.8},
    {62, 93.7, 141.5, 175.5, 185.8, 173.1, 139.1, 92.6},
    {89.8, 119, 162.9, 190.6, 199.6, 198.2, 174.7, 129},
    {114.3, 136.7, 171.7, 187.3, 191.1, 199.7, 188.8, 149.4},
    {94.5, 125.2, 161.4, 178.6, 178.5, 172.9, 152.7, 117.4},
    {75.1, 111, 158, 186.6, 189.5, 174, 143.3, 102.4},
    {47.7, 65, 102.2, 133.9, 144.7, 126.4, 94.2, 62.9},
    {29.6, 35.8, 63.9, 98.9, 115.8, 97, 61.9, 35.2},
    {15.8, 16.8, 29, 49.6, 60.3, 49.8, 29, 17},
    {10, 10.3, 19.4, 38.7, 48, 38, 18.8, 10.3},
}};

constexpr Schuin Isol90 = {{
    {10.5, 10.8, 19.6, 41.3, 56.1, 44.9, 22.3, 10.9},
    {18.8, 21.2, 37.4, 59, 68.5, 53, 32.6, 20.4},
    {30.1, 34.2, 50.5, 71.3, 82.9, 72.3, 51.6, 34.7},
    {52.6, 73.7, 112.1, 136.9, 140.2, 133.9, 109.5, 73.1},
    {68.6, 88.9, 122, 136.9, 134.6, 143.2, 132.8, 97.9},
    {81.6, 104, 130.6, 131.9, 123.4, 142.9, 143.6, 111.5},
    {70.4, 95, 121.8, 127.6, 119.2, 122.9, 112.5, 86.5},
    {60.8, 84.1, 121.5, 140.6, 135.5, 128.3, 109.2, 79.1},
    {40.3, 49.7, 79.3, 107, 115.1, 98.6, 73.5, 50},
    {25.4, 28.7, 51, 83.6, 101.6, 81.1, 49, 28.3},
    {12.9, 13.5, 23.4, 44.3, 56.4, 44.3, 23.5, 13.6},
    {8.3, 8.5, 16.1, 36.4, 47.2, 35.5, 15.4, 8.5},
}};

constexpr Schuin Isol135 = {{
    {7.1, 7.3, 10.8, 21.4, 31.3, 23.9, 12.3, 7.3},
    {12.7, 13.6, 19.3, 28.1, 32.3, 25, 17.5, 13.2},
    {20.4, 21.5, 26.4, 31.6, 33.7, 32.3, 27.2, 22},
    {40.8, 47, 58.4, 58.1, 44.4, 57.3, 57.9, 47.1},
    {52.7, 56.7, 63.2, 57.8, 51.8, 60, 68.6, 61.1},
    {58.1, 63.8, 68.9, 59.5, 54.4, 60.6, 72.6, 66.5},
    {50.8, 57.6, 63.4, 55.1, 49.1, 53.7, 59.2, 54.4},
    {46.3, 52.1, 61.7, 58.3, 47.9, 56.2, 58.8, 51.3},
    {29.7, 31.8, 39.7, 45.1, 40.3, 43.5, 40, 32.5},
    {18.5, 19.5, 26.6, 37.7, 44.7, 36.6, 26.1, 19.4},
    {8.6, 8.9, 12.6, 22.3, 29.8, 22.4, 13, 9},
    {5.6, 5.7, 8.8, 19.6, 27.1, 19.1, 8.6, 5.7},
}};

// Node tilts; each index equals its case number in IsolOpKnoop.
constexpr std::array<int, 7> Hellingen = {0, 30, 45, 60, 90, 135, 180};

double IsolOpKnoop(int knoop, int m, int o) {
    // Nodes 0 (0°) and 6 (180°, the default) read the orientation-free tables; the others read
    // [month][orientation].
    switch (knoop) {
        case 0: return Isol0[m];
        case 1: return Isol30[m][o];
        case 2: return Isol45[m][o];
        case 3: return Isol60[m][o];
        case 4: return Isol90[m][o];
        case 5: return Isol135[m][o];
        default: return Isol180[m];
    }
}

// Obstruction tables: rows by orientation (N ... NW), columns by tilt class, height class or side class.
using Tabel13 = std::array<std::array<double, 13>, 8>;
using Tabel3 = std::array<std::array<double, 3>, 8>;
using Tabel6 = std::array<std::array<double, 6>, 8>;

constexpr Tabel13 TabelMinimaalH = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 1, 0.95, 0.95, 0.95, 1, 1, 1},
    {0.85, 0.85, 0.85, 0.9, 0.9, 0.9, 1, 0.85, 0.85, 0.85, 1, 1, 1},
    {0.8, 0.8, 0.8, 0.85, 0.85, 0.85, 1, 0.8, 0.75, 0.75, 1, 1, 1},
    {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 1, 0.9, 0.75, 0.75, 1, 1, 1},
    {0.8, 0.8, 0.8, 0.85, 0.85, 0.85, 1, 0.8, 0.75, 0.75, 1, 1, 1},
    {0.85, 0.85, 0.85, 0.9, 0.9, 0.9, 1, 0.85, 0.85, 0.85, 1, 1, 1},
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 1, 0.95, 0.95, 0.95, 1, 1, 1},
}};

constexpr Tabel13 TabelVolledigH = {{
    {1, 1, 1, 1, 1, 1, 0.6, 1, 1, 1, 1, 1, 1},
    {0.9, 0.9, 0.9, 0.95, 0.95, 0.95, 0.6, 0.9, 0.95, 0.95, 1, 1, 1},
    {0.75, 0.75, 0.75, 0.75, 0.75, 0.75, 0.6, 0.75, 0.85, 0.85, 1, 1, 1},
    {0.55, 0.55, 0.55, 0.6, 0.6, 0.6, 0.6, 0.55, 0.75, 0.75, 1, 1, 1},
    {0.5, 0.5, 0.5, 0.55, 0.55, 0.55, 0.6, 0.5, 0.75, 0.75, 1, 1, 1},
    {0.55, 0.55, 0.55, 0.6, 0.6, 0.6, 0.6, 0.55, 0.75, 0.75, 1, 1, 1},
    {0.75, 0.75, 0.75, 0.75, 0.75, 0.75, 0.6, 0.75, 0.85, 0.85, 1, 1, 1},
    {0.9, 0.9, 0.9, 0.95, 0.95, 0.95, 0.6, 0.9, 0.95, 0.95, 1, 1, 1},
}};

constexpr Tabel13 TabelVolledigC = {{
    {1, 1, 1, 1, 1, 1, 0.6, 1, 1, 1, 1, 1, 1},
    {0.85, 0.9, 0.9, 0.95, 0.95, 0.95, 0.6, 0.9, 0.95, 0.95, 1, 1, 1},
    {0.7, 0.75, 0.75, 0.75, 0.75, 0.75, 0.6, 0.8, 0.9, 0.9, 1, 1, 1},
    {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.8, 0.9, 0.9, 1, 1, 1},
    {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.9, 0.9, 0.9, 1, 1, 1},
    {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.8, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.75, 0.75, 0.75, 0.75, 0.75, 0.6, 0.8, 0.9, 0.9, 1, 1, 1},
    {0.85, 0.9, 0.9, 0.95, 0.95, 0.95, 0.6, 0.9, 0.95, 0.95, 1, 1, 1},
}};

constexpr Tabel13 TabelVolledigAn = {{
    {1, 1, 1, 1, 1, 1, 0.7, 1, 1, 1, 1, 1, 1},
    {0.85, 0.85, 0.85, 0.9, 0.9, 0.9, 0.7, 0.85, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.7, 0.7, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.7, 0.7, 0.65, 0.65, 0.65, 0.7, 0.7, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.7, 0.7, 0.65, 0.65, 0.65, 0.7, 0.7, 0.9, 0.9, 1, 1, 1},
    {0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.7, 0.7, 0.9, 0.9, 1, 1, 1},
    {0.85, 0.85, 0.85, 0.9, 0.9, 0.9, 0.7, 0.85, 0.9, 0.9, 1, 1, 1},
}};

constexpr Tabel3 TabelOverstaandH = {{
    {1, 1, 1},
    {0.95, 0.95, 0.9},
    {0.85, 0.85, 0.75},
    {0.85, 0.65, 0.55},
    {0.9, 0.7, 0.5},
    {0.85, 0.65, 0.55},
    {0.85, 0.85, 0.75},
    {0.95, 0.95, 0.9},
}};

constexpr Tabel3 TabelOverstekH = {{
    {1, 1, 1},
    {0.9, 0.95, 0.95},
    {0.65, 0.8, 0.85},
    {0.45, 0.65, 0.85},
    {0.6, 0.75, 0.9},
    {0.45, 0.65, 0.85},
    {0.65, 0.8, 0.85},
    {0.9, 0.95, 0.95},
}};

constexpr Tabel3 TabelOverstekC = {{
    {1, 1, 1},
    {0.9, 1, 1},
    {0.8, 0.85, 1},
    {0.65, 0.85, 1},
    {0.6, 0.85, 1},
    {0.65, 0.85, 1},
    {0.8, 0.85, 1},
    {0.9, 1, 1},
}};

constexpr Tabel6 TabelZijH = {{
    {1, 1, 1, 1, 1, 1},
    {0.95, 0.95, 0.95, 0.95, 0.9, 0.95},
    {0.9, 0.9, 0.75, 0.85, 0.75, 0.8},
    {0.75, 0.8, 0.6, 0.65, 0.55, 0.75},
    {0.7, 0.85, 0.7, 0.75, 0.5, 0.8},
    {0.6, 0.75, 0.75, 0.75, 0.55, 0.75},
    {0.75, 0.75, 0.85, 0.85, 0.75, 0.75},
    {0.9, 0.9, 0.95, 0.95, 0.9, 0.9},
}};

constexpr Tabel6 TabelZijC = {{
    {1, 1, 1, 1, 1, 1},
    {1, 1, 0.8, 0.95, 0.85, 0.85},
    {0.95, 1, 0.8, 0.85, 0.7, 0.95},
    {0.85, 1, 0.85, 0.9, 0.6, 0.95},
    {0.9, 0.95, 0.85, 0.9, 0.6, 0.9},
    {0.85, 0.95, 0.9, 0.9, 0.6, 0.95},
    {0.75, 0.9, 1, 1, 0.7, 0.9},
    {0.8, 0.95, 1, 1, 0.85, 0.85},
}};

constexpr Tabel6 TabelZijAn = {{
    {0.85, 0.95, 0.85, 0.9, 1, 1},
    {0.85, 0.9, 0.85, 0.9, 0.85, 0.85},
    {0.85, 0.9, 0.7, 0.8, 0.7, 0.8},
    {0.85, 0.9, 0.75, 0.8, 0.7, 0.85},
    {0.8, 0.85, 0.8, 0.8, 0.7, 0.85},
    {0.7, 0.85, 0.85, 0.85, 0.7, 0.85},
    {0.75, 0.85, 0.85, 0.9, 0.7, 0.85},
    {0.85, 0.85, 0.85, 0.9, 0.85, 0.85},
}};

// A cell outside the table reads 0.
template <class Tabel>
double Cel(const Tabel& tabel, int orientatie, int kolom) {
    if (orientatie < 0 || orientatie >= static_cast<int>(tabel.size())) return 0.0;
    const auto& rij = tabel[static_cast<std::size_t>(orientatie)];
    if (kolom < 0 || kolom >= static_cast<int>(rij.size())) return 0.0;
    return rij[static_cast<std::size_t>(kolom)];
}

// Compared with 0 through IsGroter and NulTolerantie rather than exactly.
bool Positief(double x) { return IsGroter(x, 0.0, NulTolerantie); }

}  // namespace

double BepaalIsol(int maand, int helling, int orientatie) {
    // The month is 1-based here and 0-based in the tables.
    if (maand < 1 || maand > 12 || orientatie < 0 || orientatie > 7) return 0.0;
    if (helling < Hellingen.front() || helling > Hellingen.back()) return 0.0;
    const int m = maand - 1;
    int knoop = 0;
    while (Hellingen[static_cast<std::size_t>(knoop)] < helling) ++knoop;
    const double boven = IsolOpKnoop(knoop, m, orientatie);
    // The first node is the lowest slope there is, so it is always met exactly.
    if (knoop == 0 || Hellingen[static_cast<std::size_t>(knoop)] == helling) return boven;
    const int h1 = Hellingen[static_cast<std::size_t>(knoop - 1)];
    const int h2 = Hellingen[static_cast<std::size_t>(knoop)];
    return Interpoleer(h1, IsolOpKnoop(knoop - 1, m, orientatie), h2, boven, helling);
}

int HellingKlasse(int helling) {
    // Classes are 15° bands: 0..7 is 6 (facing up), falling to 0 at 83..97 (vertical), then 7..12
    // as the surface turns down. E.g. 40° gives 3 and 100° gives 7; out of range falls into the
    // vertical class.
    if (helling < 0 || helling > 180) return 0;
    if (helling <= 7) return 6;
    if (helling <= 22) return 5;
    if (helling <= 37) return 4;
    if (helling <= 52) return 3;
    if (helling <= 67) return 2;
    if (helling <= 82) return 1;
    if (helling <= 97) return 0;
    if (helling <= 112) return 7;
    if (helling <= 127) return 8;
    if (helling <= 142) return 9;
    if (helling <= 157) return 10;
    if (helling <= 172) return 11;
    return 12;
}

int HoogteKlasse(double hb) {
    // The bounds are half-open: 0.5 is class 1, 1.0 is class 2, and a negative ratio is class 0.
    if (hb < 0.5) return 0;
    if (hb < 1.0) return 1;
    return 2;
}

int ZijKlasse(double bbLinks, double bbRechts) {
    // Only left gives 0 or 1, only right 2 or 3, both 4 or 5 by the smaller ratio, split at 1;
    // e.g. left 0.6 and right 1.2 give 4. Neither, or a negative ratio on the other side, gives 0.
    const bool links = Positief(bbLinks);
    const bool rechts = Positief(bbRechts);
    if (links && IsNul(bbRechts)) return bbLinks < 1.0 ? 0 : 1;
    if (IsNul(bbLinks) && rechts) return bbRechts < 1.0 ? 2 : 3;
    if (links && rechts) return std::min(bbLinks, bbRechts) < 1.0 ? 4 : 5;
    return 0;
}

// PassSerre uses this for the sunspace's own heating factor.
double ObsMinimaalH(int orientatie, int klasse) { return Cel(TabelMinimaalH, orientatie, klasse); }

Belemmeringsfactoren BerekenBelemmering(const TBelemmeringsData& b, int helling, int orientatie) {
    const int k = HellingKlasse(helling);
    const int o = orientatie;
    Belemmeringsfactoren f;
    const TTypeBelemmering type = b.TypeBelemmering();
    // Whole-table types: minimal takes H from the minimal table with C and An 1; full reads all
    // three full tables; most unfavourable takes the full H and An with C 1.
    if (type == tbAMinimaal_0 || type == tbEVolledig_4 || type == tbMeestOngunstig_5) {
        const bool minimaal = type == tbAMinimaal_0;
        f.H = minimaal ? Cel(TabelMinimaalH, o, k) : Cel(TabelVolledigH, o, k);
        f.C = type == tbEVolledig_4 ? Cel(TabelVolledigC, o, k) : 1.0;
        f.An = minimaal ? 1.0 : Cel(TabelVolledigAn, o, k);
        return f;
    }

    // Any other type is judged by its elements, each counting unless Verwaarloosbaar() says
    // otherwise.
    const bool links = !b.ZijbelemLinks->Verwaarloosbaar();
    const bool rechts = !b.ZijbelemRechts->Verwaarloosbaar();
    const bool overstaand = !b.OverstaandeBelem->Verwaarloosbaar();
    const bool overstek = !b.Overstek->Verwaarloosbaar();
    const bool zijden = links || rechts;
    const bool alleVerwaarloosbaar = !zijden && !overstaand && !overstek;
    const int zijKlasse = ZijKlasse(b.ZijbelemLinks->Bb(), b.ZijbelemRechts->Bb());

    // With no element counting, the minimal table applies as for the minimal type.
    if (alleVerwaarloosbaar) {
        // Horizontal surfaces see the same sky whatever way they face.
        f.H = Cel(TabelMinimaalH, (k == 6 || k == 12) ? static_cast<int>(orNoord_0) : o, k);
    } else if (k == 0 && overstaand && !overstek && !zijden) {
        // A vertical surface (class 0) with only one kind of element uses that element's heating
        // table, by height or side class; any other mix, or a tilted surface, uses the full table.
        f.H = Cel(TabelOverstaandH, o, HoogteKlasse(b.OverstaandeBelem->Hb()));
    } else if (k == 0 && overstek && !overstaand && !zijden) {
        f.H = Cel(TabelOverstekH, o, HoogteKlasse(b.Overstek->Hb()));
    } else if (k == 0 && zijden && !overstaand && !overstek) {
        f.H = Cel(TabelZijH, o, zijKlasse);
    } else {
        f.H = Cel(TabelVolledigH, o, k);
    }

    // In the cooling season only an overhang alone (at any tilt) or sides alone lower the factor;
    // every other mix gives 1.
    if (overstek && !overstaand && !zijden) f.C = Cel(TabelOverstekC, o, HoogteKlasse(b.Overstek->Hb()));
    else if (!zijden || overstek || overstaand) f.C = 1.0;
    else f.C = Cel(TabelZijC, o, zijKlasse);

    // For the whole year no elements give 1, sides alone use their own table, and any other mix
    // uses the full table.
    if (alleVerwaarloosbaar) f.An = 1.0;
    else if (!zijden || overstek || overstaand) f.An = Cel(TabelVolledigAn, o, k);
    else f.An = Cel(TabelZijAn, o, zijKlasse);
    return f;
}

void BepaalBelemmering(TBelemmeringsData& belemmering, int helling, int orientatie) {
    bool h = false, c = false, an = false;
    // The owner decides which seasons matter; an owner of none of the listed kinds, or none at
    // all, leaves all three factors as they were.
    TEpgBaseData* eigenaar = belemmering.Parent();
    if (dynamic_cast<TConstructieDeel*>(eigenaar)) {
        // A part whose parent is not a partition counts as not facing a sunspace, so it gets the
        // cooling factor too.
        const auto* scheiding = dynamic_cast<const TScheidingsConstructieData*>(eigenaar->Parent());
        h = true;
        // Towards a sunspace the cooling season counts through the sunspace.
        c = !(scheiding && IsAOSBegrenzing(scheiding->Begrenzing()));
    } else if (dynamic_cast<TPVdata*>(eigenaar)) {
        an = true;
    } else if (const auto* collector = dynamic_cast<TZonnecollectorData*>(eigenaar)) {
        const TZonnecollector type = collector->TypeZonnecol;
        an = type == zcTapw_0 || type == zcCombi_2;
        // E.g. a combi collector of 4 gets only the yearly factor; above 6 it gets the heating
        // factor as well.
        h = type == zcVerw_1 || (type == zcCombi_2 && collector->Acol > 6.0);
    }
    if (!h && !c && !an) return;
    // All three factors are computed once and only the needed ones are stored.
    const Belemmeringsfactoren f = BerekenBelemmering(belemmering, helling, orientatie);
    if (h) belemmering.FShObH = f.H;
    if (c) belemmering.FShObC = f.C;
    if (an) belemmering.FShObAn = f.An;
}

}  // namespace ravelo
