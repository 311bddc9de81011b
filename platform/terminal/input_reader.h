// Reads the terminal's keys, mouse reports and size changes as input events.
#pragma once

#include "key_map.h"
#include "mouse_decoder.h"
#include "platform/display.h"

#include <deque>
#include <optional>

namespace platform::terminal {

class TerminalScreen;

class InputReader {
public:
    InputReader(TerminalScreen& screen, const KeyMap& keys);

    // Waits for the next event. Size changes that have all arrived give one Resize with
    // the last size; Escape followed at once by a character is Alt with that character;
    // input that closes gives EndOfInput, then nothing else.
    ui::InputEvent Next();

private:
    struct Raw {
        bool isCode; // a key code rather than a character
        int value;
    };
    std::optional<Raw> Read(bool wait);
    std::optional<Raw> ReadBuffered();
    std::optional<Raw> WaitAndRead();
    void Decode(const Raw& raw);
    void DecodeResize();
    void DecodeEscape();
    void DecodeMouse();

    TerminalScreen& screen_;
    const KeyMap& keys_;
    MouseDecoder mouse_;
    std::deque<ui::InputEvent> pending_;
    bool ended_ = false;
};

} // namespace platform::terminal
