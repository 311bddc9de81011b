// Runs a program with lines on its standard input and reads its peak resident memory at a
// chosen point: once it has printed a line that starts with a marker, while it still waits
// for more input. So the figure is the program's own, read from the system while it runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PeakRun {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path workingFolder;
    std::string input;  // written at once; standard input stays open until the marker
    std::string marker; // the start of the output line after which the peak is read
};

struct PeakResult {
    bool ok = false;
    std::string error;            // why the run does not count, when !ok
    double peakBytes = 0;         // the high-water mark of resident memory
    std::vector<std::string> out; // the output lines before the marker
};

PeakResult MeasurePeakResident(const PeakRun& run);
