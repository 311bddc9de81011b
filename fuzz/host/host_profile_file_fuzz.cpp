// Reading a profile of any content, then writing it back.
#include "file_input.h"
#include "zorn/dialog_data.h"
#include "zorn/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = WriteInput(data, size, "profile");
    zorn::UseProfile(path);
    if (!zorn::SetDialogData(L"Fuzz", L"key", L"value") ||
        zorn::GetDialogData(L"Fuzz", L"key") != L"value") {
        std::abort();
    }
    return 0;
}
