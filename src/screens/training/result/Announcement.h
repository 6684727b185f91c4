#pragma once

#include <QString>

/// The name of the announcement for a share of right answers. Empty if it is no share.
QString announcementFor(int rightAnswers, int questions);
