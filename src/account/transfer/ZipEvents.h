#pragma once

#include "Event.h"

struct ZipEvent : Event
{
    static inline const QString EXTRACT_COMPLETE = QStringLiteral("extractComplete");
    static inline const QString ADD_COMPLETE = QStringLiteral("addComplete");

    using Event::Event;
};

struct ZipErrorEvent : Event
{
    static inline const QString EXTRACT_ERROR = QStringLiteral("extractError");
    static inline const QString ADD_ERROR = QStringLiteral("addError");

    ZipErrorEvent(QString type, QString errorMessage, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , errorMessage(std::move(errorMessage))
    {
    }

    QString errorMessage;
};

struct ZipExtractProgressEvent : Event
{
    static inline const QString EXTRACT_PROGRESS = QStringLiteral("extractProgress");

    explicit ZipExtractProgressEvent(QString type, int fileExtracted = 0, int fileTotal = 0,
                                     bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , fileExtracted(fileExtracted)
        , fileTotal(fileTotal)
    {
    }

    int fileExtracted; ///< also counts the entries that were passed over
    int fileTotal;
};

struct ZipAddProgressEvent : Event
{
    static inline const QString ADD_PROGRESS = QStringLiteral("addProgress");

    explicit ZipAddProgressEvent(QString type, int fileAdded = 0, int fileTotal = 0,
                                 bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , fileAdded(fileAdded)
        , fileTotal(fileTotal)
    {
    }

    int fileAdded; ///< the position of the file among the inputs, from 0
    int fileTotal; ///< one more than there are inputs; writing the archive is the last step
};
