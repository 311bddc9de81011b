/*
 * Checks the tables that tie terminal byte sequences and extended key names to a key and its
 * modifiers. Two lookup helpers scan the tables and hand back the first match, or nothing when
 * there is none; the parameterized cases go through one and the key name test through the other. A
 * separate test walks the sequence table itself for duplicates, because a first-match lookup would
 * hide a second entry with the same bytes.
 */
#include "modified_key_sequences.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::terminal {
namespace {

using ui::Key;

std::optional<KeyBinding> BindingOf(const std::string& bytes) {
    for (const KeySequence& sequence : ModifiedKeySequences()) {
        if (sequence.bytes == bytes) {
            return sequence.binding;
        }
    }
    return std::nullopt;
}

std::optional<KeyBinding> BindingOfName(const std::string& name) {
    for (const NamedKey& named : ExtendedKeyNames()) {
        if (named.name == name) {
            return named.binding;
        }
    }
    return std::nullopt;
}

struct SequenceCase {
    const char* bytes;
    Key key;
    std::uint8_t modifiers;
};

class SequenceTable : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTable, NamesTheKeyAndModifiers) {
    const SequenceCase& c = GetParam();
    const std::optional<KeyBinding> binding = BindingOf(c.bytes);
    // The assertion ends the case when the lookup found nothing, since reading through an empty
    // optional below would be undefined.
    ASSERT_TRUE(binding.has_value()) << "missing";
    EXPECT_EQ(binding->key, c.key);
    EXPECT_EQ(binding->modifiers, c.modifiers);
}

constexpr std::uint8_t kAll = ui::kModShift | ui::kModCtrl | ui::kModAlt;

// The last number in a modified sequence is one plus a sum of Shift 1, Alt 2 and Ctrl 4. So 6 is 1
// + 1 + 4, Ctrl and Shift, and 8 is 1 + 1 + 2 + 4, all three.
INSTANTIATE_TEST_SUITE_P(
    Table, SequenceTable,
    ::testing::Values(SequenceCase{"\x1b[1;2A", Key::Up, ui::kModShift},
                      SequenceCase{"\x1b[1;5B", Key::Down, ui::kModCtrl},
                      SequenceCase{"\x1b[1;3D", Key::Left, ui::kModAlt},
                      SequenceCase{"\x1b[1;6C", Key::Right, ui::kModCtrl | ui::kModShift},
                      SequenceCase{"\x1b[1;2H", Key::Home, ui::kModShift},
                      SequenceCase{"\x1b[1;2F", Key::End, ui::kModShift},
                      SequenceCase{"\x1b[1;8P", Key::F1, kAll},
                      SequenceCase{"\x1b[21;2~", Key::F10, ui::kModShift},
                      SequenceCase{"\x1b[24;5~", Key::F12, ui::kModCtrl},
                      SequenceCase{"\x1b[3;2~", Key::Delete, ui::kModShift},
                      SequenceCase{"\x1b[5;7~", Key::PageUp, ui::kModCtrl | ui::kModAlt},
                      SequenceCase{"\x1b[A", Key::Up, ui::kModNone},
                      SequenceCase{"\x1b[Z", Key::Tab, ui::kModShift},
                      SequenceCase{"\x1b[29~", Key::Menu, ui::kModNone}));

TEST(ModifiedKeySequences, EverySequenceIsListedOnce) {
    std::set<std::string> seen;
    for (const KeySequence& sequence : ModifiedKeySequences()) {
        // A set refuses a value it already holds and reports that in the second member. The
        // message drops the first byte, the escape, so that printing it does not send the sequence
        // to the terminal.
        EXPECT_TRUE(seen.insert(sequence.bytes).second) << "twice: " << sequence.bytes.substr(1);
    }
    // Ten letter keys and twelve numbered keys, each with seven modifier sets.
    EXPECT_GE(seen.size(), 22u * 7u);
}

TEST(ExtendedKeyNames, NameCarriesTheModifierParameter) {
    EXPECT_EQ(BindingOfName("kUP5")->key, Key::Up);
    EXPECT_EQ(BindingOfName("kUP5")->modifiers, ui::kModCtrl);
    EXPECT_EQ(BindingOfName("kDC2")->key, Key::Delete);
    EXPECT_EQ(BindingOfName("kNXT3")->key, Key::PageDown);
    EXPECT_EQ(BindingOfName("kNXT3")->modifiers, ui::kModAlt);
    // Without a number the name is the shifted key.
    EXPECT_EQ(BindingOfName("kLFT")->modifiers, ui::kModShift);
    // 9 would be 1 + 8, a bit beyond the three modifiers, so no such name may be listed.
    EXPECT_FALSE(BindingOfName("kUP9").has_value());
}

} // namespace
} // namespace platform::terminal
