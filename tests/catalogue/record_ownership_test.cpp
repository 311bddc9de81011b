// The dialog owns its records: each is deleted exactly once, by a reload or with the dialog.
#include "catalogue_fixture.h"

#include <map>

namespace {

// A record that counts its deletions, by number.
class CCountedRecord : public CSysRcd {
public:
    explicit CCountedRecord(int number) : number(number) {}
    // A record that is never deleted leaves no entry in the map, so comparing whole maps catches a
    // leak as well as a second deletion.
    ~CCountedRecord() override { ++deletions[number]; }
    static std::map<int, int> deletions;

private:
    int number;
};

std::map<int, int> CCountedRecord::deletions;

class Ownership : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The map is static and outlives each test, so without this the deletions of an earlier
        // test would be counted in the next.
        CCountedRecord::deletions.clear();
    }
    // Gives the dialog `count` counted records, as a load would.
    void GiveRecords(CKorvel& owner, int count) {
        for (int number = 0; number < count; ++number) {
            owner.records.AddTail(new CCountedRecord(number));
        }
        owner.catalogueCount = count;
    }
    // Matches the numbering in GiveRecords, from 0 to count - 1: EachOnce(3) is {0: 1, 1: 1, 2:
    // 1}.
    std::map<int, int> EachOnce(int count) {
        std::map<int, int> once;
        for (int number = 0; number < count; ++number) {
            once[number] = 1;
        }
        return once;
    }
};

TEST_F(Ownership, DestroyingTheDialogDeletesEveryRecordOnce) {
    {
        // The inner scope ends the dialog's life before the counts are compared.
        CKorvel owner;
        GiveRecords(owner, 25);
        EXPECT_TRUE(CCountedRecord::deletions.empty());
    }
    EXPECT_EQ(CCountedRecord::deletions, EachOnce(25));
}

TEST_F(Ownership, ReloadDeletesTheOldRecordsOnceAndKeepsTheNew) {
    GiveRecords(dialog, 12);
    UseCatalogue("*A|Real|Drawing|\"1\"\nd\n*B|Real|Drawing|\"2\"\ne\n");
    ASSERT_TRUE(dialog.LoadCatalogue());
    // The loader cannot make this test's own record type, so the two new records never show in the
    // map, only the twelve old ones.
    EXPECT_EQ(CCountedRecord::deletions, EachOnce(12));
    EXPECT_EQ(dialog.catalogueCount, 2);
    ASSERT_EQ(dialog.records.GetCount(), 2);
    EXPECT_EQ(RecordsOf(dialog)[1].name, L"B");
}

TEST_F(Ownership, LoadingTwiceReplacesTheCatalogue) {
    UseCatalogue("*A|Real|Drawing|\"1\"\nd\n*B|Real|Drawing|\"2\"\ne\n");
    ASSERT_TRUE(dialog.LoadCatalogue());
    UseCatalogue("*C|Real|Drawing|\"3\"\nf\n");
    ASSERT_TRUE(dialog.LoadCatalogue());
    EXPECT_EQ(RecordsOf(dialog), (std::vector<RecordText>{{L"C", false, 5, 0, L"3", L"f"}}));
    EXPECT_EQ(dialog.catalogueCount, 1);
}

TEST_F(Ownership, AFailedOpenKeepsTheRecordsAndTheCount) {
    GiveRecords(dialog, 7);
    // Set apart from the seven records in the list, so that a count recomputed from the list (7)
    // or reset to 0 would be noticed.
    dialog.catalogueCount = 5;
    dialog.cataloguePath = Wide(Folder() / "missing.dat");
    EXPECT_FALSE(dialog.LoadCatalogue());
    EXPECT_TRUE(CCountedRecord::deletions.empty());
    EXPECT_EQ(dialog.records.GetCount(), 7);
    EXPECT_EQ(dialog.catalogueCount, 5);
}

} // namespace
