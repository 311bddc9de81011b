/*
 * Generates two tables that tie keys and modifiers to the bytes a terminal sends and to the names
 * its description uses. Short lists of keys are crossed with the parameters 2 to 8, and
 * ModifiersOf turns each parameter into the modifier flags for both tables. Each table is built on
 * the first call of its accessor and shared from then on, so callers hold references and copy
 * nothing.
 */
#include "modified_key_sequences.h"

namespace platform::terminal {
namespace {

using ui::Key;

constexpr int kFirstModifier = 2;
constexpr int kLastModifier = 8;

// xterm's parameter is 1 plus a bit set: 1 Shift, 2 Alt, 4 Ctrl.
std::uint8_t ModifiersOf(int parameter) {
    // Parameter 6 leaves 5, which is 4 + 1: Ctrl and Shift.
    const int bits = parameter - 1;
    std::uint8_t modifiers = ui::kModNone;
    if (bits & 1) {
        modifiers |= ui::kModShift;
    }
    if (bits & 2) {
        modifiers |= ui::kModAlt;
    }
    if (bits & 4) {
        modifiers |= ui::kModCtrl;
    }
    return modifiers;
}

// Keys sent as ESC [ 1 ; m X.
struct LetterKey {
    char letter;
    Key key;
};
const LetterKey kLetterKeys[] = {
    {'A', Key::Up},  {'B', Key::Down}, {'C', Key::Right}, {'D', Key::Left}, {'H', Key::Home},
    {'F', Key::End}, {'P', Key::F1},   {'Q', Key::F2},    {'R', Key::F3},   {'S', Key::F4},
};

// Keys sent as ESC [ n ; m ~.
struct NumberKey {
    int number;
    Key key;
};
const NumberKey kNumberKeys[] = {
    {2, Key::Insert}, {3, Key::Delete}, {5, Key::PageUp}, {6, Key::PageDown},
    {15, Key::F5},    {17, Key::F6},    {18, Key::F7},    {19, Key::F8},
    {20, Key::F9},    {21, Key::F10},   {23, Key::F11},   {24, Key::F12},
};

// The cursor keys appear in two forms because a terminal sends ESC [ A in normal mode and ESC O A
// in application mode. Home and End have more, since terminals disagree about their numbers.
const KeySequence kUnmodified[] = {
    {"\x1b[A", {Key::Up}},
    {"\x1b[B", {Key::Down}},
    {"\x1b[C", {Key::Right}},
    {"\x1b[D", {Key::Left}},
    {"\x1bOA", {Key::Up}},
    {"\x1bOB", {Key::Down}},
    {"\x1bOC", {Key::Right}},
    {"\x1bOD", {Key::Left}},
    {"\x1b[H", {Key::Home}},
    {"\x1b[F", {Key::End}},
    {"\x1bOH", {Key::Home}},
    {"\x1bOF", {Key::End}},
    {"\x1b[1~", {Key::Home}},
    {"\x1b[4~", {Key::End}},
    {"\x1b[7~", {Key::Home}},
    {"\x1b[8~", {Key::End}},
    {"\x1b[3~", {Key::Delete}},
    {"\x1b[2~", {Key::Insert}},
    {"\x1b[5~", {Key::PageUp}},
    {"\x1b[6~", {Key::PageDown}},
    {"\x1bOP", {Key::F1}},
    {"\x1bOQ", {Key::F2}},
    {"\x1bOR", {Key::F3}},
    {"\x1bOS", {Key::F4}},
    {"\x1b[Z", {Key::Tab, ui::kModShift}},
    {"\x1b[29~", {Key::Menu}},
};

// The fixed sequences come first, then 10 letter keys and 12 number keys for each of the 7
// parameters: 26 + 7 * 22 = 180 entries.
std::vector<KeySequence> BuildSequences() {
    std::vector<KeySequence> sequences(std::begin(kUnmodified), std::end(kUnmodified));
    for (int m = kFirstModifier; m <= kLastModifier; ++m) {
        const std::string parameter = ";" + std::to_string(m);
        for (const LetterKey& key : kLetterKeys) {
            // The 1 only fills the place of the key number, as the letter names the key: m = 3
            // with 'D' gives ESC [ 1 ; 3 D, Alt+Left.
            sequences.push_back({"\x1b[1" + parameter + key.letter, {key.key, ModifiersOf(m)}});
        }
        for (const NumberKey& key : kNumberKeys) {
            // Here the number names the key: m = 5 with 3 gives ESC [ 3 ; 5 ~, Ctrl+Delete.
            sequences.push_back({"\x1b[" + std::to_string(key.number) + parameter + "~",
                                 {key.key, ModifiersOf(m)}});
        }
    }
    return sequences;
}

struct NameStem {
    const char* stem;
    Key key;
};
const NameStem kNameStems[] = {
    {"kUP", Key::Up},     {"kDN", Key::Down},   {"kLFT", Key::Left},   {"kRIT", Key::Right},
    {"kHOM", Key::Home},  {"kEND", Key::End},   {"kPRV", Key::PageUp}, {"kNXT", Key::PageDown},
    {"kDC", Key::Delete}, {"kIC", Key::Insert},
};

// A stem without a number is the shifted key (kUP is Shift+Up).
std::vector<NamedKey> BuildNames() {
    std::vector<NamedKey> names;
    for (const NameStem& stem : kNameStems) {
        names.push_back({stem.stem, {stem.key, ui::kModShift}});
    }
    // Starting at 2 gives Shift a second name, so kUP and kUP2 carry the same binding. With the 10
    // bare stems this makes 10 + 7 * 10 = 80 names.
    for (int m = kFirstModifier; m <= kLastModifier; ++m) {
        for (const NameStem& stem : kNameStems) {
            names.push_back({stem.stem + std::to_string(m), {stem.key, ModifiersOf(m)}});
        }
    }
    return names;
}

} // namespace

const std::vector<KeySequence>& ModifiedKeySequences() {
    static const std::vector<KeySequence> sequences = BuildSequences();
    return sequences;
}

const std::vector<NamedKey>& ExtendedKeyNames() {
    static const std::vector<NamedKey> names = BuildNames();
    return names;
}

} // namespace platform::terminal
