/*
 * Finds the highest step that the share reaches, without dividing: 7 of 8 gives 700, below 720 but
 * above 640, so "80".
 */
#include "Announcement.h"

QString announcementFor(int rightAnswers, int questions)
{
    if (questions <= 0 || rightAnswers > questions)
        return {};

    for (const int percent : {100, 90, 80, 60, 50}) {
        if (rightAnswers * 100 >= percent * questions)
            return QString::number(percent);
    }
    return "l50";
}
