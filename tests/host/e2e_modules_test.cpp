/*
 * Loads small test modules into the host from its command line and checks what is printed as they
 * are loaded, used and unloaded. The input drives the modules' commands together with the host's
 * MODULES and UNLOAD. Modules that started, and the one that fails to start, print a line of their
 * own when they are unloaded, which shows the order of unloading.
 */
#include "e2e_support.h"
#include "korvel_test/temp_folder.h"

namespace {

using korvel::test::TempFolder;
using korvel::test::ZornRun;

// The modules are loaded in the order of `kinds`: {"hello", "locked"} gives --load twice, hello
// first.
ZornRun Loading(const std::vector<std::string>& kinds, const std::string& input) {
    ZornRun run;
    for (const auto& kind : kinds) {
        run.args.push_back("--load");
        run.args.push_back(TestModule(kind));
    }
    run.input = input;
    return run;
}

TEST(Modules, CommandsRunUntilTheModuleIsUnloaded) {
    // An underscore finds HELLOMOD but not HALLO, though both give the same greeting without it.
    // HELLOTHROW ends only itself: the module stays loaded, as the _HELLOMOD after it shows.
    const auto lines =
        RunLines(Loading({"hello"}, "MODULES\nHELLOMOD\nhallo\n_hallo\n"
                                    "HELLOTHROW\n_HELLOMOD\n"
                                    "UNLOAD test_module_hello\nHELLOMOD\nMODULES\n"));
    const std::string hello = "hello: hello from the test module";
    EXPECT_EQ(lines, (Lines{"Loaded modules:", "  test_module_hello  " + TestModule("hello"), hello,
                            hello, Unknown("_hallo"), "Command HELLOTHROW failed and was ended.",
                            hello, "hello: unload", "Module test_module_hello unloaded.",
                            Unknown("HELLOMOD"), "No modules are loaded."}));
}

TEST(Modules, EveryModuleIsUnloadedAtTheEndLastFirst) {
    // QUIT and the plain end of the input must unload the modules alike.
    for (const char* input : {"QUIT\nHELLOMOD\n", ""}) {
        EXPECT_EQ(RunLines(Loading({"hello", "locked"}, input)),
                  (Lines{"locked: unload", "hello: unload"}))
            << "input: " << input;
    }
}

TEST(Modules, ALockedModuleStays) {
    // UNLOAD accepts the file name, in another case than the module's, and the refusal repeats it
    // as typed. The lock holds against UNLOAD only, since the module is still unloaded when the
    // host ends.
    const std::string file = korvel::test::LibraryFile("TEST_MODULE_LOCKED");
    const auto lines =
        RunLines(Loading({"locked"}, "UNLOAD " + file + "\nLOCKEDMOD\nMODULES\nQUIT\n"));
    EXPECT_EQ(lines, (Lines{"Module " + file + " is locked and cannot be unloaded.",
                            "locked: hello from the test module", "Loaded modules:",
                            "  test_module_locked  " + TestModule("locked") + "  (locked)",
                            "locked: unload"}));
}

TEST(Modules, AModuleThatFailsToStartIsUnloadedWithItsCommands) {
    // The module's own unload line comes before the host's report, so the module is already gone
    // when the failure is reported. FAILMOD must be unknown by then.
    const auto lines = RunLines(Loading({"failing"}, "FAILMOD\nMODULES\n"));
    EXPECT_EQ(lines,
              (Lines{"failing: unload",
                     "Module test_module_failing failed to start (result 3) and was unloaded.",
                     Unknown("FAILMOD"), "No modules are loaded."}));
}

TEST(Modules, RefusedModulesAreReportedAndTheHostGoesOn) {
    TempFolder temp;
    // This file and the folder below exist under a library's name, so the host must call them not
    // loadable, which differs from the "no such file" of the missing ones.
    const auto text = temp.Write("fake.so", "not a library\n").string();
    std::filesystem::create_directory(temp / "folder.so");
    const struct {
        std::string module;
        std::string message;
    } cases[] = {
        {TestModule("noentry"),
         "Cannot load module " + TestModule("noentry") + ": it has no entry point ixrxEntryPoint."},
        {TestModule("wrongmajor"), "Cannot load module " + TestModule("wrongmajor") +
                                       ": it was built for host interface 25.0, this host offers "
                                       "26.2."},
        {TestModule("badstate"),
         "Cannot load module " + TestModule("badstate") + ": it failed the version check."},
        {text, "Cannot load module " + text + ": it is not a loadable library."},
        {(temp / "folder.so").string(),
         "Cannot load module " + (temp / "folder.so").string() + ": it is not a loadable library."},
        {(temp / "missing.so").string(),
         "Cannot load module " + (temp / "missing.so").string() + ": no such file."},
        {"nosuchmodule", "Cannot load module nosuchmodule: no such file."},
    };
    // Each case has a host of its own, so a refusal cannot affect the next. The answer to MODULES
    // shows that the host went on.
    for (const auto& c : cases) {
        ZornRun run;
        run.args = {"--load", c.module};
        run.input = "MODULES\n";
        EXPECT_EQ(RunLines(run), (Lines{c.message, "No modules are loaded."})) << c.module;
    }
}

TEST(Modules, AModuleIsLoadedOnce) {
    TempFolder temp;
    ZornRun run = Loading({"hello"}, "MODULES\n");
    Lines expected;
#ifndef _WIN32
    // Under another name through a symbolic link (Wine makes none).
    std::filesystem::create_symlink(TestModule("hello"), temp / "alias.so");
    run.args.insert(run.args.end(), {"--load", (temp / "alias.so").string()});
    expected.push_back("Module alias is already loaded.");
#endif
    // Leaves the module's folder and enters it again, so the path differs as text but leads to the
    // same file. The host must compare the files and not the names given, and "hello: unload"
    // comes once however often the module was named.
    const std::filesystem::path roundabout =
        std::filesystem::path(TestModule("hello")).parent_path() / ".." / "modules" /
        korvel::test::LibraryFile("test_module_hello");
    run.args.insert(run.args.end(), {"--load", roundabout.string()});
    expected.insert(expected.end(),
                    {"Module test_module_hello is already loaded.", "Loaded modules:",
                     "  test_module_hello  " + TestModule("hello"), "hello: unload"});
    EXPECT_EQ(RunLines(run), expected);
}

} // namespace
