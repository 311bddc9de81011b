/*
 * Fills the key map in two passes: first the sequences the description holds under extended names,
 * then the listed sequences, defining a code for each one still unbound.
 */
#include "key_binder.h"

#include "curses_api.h"
#include "modified_key_sequences.h"

namespace platform::terminal {
namespace {

// Well above the codes the library gives the capabilities it finds itself.
constexpr int kFirstOwnCode = 0x4000;

bool IsString(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

} // namespace

void BindTerminalKeys(KeyMap& map) {
    for (const NamedKey& named : ExtendedKeyNames()) {
        const char* sequence = tigetstr(named.name.c_str());
        if (!IsString(sequence)) {
            continue;
        }
        if (const int code = key_defined(sequence); code > 0) {
            map.Bind(code, named.binding);
        }
    }
    int nextCode = kFirstOwnCode;
    for (const KeySequence& sequence : ModifiedKeySequences()) {
        int code = key_defined(sequence.bytes.c_str());
        // key_defined gives 0 for an unbound sequence and -1 for one that conflicts with longer
        // bound sequences. The latter is left alone, and a failed define_key uses up no code.
        if (code == 0 && define_key(sequence.bytes.c_str(), nextCode) == OK) {
            code = nextCode++;
        }
        if (code > 0) {
            map.Bind(code, sequence.binding);
        }
    }
}

} // namespace platform::terminal
