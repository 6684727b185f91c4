#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Screens open one another by these ids, and so never need to know each other.
namespace ScreenId {
Q_NAMESPACE
QML_ELEMENT

enum Id {
    TrelkVocamoSplashView,
    LoginView,
    VocamoFirstSyncView,
    TrelkVocamoHomeView,

    VocamoDeckView,
    VocamoDeckFavoriteView,
    VocamoDownloadListView,
    VocamoLoadDeckView,

    PageHome,
    TrelkVocamoStageView,
    SentenceGroupPage,
    SociGroupPage,
    TrelkVocamoStageView_soci,

    TrelkVocamoListing,
    TrelkVocamoListing_sen,
    TrelkVocamoListing_soci,

    VocamoModePage,
    VocamoRootTestPage,
    VocamoLearnPage,
    VocamoTestPage,
    VocamoResultPage,

    PageFavorite,
    PageFavorite_sen,
    PageFavorite_soci,

    PageHistory,

    PageSetting,
    Helplist,
    AboutUS,
    HelpIcon,
    HelpLevelUp,
    HelpHowto,
    HelpSynonym,
};
Q_ENUM_NS(Id)

} // namespace ScreenId
