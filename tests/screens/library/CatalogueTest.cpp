/*
 * Checks the catalogue of decks that btnAdd opens from the deck list. The screen posts the
 * learner's name, id and groups as "deck_list", shows busyIndicator until the reply arrives, and
 * turns the reply's "decklist" into items. Choosing one hands its name and id on to the load
 * screen, which asks for "deck_detail".
 */
#include "LibraryTest.h"

using testing::IsEmpty;

using CatalogueTest = LibraryTest;

TEST_F(CatalogueTest, OnlyADeckThatIsNotLoadedCanBeChosen)
{
    listDeck({.id = "1", .name = "Its old name"});
    listDeck({.id = "2", .name = "Paused"});
    rows("UPDATE user_deck SET deck_load_flag = 'N' WHERE deck_id = '2'");
    app.shareData().userGroup = "3,4";

    app.tap("btnAdd");
    EXPECT_TRUE(app.sees("busyIndicator"));
    const FakeHttp::Call call = world.http.take("deck_list");
    EXPECT_EQ(call.fields["username"], "somchai");
    EXPECT_EQ(call.fields["user_id"], "42");
    EXPECT_EQ(call.fields["userGroup"], "3,4");
    // Ids arrive as numbers or strings. Id 1 matches a loaded row and is disabled, while id 2
    // matches a row flagged 'N' and stays enabled. The padded "2 " is asked for as "2" further
    // down.
    call.answer(R"({"decklist": [{"fcd_id": 1, "fcd_title": "Loaded"},
                                 {"fcd_id": "2 ", "fcd_title": "Padded"},
                                 {"fcd_id": "2", "fcd_title": "Paused"}]})");
    EXPECT_TRUE(app.seesNo("busyIndicator"));

    const QList<bool> enabled{app.item("Loaded")->isEnabled(), app.item("Paused")->isEnabled()};
    EXPECT_EQ(enabled, QList({false, true}));

    app.tap("Padded");
    app.item("VocamoLoadDeckView");
    EXPECT_EQ(app.shareData().CurrentDeckName.value(), "Padded");
    EXPECT_EQ(world.http.take("deck_detail").fields["deck_id"], "2");
}

TEST_F(CatalogueTest, AnAnswerWithoutDecksListsNothingAndAFaultLeadsBack)
{
    for (const char *body : {R"({"decklist": 0})", R"({"decklist": [1, null]})", "<html>", ""}) {
        app.tap("btnAdd");
        world.http.take("deck_list").answer(body);
        EXPECT_TRUE(app.seesNo("busyIndicator")) << body;
        EXPECT_THAT(app.texts(app.item("VocamoDownloadListView")), IsEmpty()) << body;
        app.tap("btnBack");
    }

    app.tap("btnAdd");
    // The same body passed as an empty list above, so it is the status 500 that raises the dialog
    // here.
    world.http.take("deck_list").answer(R"({"decklist": 0})", 500);
    app.tap("OK", app.item("errorDialog"));
    EXPECT_TRUE(app.sees("VocamoDeckView"));
}
