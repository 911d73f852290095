/*
 * Runs MenuItemRule over a table of commands and contexts and compares the enabled state and the
 * check mark it returns. The contexts are built first, many as a copy of another with a field or
 * two changed, so a row shows the effect of that field. Changing an early context therefore also
 * changes the ones copied from it.
 */
#include "shell/rules/MenuRules.h"
#include "shell/rules/ShellIds.h"

#include <gtest/gtest.h>

TEST(MenuRulesTest, EnablingRules)
{
    struct Case {
        const char* what;
        UINT command;
        MenuContext context;
        bool enabled;
        // Empty means that the rule sets no check mark at all, which is not the same as false: an
        // empty optional never equals one that holds false.
        std::optional<bool> checked;
    };
    MenuContext article;
    article.currentWindow = IDW_ARTICLE;
    MenuContext articleWithSelection = article;
    articleWithSelection.articleCopy = 1;
    MenuContext atlasCopies;
    atlasCopies.currentWindow = IDW_ATLAS;
    atlasCopies.windowAllowsCopy = true;
    // The article's flag is off here, and copying must still be allowed, because for the atlas the
    // window's own answer decides.
    atlasCopies.articleCopy = 0;
    MenuContext atlasNoCopy = atlasCopies;
    atlasNoCopy.windowAllowsCopy = false;
    atlasNoCopy.articleCopy = 1; // the article's flag does not count for other windows
    MenuContext printable = article;
    printable.canPrint = true;
    // Only the single letter y, in either case, locks the preferences; "yes" does not.
    const auto locked = [](const char* value) {
        MenuContext c;
        c.locked = value;
        return c;
    };
    MenuContext highlights = article;
    highlights.articleHighlights = true;
    MenuContext offline;
    offline.onlineActive = true;
    MenuContext online = offline;
    online.onlineConnected = true;
    MenuContext inactive = online;
    // onlineConnected stays true from the copied context, so the inactive rows prove that
    // onlineActive is looked at first: both commands are disabled and unchecked.
    inactive.onlineActive = false;
    // Also still connected, yet neither command may be enabled or checked once both cannot flags
    // are set.
    MenuContext external = online;
    external.cannotConnect = true;
    external.cannotDisconnect = true;

    const Case cases[] = {
        {"print: window cannot", ID_FILE_PRINT, article, false, {}},
        {"print: window can", ID_FILE_PRINT, printable, true, {}},
        {"print setup", ID_FILE_PRINT_SETUP, MenuContext{}, true, {}},
        {"copy: article without selection", ID_EDIT_COPY, article, false, {}},
        {"copy: article with selection", ID_EDIT_COPY, articleWithSelection, true, {}},
        {"copy: other window allows", ID_EDIT_COPY, atlasCopies, true, {}},
        {"copy: other window refuses", ID_EDIT_COPY, atlasNoCopy, false, {}},
        {"preferences: not locked", ID_EDIT_PREFERENCES, locked(""), true, {}},
        {"preferences: LOCKED y", ID_EDIT_PREFERENCES, locked("y"), false, {}},
        {"preferences: LOCKED Y", ID_EDIT_PREFERENCES, locked("Y"), false, {}},
        {"preferences: LOCKED yes", ID_EDIT_PREFERENCES, locked("yes"), true, {}},
        {"preferences: LOCKED n", ID_EDIT_PREFERENCES, locked("n"), true, {}},
        {"clear article marks: none", ID_TOOLS_CLEAR_ARTICLE_MARKS, article, false, {}},
        {"clear article marks: some", ID_TOOLS_CLEAR_ARTICLE_MARKS, highlights, true, {}},
        {"clear all marks", ID_TOOLS_CLEAR_ALL_MARKS, article, true, {}},
        {"connect: inactive", ID_ONLINE_CONNECT, inactive, false, false},
        {"connect: offline", ID_ONLINE_CONNECT, offline, true, false},
        {"connect: online", ID_ONLINE_CONNECT, online, true, true},
        {"connect: made outside", ID_ONLINE_CONNECT, external, false, false},
        {"disconnect: inactive", ID_ONLINE_DISCONNECT, inactive, false, false},
        {"disconnect: offline", ID_ONLINE_DISCONNECT, offline, true, true},
        {"disconnect: online", ID_ONLINE_DISCONNECT, online, true, false},
        {"disconnect: cannot", ID_ONLINE_DISCONNECT, external, false, false},
        {"configure", ID_ONLINE_CONFIGURE, inactive, true, {}},
        {"find next", ID_EDIT_FIND_NEXT, MenuContext{}, true, {}},
    };
    for (const Case& c : cases) {
        const MenuItemState state = MenuItemRule(c.command, c.context);
        EXPECT_EQ(state.enabled, c.enabled) << c.what;
        // While active and not blocked, connect and disconnect are both enabled and the mark sits
        // on the one matching the present state: offline marks disconnect, online marks connect.
        EXPECT_EQ(state.checked, c.checked) << c.what;
    }
}
