// One keystroke in the browser's mask edit with a catalogue of 100 000 variables: the list
// rebuilt from every record and the first item shown. Beside it, in the same iteration, the
// bare loops that match the same names against the same mask with the same matcher: over the
// dialog's own records (the same strings in memory), and over a vector of copies of the
// names (contiguous, so it also shows what the records' layout in memory costs).
// Counters: milliseconds per keystroke and per loop, the keystroke's time over each loop's
// ("vs_loop", "vs_vector"), and the items listed after the mask's last character.
#include "variable_names.h"

#include "catalogue/SysRcd.h"
#include "dialog/Korvel.h"
#include "module/ModuleEntry.h"

#include "platform/window_system.h"
#include "zorn/profile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using platform::ui::InputEvent;
using platform::ui::Key;

constexpr std::size_t kRecords = 100000;
// Masks up to this long are typed; longer ones are set at once, which is one change.
constexpr std::size_t kTypedLength = 64;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const VariableNames& Names() {
    static const VariableNames names = GenerateVariableNames(kRecords);
    return names;
}

// The catalogue of the generated names, written once.
const std::string& CataloguePath() {
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("mask-bench-" + std::to_string(getpid()) + ".dat");
        std::ofstream out(file, std::ios::binary);
        for (const std::string& name : Names().narrow) {
            out << "*" << name << "|Integer|Drawing|\"0\"\r\nA generated variable.\r\n";
        }
        return file.string();
    }();
    return path;
}

// A display that runs the timed work once the browser waits for its first input, and then
// ends the input, which closes the browser.
class BenchDisplay : public platform::ui::Display {
public:
    explicit BenchDisplay(std::function<void()> work) : work_(std::move(work)) {
        platform::ui::SetDisplay(this);
    }
    ~BenchDisplay() override { platform::ui::SetDisplay(nullptr); }
    int width() const override { return 80; }
    int height() const override { return 25; }
    void Present(platform::ui::CellBuffer& buffer) override { buffer.MarkPresented(); }
    InputEvent WaitEvent() override {
        if (work_) {
            std::function<void()> work = std::move(work_);
            work_ = nullptr;
            work();
        }
        InputEvent end;
        end.kind = InputEvent::Kind::EndOfInput;
        return end;
    }
    void Beep(UINT) override {}

private:
    std::function<void()> work_;
};

InputEvent KeyOf(Key key, char32_t ch = 0) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = key;
    event.ch = ch;
    return event;
}

std::size_t RecordsLoop(const CObList& records, const std::wstring& mask) {
    std::size_t matches = 0;
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(records.GetNext(position));
        matches += ixutWcMatchEx(record->name, mask.c_str(), true) ? 1 : 0;
    }
    return matches;
}

std::size_t VectorLoop(const std::wstring& mask) {
    std::size_t matches = 0;
    for (const std::wstring& name : Names().wide) {
        matches += ixutWcMatchEx(name.c_str(), mask.c_str(), true) ? 1 : 0;
    }
    return matches;
}

// The mask is typed up to its last character (a long one set at once); then each iteration
// types that character or takes it back with Backspace, each a keystroke that rebuilds the
// list.
void MaskKeystroke(benchmark::State& state, const std::wstring& mask, bool redraw) {
    const std::wstring shorter = mask.substr(0, mask.size() - 1);
    double keystrokes = 0.0;
    double loops = 0.0;
    double vectorLoops = 0.0;
    double listed = 0.0;
    CKorvel dialog;
    const auto work = [&] {
        if (shorter.size() > kTypedLength) {
            dialog.maskEdit.SetWindowText(shorter.c_str());
            dialog.maskEdit.SetSel(-1, -1);
        } else {
            for (const wchar_t c : shorter) {
                platform::ui::DispatchInput(KeyOf(Key::Character, c));
            }
        }
        bool longer = true;
        for (auto _ : state) {
            Clock::time_point start = Clock::now();
            platform::ui::DispatchInput(longer ? KeyOf(Key::Character, mask.back())
                                               : KeyOf(Key::Backspace));
            platform::ui::ProcessPostedMessages();
            if (redraw) {
                platform::ui::RefreshScreen();
            }
            keystrokes += Seconds(start);

            const std::wstring& typed = longer ? mask : shorter;
            start = Clock::now();
            benchmark::DoNotOptimize(RecordsLoop(dialog.records, typed));
            loops += Seconds(start);
            start = Clock::now();
            benchmark::DoNotOptimize(VectorLoop(typed));
            vectorLoops += Seconds(start);
            if (longer) {
                listed = static_cast<double>(dialog.variableList.GetCount());
            }
            longer = !longer;
        }
    };
    BenchDisplay display(work);
    ResourceScope scope;
    dialog.cataloguePath = CString(std::wstring(CataloguePath().begin(), CataloguePath().end()));
    dialog.DoModal();

    const double n = static_cast<double>(state.iterations());
    state.counters["keystroke_ms"] = keystrokes / n * 1e3;
    state.counters["loop_ms"] = loops / n * 1e3;
    state.counters["vector_loop_ms"] = vectorLoops / n * 1e3;
    state.counters["listed"] = listed;
    state.counters["vs_loop"] = loops > 0.0 ? keystrokes / loops : 0.0;
    state.counters["vs_vector"] = vectorLoops > 0.0 ? keystrokes / vectorLoops : 0.0;
}

// Keystroke milliseconds by mask length, for the growth counters.
std::map<std::string, std::map<std::int64_t, double>> keystrokeMs;

// A mask of `state.range(0)` characters made of `piece` over and over: the keystroke's cost
// against the mask's length, beside that of a mask a tenth as long ("tenth_ms", "vs_tenth").
void LongMaskKeystroke(benchmark::State& state, const std::wstring& start,
                       const std::wstring& piece) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::wstring mask = start;
    while (mask.size() < length) {
        mask += piece;
    }
    mask.resize(length);
    MaskKeystroke(state, mask, false);
    state.SetLabel(std::to_string(length) + " characters");
    const std::wstring whole = start + piece;
    const std::string family(whole.begin(), whole.end());
    const double ms = state.counters["keystroke_ms"];
    keystrokeMs[family][state.range(0)] = ms;
    const auto tenth = keystrokeMs[family].find(state.range(0) / 10);
    if (tenth != keystrokeMs[family].end()) {
        state.counters["tenth_ms"] = tenth->second;
        state.counters["vs_tenth"] = ms / tenth->second;
    }
}

// About one name in twenty matches, or every name.
BENCHMARK_CAPTURE(MaskKeystroke, some, std::wstring(L"SNAP*MODE*"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskKeystroke, every, std::wstring(L"**"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskKeystroke, some_redrawn, std::wstring(L"SNAP*MODE*"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskKeystroke, every_redrawn, std::wstring(L"**"), true)
    ->Unit(benchmark::kMillisecond);

// A set that never closes, as "[" and letters typed on; and alternatives that every name
// is matched against, each too long for none.
BENCHMARK_CAPTURE(LongMaskKeystroke, unclosed_set, std::wstring(L"["), std::wstring(L"A"))
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongMaskKeystroke, alternatives, std::wstring(L""), std::wstring(L"S*P,"))
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetHostModuleFolder(KORVEL_BIN_DIR);
    resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
    if (resourceLibrary == nullptr) {
        return 1;
    }
    zorn::UseProfile({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(CataloguePath());
    FreeLibrary(resourceLibrary);
    return 0;
}
