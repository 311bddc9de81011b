// Catalogues as large as wanted that read like the shipped one: its entries over and over,
// each copy's name made unique by a number, so that names, types, values and descriptions
// have the shipped lengths.
#pragma once

#include <cstddef>
#include <filesystem>

// Writes `entries` entries made from the catalogue at `shipped` to `target`; false when
// either file fails or `shipped` holds no entry.
bool WriteShippedLikeCatalogue(const std::filesystem::path& shipped,
                               const std::filesystem::path& target, std::size_t entries);
