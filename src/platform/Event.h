#pragma once

#include <QString>

/// The base of the small values that tell what happened. They travel on Qt signals.
struct Event
{
    explicit Event(QString type = {}, bool bubbles = false, bool cancelable = false)
        : type(std::move(type))
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }

    QString type;
    bool bubbles; ///< dispatched by a view, it also reaches the views around it
    bool cancelable;
};
