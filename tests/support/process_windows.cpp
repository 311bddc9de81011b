#include "korvel_test/process.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cwctype>
#include <map>
#include <mutex>
#include <thread>

namespace korvel::test {
namespace {

std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// One argument as the program's runtime splits its command line back (backslashes count
// only before a quote).
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring CommandLine(const ProcessRun& run) {
    std::wstring line;
    AppendQuoted(line, run.program.wstring());
    for (const std::string& argument : run.args) {
        line += L' ';
        AppendQuoted(line, Wide(argument));
    }
    return line;
}

// Variable names are compared without regard to case, as Windows does.
struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](wchar_t x, wchar_t y) { return std::towupper(x) < std::towupper(y); });
    }
};

// The block of "NAME=value\0" strings, sorted, ending in an empty one.
std::wstring EnvironmentBlock(const ProcessRun& run) {
    std::map<std::wstring, std::wstring, NoCase> variables;
    wchar_t* const current = GetEnvironmentStringsW();
    for (const wchar_t* entry = current; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text = entry;
        // Names of the drives' current folders ("=C:") start with the equals sign.
        const std::size_t equals = text.find(L'=', 1);
        if (equals != std::wstring::npos) {
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    FreeEnvironmentStringsW(current);
    // Wine's search path for the build's libraries, which the test programs need beside the
    // build's bin folder, is not passed on: a program started here finds its libraries as a
    // user's would.
    variables.erase(L"WINEPATH");
    for (const std::string& name : run.unsetEnv) {
        variables.erase(Wide(name));
    }
    for (const auto& [name, value] : run.env) {
        variables[Wide(name)] = Wide(value);
    }
    std::wstring block;
    for (const auto& [name, value] : variables) {
        block += name + L'=' + value + L'\0';
    }
    return block + L'\0';
}

void CloseHandleOnce(HANDLE& handle) {
    if (handle != nullptr) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

// The child's ends of the pipes become inheritable only while it is created, under this
// lock, so that a program started meanwhile from another thread inherits none of them.
std::mutex& CreationLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

// Threads move input and output, so that neither pipe ever blocks the program; the test's
// thread waits on the condition.
struct RunningProcess::Channels {
    // Waits until `done` holds (under the lock), or the guard's time runs out.
    template <typename Done> bool WaitUntil(std::unique_lock<std::mutex>& lock, Done done) {
        return changed.wait_until(lock, deadline, done);
    }
    void WriteInput();
    void ReadOutput(HANDLE pipe, std::string ProcessResult::*target);
    // Once the program has ended: the input not yet taken is dropped, the threads are waited
    // for, and the program's handle is closed.
    void EndThreads();

    HANDLE process = nullptr;
    HANDLE in = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    std::string pending; // input not yet taken
    bool inputClosed = false;
    bool closeInputWhenWritten = false;
    int openOutputs = 0;
    std::chrono::steady_clock::time_point deadline;
    ProcessResult result;
    std::thread writer;
    std::thread outReader;
    std::thread errReader;
};

void RunningProcess::Channels::WriteInput() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !pending.empty() || closeInputWhenWritten; });
        if (pending.empty()) {
            break;
        }
        const std::string chunk = pending.substr(0, 65536);
        lock.unlock();
        DWORD written = 0;
        const bool ok =
            WriteFile(in, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr);
        lock.lock();
        if (!ok) {
            pending.clear(); // the program closed its input
            break;
        }
        pending.erase(0, written);
        changed.notify_all();
    }
    CloseHandleOnce(in);
    inputClosed = true;
    changed.notify_all();
}

void RunningProcess::Channels::EndThreads() {
    {
        const std::lock_guard lock(mutex);
        closeInputWhenWritten = true;
        pending.clear();
        changed.notify_all();
    }
    writer.join();
    outReader.join();
    errReader.join();
    CloseHandleOnce(process);
}

void RunningProcess::Channels::ReadOutput(HANDLE pipe, std::string ProcessResult::*target) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        const std::lock_guard lock(mutex);
        (result.*target).append(buffer, n);
        changed.notify_all();
    }
    CloseHandle(pipe);
    const std::lock_guard lock(mutex);
    --openOutputs;
    changed.notify_all();
}

RunningProcess::RunningProcess(const ProcessRun& run) : channels_(std::make_unique<Channels>()) {
    Channels& c = *channels_;
    c.pending = run.input;
    c.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.guardSeconds);

    HANDLE inRead = nullptr, outRead = nullptr, outWrite = nullptr, errRead = nullptr,
           errWrite = nullptr;
    SECURITY_ATTRIBUTES plain{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (!CreatePipe(&inRead, &c.in, &plain, 0) || !CreatePipe(&outRead, &outWrite, &plain, 0) ||
        !CreatePipe(&errRead, &errWrite, &plain, 0)) {
        for (HANDLE* h : {&inRead, &c.in, &outRead, &outWrite, &errRead, &errWrite}) {
            CloseHandleOnce(*h);
        }
        c.result.started = false;
        return;
    }
    std::wstring commandLine = CommandLine(run);
    const std::wstring environment = EnvironmentBlock(run);
    const std::wstring program = run.program.wstring();
    const std::wstring folder = run.workingFolder.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION info{};
    bool created = false;
    {
        const std::lock_guard lock(CreationLock());
        for (HANDLE h : {inRead, outWrite, errWrite}) {
            SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        }
        created =
            CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                           CREATE_UNICODE_ENVIRONMENT, const_cast<wchar_t*>(environment.c_str()),
                           folder.empty() ? nullptr : folder.c_str(), &startup, &info);
        for (HANDLE h : {inRead, outWrite, errWrite}) {
            SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);
        }
    }
    CloseHandleOnce(inRead);
    CloseHandleOnce(outWrite);
    CloseHandleOnce(errWrite);
    if (!created) {
        for (HANDLE* h : {&c.in, &outRead, &errRead}) {
            CloseHandleOnce(*h);
        }
        c.result.started = false;
        return;
    }
    CloseHandle(info.hThread);
    c.process = info.hProcess;
    c.openOutputs = 2;
    c.writer = std::thread([&c] { c.WriteInput(); });
    c.outReader = std::thread([&c, outRead] { c.ReadOutput(outRead, &ProcessResult::out); });
    c.errReader = std::thread([&c, errRead] { c.ReadOutput(errRead, &ProcessResult::err); });
}

RunningProcess::~RunningProcess() {
    Channels& c = *channels_;
    if (c.process == nullptr) {
        return;
    }
    // The end of the program ends its pipes, and with them the threads (a program of its own
    // that holds the outputs open is killed with it only if the guard runs out first).
    TerminateProcess(c.process, 1);
    WaitForSingleObject(c.process, INFINITE);
    c.EndThreads();
}

bool RunningProcess::started() const {
    return channels_->process != nullptr;
}

unsigned long RunningProcess::id() const {
    return channels_->process != nullptr ? GetProcessId(channels_->process) : 0;
}

void RunningProcess::Write(const std::string& text) {
    Channels& c = *channels_;
    std::unique_lock lock(c.mutex);
    if (c.process == nullptr || c.inputClosed || c.closeInputWhenWritten) {
        return;
    }
    c.pending += text;
    c.changed.notify_all();
    c.WaitUntil(lock, [&c] { return c.pending.empty() || c.inputClosed; });
}

bool RunningProcess::WaitForOutput(const std::string& text) {
    Channels& c = *channels_;
    std::unique_lock lock(c.mutex);
    std::size_t found = std::string::npos;
    c.WaitUntil(lock, [&] {
        found = c.result.out.find(text, seen_);
        return found != std::string::npos || c.openOutputs == 0;
    });
    if (found == std::string::npos) {
        return false;
    }
    seen_ = found + text.size();
    return true;
}

ProcessResult RunningProcess::Finish() {
    Channels& c = *channels_;
    if (c.process == nullptr) {
        return c.result;
    }
    bool ended = false;
    {
        std::unique_lock lock(c.mutex);
        c.closeInputWhenWritten = true;
        c.changed.notify_all();
        ended = c.WaitUntil(lock, [&c] { return c.openOutputs == 0; });
    }
    const auto left = std::max(c.deadline - std::chrono::steady_clock::now(),
                               std::chrono::steady_clock::duration::zero());
    const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (!ended || WaitForSingleObject(c.process, static_cast<DWORD>(leftMs)) != WAIT_OBJECT_0) {
        TerminateProcess(c.process, 1);
        WaitForSingleObject(c.process, INFINITE);
        const std::lock_guard lock(c.mutex);
        c.result.hung = true;
    } else {
        DWORD code = 0;
        GetExitCodeProcess(c.process, &code);
        c.result.exitCode = static_cast<int>(code);
    }
    c.EndThreads();
    return c.result;
}

std::string RunningProcess::out() const {
    const std::lock_guard lock(channels_->mutex);
    return channels_->result.out;
}

} // namespace korvel::test
