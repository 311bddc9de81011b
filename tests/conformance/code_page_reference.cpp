// Writes out the platform's conversions of the listed code pages.
//   code_page_reference              every line, code page by code page
//   code_page_reference --digests    the digests, as the conformance test holds them
// Run under Wine it gives the reference:
//   scripts/wine-run.sh build-win32/wine-prefix build-win32/tests/code_page_reference.exe
#include "code_page_listing.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool digests = argc > 1 && std::strcmp(argv[1], "--digests") == 0;
    for (const UINT page : conformance::ListedCodePages()) {
        const std::string decoding = conformance::DecodingListing(page);
        const std::string encoding = conformance::EncodingListing(page);
        if (digests) {
            std::printf("    {%u, 0x%016llXull, 0x%016llXull},\n", page,
                        static_cast<unsigned long long>(conformance::Digest(decoding)),
                        static_cast<unsigned long long>(conformance::Digest(encoding)));
            continue;
        }
        std::printf("code page %u\n", page);
        std::fwrite(decoding.data(), 1, decoding.size(), stdout);
        std::fwrite(encoding.data(), 1, encoding.size(), stdout);
    }
    return 0;
}
