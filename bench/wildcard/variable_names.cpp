/*
 * Joins a random prefix, stem and suffix, sometimes with a digit, and stores each name in both
 * lists at the same index. Each call seeds its generator anew, so a shorter list is the beginning
 * of a longer one.
 */
#include "variable_names.h"

#include <random>

namespace {

const char* const kPrefixes[] = {"DIM",  "UCS",   "SNAP", "OSNAP", "GRID", "LT",   "TEXT",  "PLINE",
                                 "CMD",  "VIEW",  "PICK", "LAYER", "BLIP", "AUTO", "ORTHO", "POLAR",
                                 "SURF", "SHADE", "FILE", "HPAT",  "ANG",  "CHAM", "MIRR",  "TILE"};
const char* const kStems[] = {"",     "TX", "ASZ", "CLR",  "LFAC", "SCALE", "GAP",  "EXT",
                              "BASE", "X",  "Y",   "VIEW", "ORG",  "FOLD",  "EDGE", "TOL"};
const char* const kSuffixes[] = {"",     "MODE", "SIZE", "STYLE", "TYPE", "DIR", "ANG",
                                 "NAME", "UNIT", "PREC", "ON",    "MAX",  "MIN", "DISP"};

} // namespace

VariableNames GenerateVariableNames(std::size_t count) {
    std::mt19937 random(20240611);
    // The table must arrive as a reference to an array: on a decayed pointer sizeof would give the
    // wrong length.
    const auto pick = [&](const auto& table) {
        return table[random() % (sizeof(table) / sizeof(table[0]))];
    };
    VariableNames names;
    names.wide.reserve(count);
    names.narrow.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = std::string(pick(kPrefixes)) + pick(kStems) + pick(kSuffixes);
        // Names may repeat: 24 * 16 * 14 is 5376 combinations, at most 59136 with the digit.
        if (random() % 4 == 0) {
            name += std::to_string(random() % 10);
        }
        names.narrow.push_back(name);
        names.wide.emplace_back(name.begin(), name.end());
    }
    return names;
}
