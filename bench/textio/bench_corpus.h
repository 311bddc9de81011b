// The text the benchmarks read and write: lines like those of a catalogue or a save file,
// mostly ASCII, some Western accented letters, some characters that only an escape or
// UTF-8 carries. Files are made once per run in a temporary folder that goes at exit.
#pragma once

#include <string>

namespace textio_bench {

constexpr std::size_t kFileBytes = 50u * 1024 * 1024;

// About one megabyte of wide text in lines.
const std::wstring& SampleText();

// A file of about kFileBytes in `encoding` (a TextEncoding), written by the system's text
// file in text mode with escapes; made on first use.
const std::string& EncodedFile(int encoding);

// A path for a file that a benchmark writes.
std::string ScratchPath(const std::string& name);

} // namespace textio_bench
