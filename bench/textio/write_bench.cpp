// IxOfstream writing 50 MB beside a plain std::ofstream writing the same bytes in the
// same run. The counter "ratio" is the stream's time over the plain stream's.

#include "bench_corpus.h"

#include "IxOfstream.h"

#include "win/codepage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The sample's lines as the writers of the system insert them (several pieces a line),
// each without the characters that the Western code page lacks.
std::vector<std::wstring> WidePieces() {
    std::vector<std::wstring> pieces;
    std::wstring piece;
    for (const wchar_t c : textio_bench::SampleText()) {
        if (c > 0xFF) {
            continue;
        }
        piece += c;
        if (c == L' ' || c == L'\n') {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    return pieces;
}

// The bytes that each piece becomes in the file.
std::vector<std::string> BytePieces(const std::vector<std::wstring>& wide) {
    std::vector<std::string> bytes;
    for (const std::wstring& piece : wide) {
        std::string out;
        for (const wchar_t c : piece) {
            char b[2];
            WideCharToMultiByte(1252, 0, &c, 1, b, 2, nullptr, nullptr);
            out += c == L'\n' ? std::string("\r\n") : std::string(1, b[0]);
        }
        bytes.push_back(out);
    }
    return bytes;
}

template <class Stream, class Piece>
std::size_t WriteUntilFull(Stream& stream, const std::vector<Piece>& pieces) {
    std::size_t written = 0;
    while (written < textio_bench::kFileBytes) {
        for (const Piece& piece : pieces) {
            stream << piece.c_str();
            written += piece.size();
        }
    }
    return written;
}

void BM_IxOfstream(benchmark::State& state) {
    const std::vector<std::wstring> wide = WidePieces();
    const std::vector<std::string> bytes = BytePieces(wide);
    const std::string oursPath = textio_bench::ScratchPath("ixofstream");
    const std::string peerPath = textio_bench::ScratchPath("ofstream");
    const std::wstring wideOursPath(oursPath.begin(), oursPath.end());
    double project = 0;
    double peer = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            IxOfstream stream;
            stream.open(wideOursPath.c_str());
            WriteUntilFull(stream, wide);
            stream.close();
            if (stream.fail()) {
                state.SkipWithError("IxOfstream failed");
            }
        }
        const double ours = Seconds(start);
        const Clock::time_point plain = Clock::now();
        {
            std::ofstream stream(peerPath, std::ios::binary);
            WriteUntilFull(stream, bytes);
            stream.close();
        }
        peer += Seconds(plain);
        project += ours;
        state.SetIterationTime(ours);
    }
    state.counters["project_s"] = project / static_cast<double>(state.iterations());
    state.counters["ofstream_s"] = peer / static_cast<double>(state.iterations());
    state.counters["ratio"] = project / peer;
}

BENCHMARK(BM_IxOfstream)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
