// Save, change, restore over the whole shipped catalogue on a fresh host: by the save file and
// restore, and by the script and SCRIPT.
#include "browser_session.h"

#include "zorn/command_line.h"
#include "zorn/host_string.h"
#include "zorn/sysvars.h"

#include <map>
#include <set>
#include <sstream>

namespace varfilestest {
namespace {

using Values = std::map<std::wstring, std::wstring>;

// Every variable but ERRNO, which each refused try sets.
Values AllValues() {
    Values values;
    for (const auto& name : zorn::SysVars::Instance().Names()) {
        if (name != L"ERRNO") {
            values[name] = Exact(name.c_str());
        }
    }
    return values;
}

std::set<std::wstring> Differences(const Values& a, const Values& b) {
    std::set<std::wstring> names;
    for (const auto& [name, value] : a) {
        if (b.at(name) != value) {
            names.insert(name);
        }
    }
    return names;
}

bool TrySet(const std::wstring& name, ResultBuffer value) {
    const std::wstring before = Exact(name.c_str());
    return zorn::SysVars::Instance().Set(name.c_str(), value) == IX_RTNORM &&
           Exact(name.c_str()) != before;
}

// Gives the variable another value that the host takes; false when it takes none of those
// tried (the variable may not be changed).
bool Change(const std::wstring& name) {
    ResultBuffer now;
    if (zorn::SysVars::Instance().Get(name.c_str(), &now) != IX_RTNORM) {
        return false;
    }
    ResultBuffer next = now;
    switch (now.type) {
    case IX_RTSTR: {
        zorn::FreeHostString(now.text);
        for (const wchar_t* text : {L"changed", L"Z"}) {
            next.text = const_cast<wchar_t*>(text);
            if (TrySet(name, next)) {
                return true;
            }
        }
        return false;
    }
    case IX_RTSHORT:
        for (const int delta : {1, -1, 2, -2, 5, -5, 10, -10}) {
            next.shortValue = static_cast<std::int16_t>(now.shortValue + delta);
            if (TrySet(name, next)) {
                return true;
            }
        }
        return false;
    case IX_RTLONG:
        for (const int delta : {1, -1}) {
            next.longValue = now.longValue + delta;
            if (TrySet(name, next)) {
                return true;
            }
        }
        return false;
    case IX_RTREAL:
    case IX_RTANG:
        for (const double delta : {0.25, -0.25, 0.75}) {
            next.real = now.real + delta;
            if (TrySet(name, next)) {
                return true;
            }
        }
        return false;
    default:
        for (double& coordinate : next.point) {
            coordinate += 0.5;
        }
        return TrySet(name, next);
    }
}

// The names of a save file's lines.
std::vector<std::wstring> SavedNames(const std::string& bytes) {
    std::vector<std::wstring> names;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        names.push_back(WideText(line.substr(1, line.find(' ') - 1)));
    }
    return names;
}

void ResetHost() {
    for (const auto storage : {zorn::Storage::Drawing, zorn::Storage::Viewport,
                               zorn::Storage::NotSaved, zorn::Storage::Registry}) {
        zorn::SysVars::Instance().ResetToDefaults(storage);
    }
}

class RoundTrip : public BrowserSession {
protected:
    void SetUp() override {
        BrowserSession::SetUp();
        WithShippedCatalogue([&](CKorvel& dialog) {
            std::vector<int> all(static_cast<std::size_t>(dialog.variableList.GetCount()));
            for (std::size_t i = 0; i < all.size(); ++i) {
                all[i] = static_cast<int>(i);
            }
            Select(dialog, all);
            dialog.WriteSaveFile(Wide(File("all.svf")));
            dialog.WriteScriptFile(Wide(File("all.scr")));
        });
        EXPECT_EQ(printed, (std::vector<std::wstring>{Written("all.svf"), Written("all.scr")}));
        printed.clear();
        fresh = AllValues();
        names = SavedNames(Read("all.svf"));
    }

    // Restores all.svf; the summary shown.
    std::wstring RestoreAll() {
        std::wstring summary;
        AnswerMessageBox(summary);
        WithShippedCatalogue(
            [&](CKorvel& dialog) { dialog.RestoreFromFile(Wide(File("all.svf"))); });
        return summary;
    }

    // Changes every variable of the save file that can be changed; gives those that cannot.
    std::set<std::wstring> ChangeAll() {
        std::set<std::wstring> fixed;
        for (const auto& name : names) {
            if (!Change(name)) {
                fixed.insert(name);
            }
        }
        return fixed;
    }

    Values fresh;
    std::vector<std::wstring> names;
};

const std::wstring kAllSet = L"Restore System Variables: All variables were restored.";

TEST_F(RoundTrip, RestoreBringsBackEveryVariableExactly) {
    ASSERT_GT(names.size(), 200u);
    // Restored onto the values it was written from, the file changes nothing: a number that
    // the precision cannot show, an angle of a quarter turn, is written in full.
    EXPECT_EQ(RestoreAll(), kAllSet);
    const Values asWritten = AllValues();
    EXPECT_EQ(Differences(fresh, asWritten), std::set<std::wstring>{});
    EXPECT_EQ(asWritten.at(L"POLARANG"), L"1.5707963267948966");

    ResetHost();
    const std::set<std::wstring> fixed = ChangeAll();
    EXPECT_EQ(fixed, std::set<std::wstring>{});
    EXPECT_EQ(Differences(fresh, AllValues()).size(), names.size() - fixed.size());
    EXPECT_EQ(RestoreAll(), kAllSet);
    EXPECT_EQ(Differences(asWritten, AllValues()), std::set<std::wstring>{});
    EXPECT_FALSE(std::filesystem::exists(File("Drawing1_korvel.log")));
    EXPECT_TRUE(printed.empty());
}

TEST_F(RoundTrip, TheScriptBringsBackEveryVariableExactly) {
    const std::wstring run = L"SCRIPT \"" + WideText(File("all.scr").string()) + L"\"";
    zorn::ExecuteCommandLine(run);
    const Values asWritten = AllValues();
    EXPECT_EQ(Differences(fresh, asWritten), std::set<std::wstring>{});

    ResetHost();
    ChangeAll();
    zorn::ExecuteCommandLine(run);
    // The script's PUCSBASE call is commented out: the script leaves it as it finds it.
    EXPECT_EQ(Differences(asWritten, AllValues()), std::set<std::wstring>{L"PUCSBASE"});
    EXPECT_TRUE(printed.empty());
}

} // namespace
} // namespace varfilestest
