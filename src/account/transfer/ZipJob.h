#pragma once

#include <QString>

#include <memory>

struct zip;

/// Work on an archive, cut into short steps so that its caller decides when each one runs.
class ZipJob
{
public:
    /// What a step has to report.
    struct Step
    {
        enum Outcome { Working, FileDone, Complete, Failed };

        Outcome outcome = Working;
        int count = 0;
        int total = 0;
        QString error;
    };

    virtual ~ZipJob() = default;

    /// Must not be called again after Complete or Failed.
    virtual Step step() = 0;

protected:
    struct Discard
    {
        void operator()(zip *archive) const;
    };
    using Archive = std::unique_ptr<zip, Discard>;

    /// Null on failure. `flags` are those of zip_open().
    static Archive open(const QString &path, int flags);
    static Step failure(const QString &error) { return {.outcome = Step::Failed, .error = error}; }
};
