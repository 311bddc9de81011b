/*
 * Finds the charset for a code page number, building it on the first request. A lookup scans the
 * table of known numbers, and the matching index picks a slot that holds the charset once loaded.
 * CP_ACP takes another path, through a cached pointer to the active charset, which is filled on
 * first use or replaced when the active code page is set.
 */
#include "code_page_registry.h"

#include "code_page_corrections.h"
#include "table_charset.h"
#include "utf8_charset.h"

#include "win/codepage.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace platform {
namespace {

constexpr UINT kDefaultCodePage = 1252;

struct KnownCodePage {
    UINT number;
    // ICU's name for the converter that matches the platform's table; null for UTF-8.
    const char* icuName;
};

// The most used first: every call looks its code page up here.
constexpr KnownCodePage kKnown[] = {
    {CP_UTF8, nullptr},           {874, "windows-874-2000"},    {932, "ibm-943_P15A-2003"},
    {936, "windows-936-2000"},    {949, "windows-949-2000"},    {950, "windows-950-2000"},
    {1250, "ibm-5346_P100-1998"}, {1251, "ibm-5347_P100-1998"}, {1252, "ibm-5348_P100-1997"},
    {1253, "ibm-5349_P100-1998"}, {1254, "ibm-5350_P100-1998"}, {1255, "ibm-9447_P100-2002"},
    {1256, "ibm-9448_X100-2005"}, {1257, "ibm-9449_P100-2002"}, {1258, "ibm-5354_P100-1998"},
    {CP_UTF8, nullptr},
};
constexpr std::size_t kKnownCount = sizeof(kKnown) / sizeof(kKnown[0]);

// Belongs to the entry of kKnown with the same index.
struct Slot {
    std::once_flag loaded;
    std::unique_ptr<Charset> charset;
    // Set once the load is done: later lookups need no more than this.
    std::atomic<bool> ready{false};
};

Slot& SlotAt(std::size_t index) {
    static Slot slots[kKnownCount];
    return slots[index];
}

// Null means an unknown number or a load that gave no charset. Such a load counts as done too, so
// it is not tried again.
const Charset* LoadKnown(UINT codePage) {
    for (std::size_t i = 0; i < kKnownCount; ++i) {
        if (kKnown[i].number != codePage) {
            continue;
        }
        Slot& slot = SlotAt(i);
        if (slot.ready.load(std::memory_order_acquire)) {
            return slot.charset.get();
        }
        // Threads that arrive during the first load wait here, so one charset is built and all of
        // them get the same pointer.
        std::call_once(slot.loaded, [&slot, &known = kKnown[i]] {
            if (known.icuName == nullptr) {
                slot.charset = std::make_unique<Utf8Charset>();
            } else {
                slot.charset =
                    TableCharset::Load(known.icuName, FindCodePageCorrections(known.number));
            }
            // Must follow the assignment to `charset`: the release pairs with the acquire above,
            // so a thread that sees true also sees the finished pointer.
            slot.ready.store(true, std::memory_order_release);
        });
        return slot.charset.get();
    }
    return nullptr;
}

struct Active {
    std::atomic<UINT> number{kDefaultCodePage};
    std::atomic<const Charset*> charset{nullptr};
};

Active& TheActive() {
    static Active active;
    return active;
}

// The cached pointer saves the table scan. While it is null, each call goes through LoadKnown with
// the active number, 1252 unless another was set.
const Charset* ActiveCharset() {
    Active& active = TheActive();
    const Charset* charset = active.charset.load(std::memory_order_acquire);
    if (charset == nullptr) {
        charset = LoadKnown(active.number.load(std::memory_order_acquire));
        active.charset.store(charset, std::memory_order_release);
    }
    return charset;
}

} // namespace

// Reads the table only, so asking for a name loads no converter.
const char* IcuConverterName(UINT codePage) {
    for (const KnownCodePage& known : kKnown) {
        if (known.number == codePage) {
            return known.icuName;
        }
    }
    return nullptr;
}

const Charset* FindCharset(UINT codePage) {
    return codePage == CP_ACP ? ActiveCharset() : LoadKnown(codePage);
}

UINT ActiveCodePage() {
    return TheActive().number.load(std::memory_order_acquire);
}

// Loads before it changes anything, so a number without a charset leaves the earlier choice in
// force. CP_ACP is turned down because it stands for the active code page itself.
bool SetActiveCodePage(UINT codePage) {
    const Charset* charset = codePage == CP_ACP ? nullptr : LoadKnown(codePage);
    if (charset == nullptr) {
        return false;
    }
    Active& active = TheActive();
    active.charset.store(charset, std::memory_order_release);
    active.number.store(codePage, std::memory_order_release);
    return true;
}

bool CodePageAvailable(UINT codePage) {
    return codePage != CP_ACP && LoadKnown(codePage) != nullptr;
}

} // namespace platform
