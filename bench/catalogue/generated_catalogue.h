// Catalogue files of a given number of entries, written once per size into a temporary
// folder and removed at exit.
#pragma once

#include <cstddef>
#include <string>

// The path of a catalogue with `entries` entries that look like the shipped ones.
const std::string& GeneratedCatalogue(std::size_t entries);
