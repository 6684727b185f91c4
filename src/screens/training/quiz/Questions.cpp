/*
 * Builds the parts of a quiz question: the kinds in which a word can be asked, the choices to pick
 * from and the tiles to spell with. Chance enters only through the `Random` that the caller passes
 * in; the results are then sorted, so the order of drawing does not show.
 */
#include "Questions.h"

#include "Random.h"

#include <algorithm>

namespace {

constexpr int distractorCount = 3;
constexpr int fewTiles = 8;
constexpr int manyTiles = 12;

bool precedes(const QString &left, const QString &right)
{
    return left.compare(right, Qt::CaseInsensitive) < 0;
}

QStringList characters(const QString &text)
{
    // Splitting at an empty separator gives single characters, with empty parts at both ends that
    // are skipped.
    return text.split(QString(), Qt::SkipEmptyParts);
}

} // namespace

QList<QuestionKind> questionKinds(bool allowsSpelling, bool hasSound, bool hasPicture)
{
    QList<QuestionKind::Prompt> prompts{QuestionKind::Definition, QuestionKind::Word};
    if (hasSound)
        prompts << QuestionKind::Voice;
    if (hasPicture)
        prompts << QuestionKind::Image;

    QList<QuestionKind> kinds;
    for (const QuestionKind::Prompt prompt : std::as_const(prompts))
        kinds.append({prompt, false});
    // Spelling leaves out the prompt that shows the word, as it would give the answer away. With
    // sound, picture and spelling allowed there are 4 choice kinds and 3 spelled ones.
    for (const QuestionKind::Prompt prompt : std::as_const(prompts)) {
        if (allowsSpelling && prompt != QuestionKind::Word)
            kinds.append({prompt, true});
    }
    return kinds;
}

QList<Choice> choicesFor(const StageWord &word, QuestionKind::Prompt prompt,
                         const QList<StageWord> &stage, Random &random)
{
    const bool offersDefinitions = prompt == QuestionKind::Word || prompt == QuestionKind::Voice;
    // A pointer to the member that is offered, so the right answer and the others come from the
    // same field.
    const auto text = offersDefinitions ? &StageWord::def : &StageWord::word;

    QStringList others;
    for (const StageWord &other : stage) {
        if (other.word != word.word && other.def != word.def)
            others << other.*text;
    }

    QList<Choice> choices{{word.*text, true}};
    // The right answer is already in the list, so this stops at 4 choices, or sooner in a small
    // stage. `takeAt` removes what it draws, so no entry is used twice.
    while (choices.size() <= distractorCount && !others.isEmpty())
        choices.append({others.takeAt(random.below(int(others.size()))), false});
    std::ranges::stable_sort(choices, precedes, &Choice::text);
    return choices;
}

QStringList letterTiles(const QString &word, Random &random)
{
    QStringList tiles = characters(word);
    // Repeated letters share one tile: "letter" gives l, e, t and r.
    tiles.removeDuplicates();

    QStringList pool = characters("abcdefghijklmnopqrstuvwxyz");
    pool.removeIf([&tiles](const QString &letter) { return tiles.contains(letter); });

    // A letter may be drawn twice, which leaves fewer tiles than the target.
    const int target = tiles.size() <= fewTiles ? fewTiles : manyTiles;
    // Four different letters lead to 4 draws and at most 8 tiles, nine lead to 3 draws and at most
    // 12. A word with 12 or more gets no extra letters.
    while (tiles.size() < target)
        tiles << random.pick(pool);
    tiles.removeDuplicates();

    std::ranges::stable_sort(tiles, precedes);
    return tiles;
}
