// A pseudo terminal for tests: the display works on its terminal side while the test types
// into the other side and collects what the display writes.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform::terminal {

class PseudoTerminal {
public:
    PseudoTerminal(int width, int height);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The terminal side, for the display's input and output.
    int terminalFd() const { return terminal_; }
    // Types bytes as a user's terminal would send them.
    void Type(std::string_view bytes);
    // Changes the size and tells this process, as a terminal window's resize does.
    void Resize(int width, int height);
    // Everything written on the terminal side since the last call: waits until what was
    // written before the call has arrived (or the pseudo terminal has closed).
    std::string TakeOutput();

private:
    void Collect();

    int controller_ = -1;
    int terminal_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string output_;
    bool closed_ = false;
    std::thread reader_;
};

} // namespace platform::terminal
