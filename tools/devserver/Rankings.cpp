/*
 * Builds the rankings of one deck from stored session points and a fixed set of rivals. For each
 * period, standingsIn() joins the scaled rivals with the accounts that have points, and rankOf()
 * places each score among them. The rows of the periods go into one list, told apart by their
 * duration, while the user's own points and ranks are sent under separate members.
 */
#include "Rankings.h"

#include "Accounts.h"
#include "Progress.h"

#include <QJsonArray>

namespace {

struct Standing
{
    QString name;
    int points = 0;
};

struct Period
{
    QString duration;
    QString pointsMember;
    QString rankMember;
    QDate since;
    int rivalWeeks = 1; ///< how many weeks' points the rivals have in it
};

const QList<Standing> weeklyRivals{
    {"Ploy Wongsawat", 1200}, {"Niran Thongdee", 850}, {"กานดา ศรีสุข", 600},
    {"Arthit Boonmee", 380},  {"Fah Rattana", 200},    {"ธนา มีชัย", 80},
};

/// Equal points share a rank.
QString rankOf(int points, const QList<Standing> &standings)
{
    // Only strictly higher scores count, so 1200, 850, 850 and 600 rank 1, 2, 2 and 4.
    const auto isAhead = [points](const Standing &other) { return other.points > points; };
    return QString::number(1 + std::ranges::count_if(standings, isAhead));
}

QList<Standing> standingsIn(const Period &period, const Accounts &accounts,
                            const Progress &progress, const QString &deckId)
{
    QList<Standing> standings;
    for (const Standing &rival : weeklyRivals)
        standings << Standing{rival.name, rival.points * period.rivalWeeks};

    const QMap<QString, QString> names = accounts.displayNames();
    for (const auto &[id, name] : names.asKeyValueRange()) {
        if (const int points = progress.points(id, deckId, period.since); points > 0)
            standings << Standing{name, points};
    }
    // Being stable, the sort leaves equal scores in the order they were added: rivals before
    // accounts.
    std::ranges::stable_sort(standings, std::greater(), &Standing::points);
    return standings;
}

} // namespace

QJsonObject rankings(const Accounts &accounts, const Progress &progress, const QString &userId,
                     const QString &deckId, QDate today)
{
    // On a Thursday, day 4, the week starts 3 days back; on the 17th, the month starts 16 days
    // back. A rival with 1200 weekly points has 3600 for the month and 12000 for all time.
    const QList<Period> periods{
        {"week", "weeks", "userRankWeek", today.addDays(1 - today.dayOfWeek()), 1},
        {"month", "months", "userRankMonth", today.addDays(1 - today.day()), 3},
        {"alltime", "allscore", "userRankAlltime", QDate(1970, 1, 1), 10},
    };

    QJsonObject reply{{"displayname", accounts.displayNames().value(userId)}};
    QJsonArray rows;
    QJsonObject ownPoints;
    for (const Period &period : periods) {
        const QList<Standing> standings = standingsIn(period, accounts, progress, deckId);
        for (const Standing &standing : standings) {
            rows << QJsonObject{{"duration", period.duration},
                                {"rank", rankOf(standing.points, standings)},
                                {"user_display_name", standing.name},
                                {"score", QString::number(standing.points)}};
        }
        // A user without points has no row but still gets a rank, behind everyone listed.
        const int points = progress.points(userId, deckId, period.since);
        ownPoints[period.pointsMember] = QString::number(points);
        reply[period.rankMember] = rankOf(points, standings);
    }
    reply["Rankdata"] = rows;
    reply["scoredata"] = ownPoints;
    return reply;
}
