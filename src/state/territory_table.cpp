/*
 * Holds the fixed data of the territories in one constant table and hands it out by territory. In
 * each row base() turns a string of columns into a KindSet, so callers ask about kinds and never
 * see the letters. A row does not name its Territory value: its position alone ties the two
 * together, so the rows must keep the order of that enum. New games take their shields and
 * buildings from here through infoOf, and a RunState takes its cash through conquestAmounts.
 */
#include "state/territory_table.h"

namespace reelfront {
namespace {

using enum Climate;

// One column for each kind, in their order, with a dot where the base lacks it:
// Guns, Infantry, Tanks, Airport, Plane, Flak (anti-air guns), War factory, Barracks, Energy (power plant),
// High tech (tech center), Mine, Silo, Nuke.
constexpr KindSet base(std::string_view columns) {
    KindSet kinds;
    for (const Kind kind : kBaseKinds) {
        // Only the dot has a meaning to the code; the letters are there for the reader and are not
        // checked against the kind. In Greenland's ".I.....BE.M.." the places 1, 7, 8 and 10 are
        // filled, which gives infantry, barracks, power plant and mine. The string needs a
        // character for every kind in kBaseKinds, since the index is not checked against its
        // length here.
        if (columns[indexOf(kind)] != '.') kinds.insert(kind);
    }
    return kinds;
}

// clang-format off
constexpr EnumArray<Territory, TerritoryInfo> kTable{{{
    {"Greenland",    "flags/gl",      snow,   2'000, 0, base(".I.....BE.M..")},
    {"Alaska",       "banner/alaska", snow,   5'000, 0, base("GITA..WBE.M..")},
    {"Canada",       "flags/ca",      snow,  10'000, 1, base("GITAP.WBEHM..")},
    {"USA",          "flags/us",      grass, 20'000, 3, base("GITAPFWBEHMSN")},
    {"Mexico",       "flags/mx",      sand,   5'000, 1, base("GIT...WBE.M..")},
    {"Nicaragua",    "flags/ni",      grass,  2'000, 0, base(".IT...WBE.M..")},
    {"Colombia",     "flags/co",      grass, 10'000, 1, base("GIT..FWBE.M..")},
    {"Guyana",       "flags/gy",      grass,  2'000, 0, base(".I....WBE.M..")},
    {"Peru",         "flags/pe",      sand,   3'000, 0, base("GIT...WBE.M..")},
    {"Bolivia",      "flags/bo",      sand,   2'000, 1, base("GIT...WBEHM..")},
    {"Brazil",       "flags/br",      grass,  3'000, 1, base("GITA.FWBE.M..")},
    {"Argentina",    "flags/ar",      grass,  3'000, 1, base("GITA.FWBEHM..")},
    {"Mauritania",   "flags/mr",      sand,   1'000, 0, base(".I.....B..M..")},
    {"Algeria",      "flags/dz",      sand,   1'000, 0, base("GI....WBE.M..")},
    {"Libya",        "flags/ly",      sand,   2'000, 2, base("GIT..FWBEHM..")},
    {"Egypt",        "flags/eg",      sand,   2'000, 1, base(".ITA..WBE.M..")},
    {"Nigeria",      "flags/ng",      grass, 20'000, 1, base("GIT...WBEHM..")},
    {"Sudan",        "flags/sd",      sand,   1'000, 0, base("GIT...WBE.M..")},
    {"Kenya",        "flags/ke",      sand,   5'000, 0, base(".I....WBE.M..")},
    {"Congo",        "flags/cd",      grass,  5'000, 0, base(".I.....B..M..")},
    {"Angola",       "flags/ao",      grass,  5'000, 1, base(".IT...WBE.M..")},
    {"South Africa", "flags/za",      grass,  5'000, 1, base("GITA.FWBEHM..")},
    {"Madagascar",   "flags/mg",      grass,  2'000, 0, base(".I.....B.....")},
    {"Britain",      "flags/gb",      grass, 10'000, 3, base("GITAPFWBEHM..")},
    {"France",       "flags/fr",      grass, 10'000, 3, base("GITAPFWBEHM..")},
    {"Spain",        "flags/es",      sand,   5'000, 1, base("GITA.FWBEHM..")},
    {"Germany",      "flags/de",      grass, 10'000, 3, base("GITAPFWBEHMS.")},
    {"Italy",        "flags/it",      grass,  9'000, 1, base("GITAPFWBE.M..")},
    {"Sweden",       "flags/se",      snow,   5'000, 0, base(".ITA.FWBEHM..")},
    {"Romania",      "flags/ro",      grass,  2'000, 0, base(".IT...WBE.M..")},
    {"West Russia",  "flags/ru",      snow,  10'000, 3, base("GITAPFWBEHMSN")},
    {"Siberia",      "flags/ru",      snow,  10'000, 2, base("GITAPFWBEHMSN")},
    {"East Russia",  "flags/ru",      snow,  10'000, 1, base("GITAPFWBEHMSN")},
    {"Turkey",       "flags/tr",      sand,   3'000, 1, base("GITAP.WBE.M..")},
    {"Middle East",  "banner/me",     sand,   3'000, 1, base("GITA.FWBE.M..")},
    {"Saudi Arabia", "flags/sa",      sand,  30'000, 1, base("GITAPFWBEHM..")},
    {"UAE",          "flags/ae",      sand,  20'000, 0, base("GITAPFWBEHM..")},
    {"Iran",         "flags/ir",      sand,  20'000, 3, base("GITAPFWBEHMSN")},
    {"Kazakhstan",   "flags/kz",      sand,   2'000, 0, base(".IT...WBE.M..")},
    {"Mongolia",     "flags/mn",      sand,   2'000, 0, base(".I.....BE.M..")},
    {"India",        "flags/in",      grass,  3'000, 1, base("GITA.FWBEHMS.")},
    {"China",        "flags/cn",      grass, 10'000, 2, base("GITAPFWBEHMSN")},
    {"Japan",        "flags/jp",      grass, 10'000, 2, base("GITAPFWBEHMSN")},
    {"Thailand",     "flags/th",      grass,  4'000, 0, base("GIT..FWBE.M..")},
    {"Indonesia",    "flags/id",      grass,  2'000, 0, base(".IT....BE.M..")},
    {"Australia",    "flags/au",      sand,  10'000, 1, base(".ITAPFWBEHM..")},
    {"New Zealand",  "flags/nz",      grass,  3'000, 0, base(".ITA.FWBEHM..")},
}}};
// clang-format on

}  // namespace

// The reference points into a constant that lasts for the whole run, and the names and flags in it
// are views of literals, so callers may keep either.
const TerritoryInfo& infoOf(Territory territory) {
    return kTable[territory];
}

// Returns a copy that the caller owns. RunState starts its conquestCash from it, and unsavedFields
// exposes those amounts for writing, so they can change during a run while kTable stays as it is.
EnumArray<Territory, std::int32_t> conquestAmounts() {
    EnumArray<Territory, std::int32_t> amounts;
    for (const Territory territory : kTerritories) amounts[territory] = kTable[territory].conquestCash;
    return amounts;
}

}  // namespace reelfront
