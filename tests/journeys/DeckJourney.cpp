#include "Journey.h"

namespace {

class DeckJourney : public Journey
{
protected:
    DeckJourney() { signIn(); }
};

} // namespace

TEST_F(DeckJourney, LoadsADeck)
{
    app.screenshot("my-decks-empty");
    loadDeck("Everyday Words");
    loadDeck("Daily Conversation");
    EXPECT_TRUE(app.sees("Everyday Words"));
    app.screenshot("my-decks-list");
}
