// A drawing that cannot be taken in, named at the start or opened later: the host says why,
// works on with a drawing of its own name, and never writes over the file it could not read.
#include "fault_fixture.h"

#include <fstream>
#include <functional>

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// One way for a drawing to be bad: make creates it at the path given, and message builds the line
// the host is expected to print for that path.
struct BadDrawing {
    const char* what;
    // True when the case works only if file permissions bind the host; it is skipped where they
    // cannot.
    bool bound;
    std::function<void(const fs::path&)> make;
    std::function<std::string(const fs::path&)> message;
};

// GoogleTest calls this to print a parameter, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const BadDrawing& c, std::ostream* out) {
    *out << c.what;
}

void Write(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the host starts.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string NotADrawing(const fs::path& p) {
    return p.string() + " is not a drawing.";
}

// What the bad file is afterwards: its bytes, or that it is a folder.
std::string Content(const fs::path& p) {
    if (fs::is_directory(p)) {
        return "(a folder)";
    }
    // A file without read permission could not be compared, so the right is added. It stays added,
    // which is why SetUp takes it away again.
    fs::permissions(p, fs::perms::owner_read, fs::perm_options::add);
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const BadDrawing kBadDrawings[] = {
    {"Garbage", false,
     [](const fs::path& p) {
         // The literal is split because \x7fE would be read as one escape, and the length is given
         // because a plain conversion would stop at the NUL.
         Write(p, std::string("\x7f"
                              "ELF\0\xff\n",
                              6));
     },
     NotADrawing},
    {"Empty", false, [](const fs::path& p) { Write(p, ""); }, NotADrawing},
    {"AnotherVersion", false,
     [](const fs::path& p) { Write(p, "ZORN DRAWING 2\n[Variables]\nLUNITS=4\n"); }, NotADrawing},
    {"AFolder", false, [](const fs::path& p) { fs::create_directory(p); },
     [](const fs::path& p) { return "Cannot open drawing " + p.string() + ": it is a folder."; }},
    {"NoReadPermission", true,
     [](const fs::path& p) {
         // The content has the header of a readable drawing, so the missing permission is what
         // makes the open fail.
         Write(p, "ZORN DRAWING 1\n[Variables]\nLUNITS=4\n");
         fs::permissions(p, fs::perms::none);
     },
     [](const fs::path& p) {
         return "Cannot open drawing " + p.string() + ": Permission denied.";
     }},
};

class EachBadDrawing : public FaultTest, public ::testing::WithParamInterface<BadDrawing> {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        if (GetParam().bound && !PermissionsBind()) {
            // The skip returns from SetUp at once, and the test body is not run.
            GTEST_SKIP() << "file permissions cannot be made to bind the host here";
        }
        GetParam().make(Bad());
        // Content needs the file to exist and makes it readable, so it runs after make, and a
        // bound case loses its permissions once more before the host starts.
        before = Content(Bad());
        if (GetParam().bound) {
            fs::permissions(Bad(), fs::perms::none);
        }
    }
    fs::path Bad() const { return work / "plan.dwg"; }
    std::string Saved() const {
        return "Drawing saved as " + (work / "Drawing1.dwg").string() + ".";
    }
    std::string before;
};

TEST_P(EachBadDrawing, AtTheStartGivesANewDrawingOfAnotherName) {
    const Output output =
        RunHost("SETVAR LUNITS 3\nDWGNAME\nSAVE\n", GetParam().bound, {Bad().string()});
    // The refusal comes ahead of the commands' output, and SAVE goes to Drawing1.dwg, not to the
    // bad plan.dwg.
    EXPECT_EQ(output.plain,
              (Lines{GetParam().message(Bad()),
                     "Starting with a new drawing, " + (work / "Drawing1.dwg").string() + ".",
                     "DWGNAME = \"Drawing1.dwg\"", Saved()}));
    EXPECT_EQ(Content(Bad()), before);
}

TEST_P(EachBadDrawing, OpenedLaterKeepsTheDrawingThatWasOpen) {
    const Output output =
        RunHost("SETVAR LUNITS 3\nOPEN " + Bad().string() + "\nSETVAR LUNITS\nDWGNAME\nSAVE\n",
                GetParam().bound);
    // LUNITS is still 3 after the failed OPEN: the drawing that was open was neither reset nor
    // given the 4 that some of the bad files hold.
    EXPECT_EQ(output.plain, (Lines{GetParam().message(Bad()), "LUNITS = 3",
                                   "DWGNAME = \"Drawing1.dwg\"", Saved()}));
    EXPECT_EQ(Content(Bad()), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, EachBadDrawing, ::testing::ValuesIn(kBadDrawings),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(FaultTest, ADrawingWithSomeBadEntriesOpensWithTheRest) {
    const fs::path plan = work.Write("plan.dwg", "ZORN DRAWING 1\n[Variables]\nLUNITS=4\n"
                                                 "LUPREC=many\nno equals sign\nAUNITS=2\n");
    const Output output = RunHost("OPEN plan.dwg\nLUNITS\nLUPREC\nAUNITS\n");
    EXPECT_EQ(
        output.plain,
        (Lines{plan.string() + ": 2 entries could not be read and were left out (first at "
                               "line 4).",
               "Drawing " + plan.string() + " opened.", "LUNITS = 4", "LUPREC = 4", "AUNITS = 2"}));
}

} // namespace
} // namespace faulttest
