#pragma once

#include "LoginRecord.h"

#include <optional>

class ShareData;

/// The learner to whom the open session belongs: table `user_data`.
class StoredLearner
{
public:
    struct Lookup
    {
        bool ok = false; ///< the table could be read
        std::optional<LoginRecord> record;
    };

    explicit StoredLearner(ShareData &shareData);

    /// Adds the table that older session files lack. It comes before any other statement.
    void completeSchema();

    Lookup find() const;

    /// Makes the record's learner, with the stored settings, the current one in ShareData.
    bool resume(const LoginRecord &record);

    /// Stores the record of a new sign-in in place of any other, and resumes it. If the session
    /// belonged to another learner it is emptied first. A failure leaves the tables as they were.
    bool signIn(const LoginRecord &record);

    /// Ends the learner's work in progress and leaves the session as a fresh one is.
    bool forget();

private:
    bool write(const LoginRecord &record);

    ShareData &m_shareData;
};
