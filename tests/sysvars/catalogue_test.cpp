// The shipped catalogue against the host's table: every entry names a variable of the
// table with its type and storage, and the host reads and takes every one.
#include "buffers.h"
#include "catalogue_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

using namespace sysvars_test;

namespace {

// The file is read once, at the first call, and all tests share the result. The path is joined at
// compile time, so KORVEL_DATA_DIR has to be a string literal.
const Catalogue& Shipped() {
    static const Catalogue catalogue = ReadCatalogue(KORVEL_DATA_DIR "/korvel.dat");
    return catalogue;
}

// Widens byte by byte, which is right for ASCII only.
std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The words are compared with the catalogue's storage field as they stand, so a change of spelling
// here must go with one in the data.
const wchar_t* StorageWord(zorn::Storage storage) {
    switch (storage) {
    case zorn::Storage::Drawing:
        return L"Drawing";
    case zorn::Storage::Viewport:
        return L"Drawing (viewport specific)";
    case zorn::Storage::NotSaved:
        return L"Not Saved";
    case zorn::Storage::Registry:
        return L"Registry";
    }
    return L"";
}

// These four words share one path: HostTypesFor allows short or long for them, and
// AsTheModuleSendsIt reads their values as whole numbers.
bool IsIntegerWord(const std::string& word) {
    return word == "Integer" || word == "Enum" || word == "Short" || word == "Switch";
}

// The host types that the module's handling of a type word reads and sets.
std::set<int> HostTypesFor(const CatalogueEntry& entry) {
    if (IsIntegerWord(entry.typeWord)) {
        // The catalogue calls this variable an integer while the host holds it as a real, so the
        // usual integer types would not match.
        return entry.name == "UCSAXISANG" ? std::set<int>{IX_RTREAL}
                                          : std::set<int>{IX_RTSHORT, IX_RTLONG};
    }
    const std::map<std::string, std::set<int>> byWord = {
        {"Real", {IX_RTREAL, IX_RTANG}}, {"2D point", {IX_RTPOINT}},
        {"3D point", {IX_RT3DPOINT}},    {"3D vector", {IX_RT3DPOINT}},
        {"String", {IX_RTSTR}},          {"Single character", {IX_RTSTR}}};
    const auto found = byWord.find(entry.typeWord);
    // An unknown type word gives the empty set, which holds no host type, so the entry fails the
    // type test instead of slipping through.
    return found != byWord.end() ? found->second : std::set<int>{};
}

// Reads numbers parted by commas: "420,297" gives 420 and 297, and empty text gives none. Reading
// stops at the first character after a number that is neither a comma nor the end, so "1 2" gives
// only 1. Each round moves past a number or a comma or leaves the loop, so it ends on any text.
std::vector<double> Coordinates(const std::string& text) {
    std::vector<double> coordinates;
    const char* p = text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        coordinates.push_back(std::strtod(p, &end));
        p = *end == ',' ? end + 1 : end;
        if (end == p && *p != '\0') {
            break;
        }
    }
    return coordinates;
}

// The buffer that the browser builds from the catalogue text for the entry's type word.
ResultBuffer AsTheModuleSendsIt(const CatalogueEntry& entry, const std::wstring& text) {
    if (IsIntegerWord(entry.typeWord)) {
        const long number = std::atol(entry.value.c_str());
        // Tested before the general integer case, because the catalogue's whole degrees must reach
        // the host as radians: 90 / 180 * pi is half of pi.
        if (entry.name == "UCSAXISANG") {
            return Real(static_cast<double>(number) / 180.0 * 3.141592653589793);
        }
        // These two go out as longs. A value such as 10000000 would not survive the cast to a
        // 16-bit short below.
        if (entry.name == "TREEMAX" || entry.name == "SMOOTHMESHMAXFACE") {
            return Long(static_cast<std::int32_t>(number));
        }
        return Short(static_cast<std::int16_t>(number));
    }
    if (entry.typeWord == "Real") {
        return Real(std::strtod(entry.value.c_str(), nullptr));
    }
    if (entry.typeWord == "2D point" || entry.typeWord == "3D point" ||
        entry.typeWord == "3D vector") {
        const std::vector<double> c = Coordinates(entry.value);
        const bool twoD = entry.typeWord == "2D point";
        // EXPECT_EQ does not stop the function, so at() guards the next line: with too few numbers
        // it throws instead of reading past the end.
        EXPECT_EQ(c.size(), twoD ? 2u : 3u) << entry.name;
        return twoD ? Point2(c.at(0), c.at(1)) : Point(c.at(0), c.at(1), c.at(2));
    }
    // The buffer points into `text`, so the caller's string must outlive the call that uses the
    // buffer. Type words not handled above also end here.
    return Text(text.c_str());
}

// The date variables show an example; every other entry shows the default value.
bool ShowsAnExample(const CatalogueEntry& entry) {
    return entry.name == "DATE" || entry.name == "CDATE";
}

TEST(Catalogue, IsWellFormed) {
    for (const std::string& problem : Shipped().problems) {
        ADD_FAILURE() << problem;
    }
    // The other tests loop over the entries and would pass on an empty list; this lower bound
    // rules that out.
    EXPECT_GE(Shipped().entries.size(), 150u);
}

// Two checks together make the lists equal: each table name is listed exactly once, and the totals
// agree. A repeated name gives a count of 2, while a name unknown to the host leaves the counts
// right but makes the catalogue longer.
TEST(Catalogue, ListsEveryVariableOnce) {
    zorn::SysVars vars;
    std::multiset<std::wstring> listed;
    for (const CatalogueEntry& entry : Shipped().entries) {
        listed.insert(Wide(entry.name));
    }
    for (const std::wstring& name : vars.Names()) {
        EXPECT_EQ(listed.count(name), 1u) << name;
    }
    EXPECT_EQ(listed.size(), vars.Names().size());
}

TEST(Catalogue, TypeStorageAndAccessMatchTheHost) {
    zorn::SysVars vars;
    for (const CatalogueEntry& entry : Shipped().entries) {
        const std::wstring name = Wide(entry.name);
        // Has to be fatal, since the optionals from StorageOf and TypeOf are dereferenced below
        // and hold nothing for an unknown name.
        ASSERT_TRUE(vars.Exists(name.c_str())) << entry.name;
        EXPECT_EQ(Wide(entry.storageWord), StorageWord(*vars.StorageOf(name.c_str())))
            << entry.name;
        const int type = *vars.TypeOf(name.c_str());
        EXPECT_EQ(HostTypesFor(entry).count(type), 1u) << entry.name << " " << entry.typeWord;
        // The browser sets integers as shorts except for the two it knows as longs.
        if (type == IX_RTLONG && !entry.readOnly) {
            EXPECT_TRUE(entry.name == "TREEMAX" || entry.name == "SMOOTHMESHMAXFACE") << entry.name;
        }
        // ERRNO is the host's own report, which the browser resets itself.
        const bool hostReadOnly = vars.IsReadOnly(name.c_str()) || entry.name == "ERRNO";
        EXPECT_EQ(entry.readOnly, hostReadOnly) << entry.name;
    }
}

TEST(Catalogue, HostReadsEveryEntry) {
    zorn::SysVars vars;
    for (const CatalogueEntry& entry : Shipped().entries) {
        ResultBuffer b;
        ASSERT_EQ(vars.Get(Wide(entry.name).c_str(), &b), IX_RTNORM) << entry.name;
        // Get hands out a fresh copy of a string, which the caller has to free.
        if (b.type == IX_RTSTR) {
            zorn::FreeHostString(b.text);
        }
    }
}

// Describes the variable, sets it to the catalogue's value and describes it again. An unchanged
// description shows that the value is the default, and the status shows that the host accepts it.
TEST(Catalogue, ValuesAreDefaultsThatTheHostTakes) {
    for (const CatalogueEntry& entry : Shipped().entries) {
        if (ShowsAnExample(entry)) {
            continue;
        }
        // A new table for each entry keeps an earlier set from changing the state that `before` is
        // taken from.
        zorn::SysVars vars;
        const std::wstring name = Wide(entry.name);
        const std::wstring text = Wide(entry.value);
        const std::wstring before = vars.Describe(name.c_str());
        const ResultBuffer b = AsTheModuleSendsIt(entry, text);
        if (entry.readOnly) {
            // Set refuses read-only variables whatever the value, so these go through SetByHost,
            // which still checks type and range.
            EXPECT_TRUE(vars.SetByHost(name.c_str(), b)) << entry.name;
        } else {
            EXPECT_EQ(vars.Set(name.c_str(), b), IX_RTNORM) << entry.name;
        }
        EXPECT_EQ(vars.Describe(name.c_str()), before) << entry.name;
    }
}

TEST(Catalogue, SwitchesTakeZeroAndOneOnly) {
    zorn::SysVars vars;
    for (const CatalogueEntry& entry : Shipped().entries) {
        if (entry.typeWord != "Switch" || entry.readOnly) {
            continue;
        }
        const std::wstring name = Wide(entry.name);
        EXPECT_EQ(vars.Set(name.c_str(), Short(1)), IX_RTNORM) << entry.name;
        EXPECT_EQ(vars.Set(name.c_str(), Short(0)), IX_RTNORM) << entry.name;
        // 2 is the first value above a switch's range, and the refusal must be for the value, code
        // 22.
        EXPECT_EQ(vars.Set(name.c_str(), Short(2)), IX_RTERROR) << entry.name;
        EXPECT_EQ(Errno(vars), 22) << entry.name;
    }
}

// Read-only entries are not left out here: such a variable would be refused with 20 instead of 22
// and fail the test.
TEST(Catalogue, SingleCharactersTakeOneCharacterOnly) {
    zorn::SysVars vars;
    int count = 0;
    for (const CatalogueEntry& entry : Shipped().entries) {
        if (entry.typeWord == "Single character") {
            ++count;
            EXPECT_EQ(vars.Set(Wide(entry.name).c_str(), Text(L"ab")), IX_RTERROR);
            EXPECT_EQ(Errno(vars), 22);
        }
    }
    // Without any entry of this type the loop would check nothing and still pass.
    EXPECT_GT(count, 0);
}

TEST(Catalogue, DescriptionsAreOneOrTwoSentences) {
    for (const CatalogueEntry& entry : Shipped().entries) {
        EXPECT_LT(entry.description.size(), 400u) << entry.name;
        // The reader takes whatever line follows an entry as its description. If a description is
        // missing and another entry comes next, that entry's bars show up here.
        EXPECT_EQ(entry.description.find('|'), std::string::npos) << entry.name;
    }
}

struct Named {
    const char* name;
    const char* typeWord;
    bool readOnly;
};

// Pins the names, type words and access marks that special cases by name rely on. ERRNO is marked
// read-only here although the host lets it be set.
TEST(Catalogue, HoldsTheVariablesThatTheBrowserTreatsByName) {
    const Named named[] = {
        {"RE-INIT", "Integer", false},    {"UCSAXISANG", "Integer", false},
        {"DRAGMODE", "Enum", false},      {"UCSICON", "Enum", false},
        {"TREEMAX", "Integer", false},    {"SMOOTHMESHMAXFACE", "Integer", false},
        {"PROJECTNAME", "String", false}, {"UCSBASE", "String", false},
        {"PUCSBASE", "String", false},    {"DWGNAME", "String", true},
        {"DWGPREFIX", "String", true},    {"LUNITS", "Integer", false},
        {"LUPREC", "Integer", false},     {"ERRNO", "Short", true}};
    for (const Named& n : named) {
        const auto& entries = Shipped().entries;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&n](const CatalogueEntry& e) { return e.name == n.name; });
        // Stops before `entry` is dereferenced when the name is not in the catalogue.
        ASSERT_NE(entry, entries.end()) << n.name;
        EXPECT_EQ(entry->typeWord, n.typeWord) << n.name;
        EXPECT_EQ(entry->readOnly, n.readOnly) << n.name;
    }
}

} // namespace
