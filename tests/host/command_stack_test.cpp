/*
 * Checks the registration, lookup and removal of commands in the shared command stack. A command
 * belongs to a group and to the module that was running when it was registered, and can be removed
 * by either. The tests register through the interface modules use and look the result up on the
 * stack itself.
 */
#include "command_stack.h"
#include "module_context.h"

#include <gtest/gtest.h>

namespace {

using zorn::CommandStack;

// The handlers are never run here; their addresses tell which registration a lookup found.
void HandlerA() {}
void HandlerB() {}

// Every test registers in groups of its own and removes them at the end.
class CommandStackTest : public testing::Test {
protected:
    // The stack outlives the test, so a name left behind would make a later registration a
    // duplicate. The result is ignored, since a test may have used only one group or removed it
    // already.
    void TearDown() override {
        for (const wchar_t* group : {L"Test:A", L"Test:B"}) {
            stack.removeCommandGroup(group);
        }
    }
    int Register(const wchar_t* group, const wchar_t* global, const wchar_t* local,
                 IxRxFunctionPtr handler = HandlerA) {
        return api.registerCommand(group, global, local, 0, handler);
    }
    // Declared before `api`, which is bound to it: members are initialized in the order of their
    // declaration.
    CommandStack& stack = CommandStack::Instance();
    // The interface that modules call, with its default arguments.
    IxEdCommandStack& api = stack;
};

// A command found by its local name still reports its global one, and part of a name finds
// nothing.
TEST_F(CommandStackTest, FindsByGlobalOrLocalNameInAnyCase) {
    ASSERT_EQ(Register(L"Test:A", L"GREET", L"HALLO"), zorn::kCommandOk);
    for (const wchar_t* name : {L"GREET", L"greet", L"GrEeT", L"HALLO", L"hallo"}) {
        const auto found = stack.Find(name, false);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->globalName, L"GREET");
        EXPECT_EQ(found->handler, &HandlerA);
    }
    EXPECT_TRUE(stack.Find(L"greet", true));
    EXPECT_FALSE(stack.Find(L"hallo", true)) << "a global-only lookup ignores local names";
    EXPECT_FALSE(stack.Find(L"GREE", false));
}

// Null and an empty string both mean that there is no separate local name.
TEST_F(CommandStackTest, LocalNameDefaultsToGlobal) {
    ASSERT_EQ(Register(L"Test:A", L"PLAIN", nullptr), zorn::kCommandOk);
    ASSERT_EQ(Register(L"Test:A", L"EMPTYLOCAL", L""), zorn::kCommandOk);
    EXPECT_EQ(stack.Find(L"plain", false)->localName, L"PLAIN");
    EXPECT_EQ(stack.Find(L"emptylocal", false)->localName, L"EMPTYLOCAL");
}

// Case is ignored when looking for duplicates, so `taken` clashes with `TAKEN` in the same group
// even with another handler. A reserved word is refused as a global name and as a local one.
TEST_F(CommandStackTest, RefusesBadRegistrations) {
    ASSERT_EQ(Register(L"Test:A", L"TAKEN", nullptr), zorn::kCommandOk);
    const struct {
        const wchar_t* group;
        const wchar_t* global;
        const wchar_t* local;
        IxRxFunctionPtr handler;
        int expected;
    } cases[] = {
        {L"Test:A", L"taken", nullptr, HandlerB, zorn::kCommandDuplicate},
        {L"Test:A", nullptr, nullptr, HandlerA, zorn::kCommandInvalidInput},
        {L"Test:A", L"", nullptr, HandlerA, zorn::kCommandInvalidInput},
        {L"Test:A", L"TWO WORDS", nullptr, HandlerA, zorn::kCommandInvalidInput},
        {L"Test:A", L"OK", L"BAD LOCAL", HandlerA, zorn::kCommandInvalidInput},
        {L"Test:A", L"NOHANDLER", nullptr, nullptr, zorn::kCommandInvalidInput},
        {nullptr, L"NOGROUP", nullptr, HandlerA, zorn::kCommandInvalidInput},
        {L"Test:A", L"setvar", nullptr, HandlerA, zorn::kCommandReserved},
        {L"Test:A", L"MINE", L"Quit", HandlerA, zorn::kCommandReserved},
    };
    // Taken after the one valid registration, to show that a refused one adds nothing.
    const std::size_t before = stack.Count();
    for (const auto& c : cases) {
        EXPECT_EQ(Register(c.group, c.global, c.local, c.handler), c.expected)
            << (c.global ? c.global : L"(null)");
    }
    EXPECT_EQ(stack.Count(), before);
}

// The same name in another group is no duplicate. The later one hides the earlier without
// replacing it, so removing group B brings HandlerA back.
TEST_F(CommandStackTest, LaterGroupWinsForTheSameName) {
    ASSERT_EQ(Register(L"Test:A", L"SHARED", nullptr, HandlerA), zorn::kCommandOk);
    ASSERT_EQ(Register(L"Test:B", L"SHARED", nullptr, HandlerB), zorn::kCommandOk);
    EXPECT_EQ(stack.Find(L"shared", false)->handler, &HandlerB);
    EXPECT_EQ(stack.removeCommandGroup(L"Test:B"), zorn::kCommandOk);
    EXPECT_EQ(stack.Find(L"shared", false)->handler, &HandlerA);
}

TEST_F(CommandStackTest, RemoveGroupRemovesOnlyThatGroup) {
    ASSERT_EQ(Register(L"Test:A", L"ONE", nullptr), zorn::kCommandOk);
    ASSERT_EQ(Register(L"Test:A", L"TWO", nullptr), zorn::kCommandOk);
    ASSERT_EQ(Register(L"Test:B", L"THREE", nullptr), zorn::kCommandOk);
    EXPECT_EQ(stack.removeCommandGroup(L"Test:A"), zorn::kCommandOk);
    EXPECT_FALSE(stack.Find(L"ONE", false));
    EXPECT_FALSE(stack.Find(L"TWO", false));
    EXPECT_TRUE(stack.Find(L"THREE", false));
    // Removing the last command of a group removes the group, so a second attempt finds none.
    EXPECT_EQ(stack.removeCommandGroup(L"Test:A"), zorn::kCommandGroupNotFound);
    EXPECT_EQ(stack.removeCommandGroup(nullptr), zorn::kCommandInvalidInput);
}

// A module is known here only by an address, so two local variables can stand for two modules.
// Registration takes no owner as an argument; it uses the innermost ModuleContext at that moment.
TEST_F(CommandStackTest, CommandsBelongToTheModuleThatRuns) {
    int moduleA = 0;
    int moduleB = 0;
    {
        zorn::ModuleContext context(&moduleA);
        ASSERT_EQ(Register(L"Test:A", L"OWNEDA", nullptr), zorn::kCommandOk);
        zorn::ModuleContext nested(&moduleB);
        ASSERT_EQ(Register(L"Test:B", L"OWNEDB", nullptr), zorn::kCommandOk);
        // A module counts as running while its context exists, even with another module's context
        // nested inside it.
        EXPECT_TRUE(zorn::IsModuleRunning(&moduleA));
    }
    EXPECT_FALSE(zorn::IsModuleRunning(&moduleA));
    // The owner was recorded on registering and stays after the context has ended.
    EXPECT_EQ(stack.Find(L"OWNEDA", false)->owner, &moduleA);
    // Goes by owner and not by group; the other module's command must stay.
    stack.RemoveOwnedBy(&moduleA);
    EXPECT_FALSE(stack.Find(L"OWNEDA", false));
    EXPECT_TRUE(stack.Find(L"OWNEDB", false));
}

} // namespace
