/*
 * Runs one table of JSON values through numberIn, number and isGiven, so that the three agree on
 * what is a number and what counts as given.
 */
#include "Json.h"
#include "Testing.h"

#include <QJsonDocument>

TEST(Json, ANumberMeansTheSameWhetherSentAsANumberOrAsText)
{
    const struct
    {
        QByteArray json;
        // Nothing here means that the value holds no number. Json::number then gives 0, so only
        // numberIn tells "Travel" from a real "0".
        std::optional<double> number;
        bool isGiven;
    } cases[] = {
        {"12", 12, true},
        {R"("12")", 12, true},
        {R"(" 12.5 ")", 12.5, true},
        {"0", 0, false},
        {R"("0")", 0, false},
        {R"("-0.0")", 0, false},
        {R"("")", std::nullopt, false},
        {"null", std::nullopt, false},
        {"false", std::nullopt, false},
        {"true", std::nullopt, true},
        {R"("Travel")", std::nullopt, true},
        {R"("12 apples")", std::nullopt, true},
        {R"("1e999")", std::nullopt, true},
        {"[0]", std::nullopt, true},
    };
    for (const auto &[json, number, isGiven] : cases) {
        SCOPED_TRACE(json.data());
        // QJsonDocument parses only an array or an object at its top level, so a bare 12 goes in
        // as [12].
        const QJsonValue value = QJsonDocument::fromJson('[' + json + ']').array().first();
        EXPECT_EQ(Json::numberIn(value), number);
        EXPECT_EQ(Json::number(value), number.value_or(0));
        EXPECT_EQ(Json::isGiven(value), isGiven);
    }
    EXPECT_FALSE(Json::numberIn(QJsonObject()["missing"])
                 || Json::isGiven(QJsonObject()["missing"]));
}
