/*
 * Builds the JSON object from the current values of the observable fields, so later changes do not
 * reach it.
 */
#include "App.h"

QJsonObject App::toJson() const
{
    return {
        {"name", *name},
        {"android_scheme", *android_scheme},
        {"ios_scheme", *ios_scheme},
        {"ios_bundle_id", *ios_bundle_id},
        {"android_bundle_id", *android_bundle_id},
        {"googleplay_url", *googleplay_url},
        {"itunestore_url", *itunestore_url},
        {"can_open", *can_open},
    };
}
