// No memory for a record: the loader reports it and stops, keeping what it has made.
#include "catalogue_fixture.h"

#include "IxTreskoRes/resource_ids.h"
#include "module/ModuleEntry.h"

#include <new>

namespace {

// Non-throwing allocations left before the next one fails; negative: none fails.
int allocationsLeft = -1;

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (allocationsLeft == 0) {
        return nullptr;
    }
    if (allocationsLeft > 0) {
        --allocationsLeft;
    }
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

TEST_F(CatalogueTest, NoMemoryForARecordStopsTheLoad) {
    UseCatalogue("*A|Real|Drawing|\"1\"\nd\n*B|Real|Drawing|\"2\"\ne\n*C|Real|Drawing|\"3\"\nf\n");
    dialog.catalogueCount = 9;
    allocationsLeft = 2;
    const BOOL loaded = dialog.LoadCatalogue();
    allocationsLeft = -1;
    EXPECT_FALSE(loaded);
    EXPECT_EQ(RecordsOf(dialog), (std::vector<RecordText>{{L"A", false, 5, 0, L"1", L"d"},
                                                          {L"B", false, 5, 0, L"2", L"e"}}));
    EXPECT_EQ(dialog.catalogueCount, 9);
    CString message;
    message.Format(LoadResString(IDS_NO_MEMORY).GetString(), dialog.cataloguePath);
    ASSERT_NE(message.Find(dialog.cataloguePath), -1);
    EXPECT_EQ(printed, std::vector<std::wstring>{message.str()});
}

} // namespace
