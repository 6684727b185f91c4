/*
 * Builds the table from screen ids to the addresses of their QML files. The ids are grouped by
 * module, and the rest of each address comes from the enumerator's own name, so LoginView under
 * Signin becomes qrc:/qt/qml/Vocamo/Signin/LoginView.qml.
 */
#include "Screens.h"

#include <QMetaEnum>

QHash<ScreenId::Id, QUrl> screenFiles()
{
    using namespace ScreenId;

    // A screen's file is named after its id, and lies in the module of its feature.
    const std::pair<QString, QList<Id>> modules[] = {
        {"Signin", {TrelkVocamoSplashView, LoginView, VocamoFirstSyncView}},
        {"Home", {TrelkVocamoHomeView}},
        {"Library",
         {VocamoDeckView, VocamoDeckFavoriteView, VocamoDownloadListView, VocamoLoadDeckView}},
        {"Progress",
         {PageHome, TrelkVocamoStageView, SentenceGroupPage, SociGroupPage,
          TrelkVocamoStageView_soci}},
        {"Study", {TrelkVocamoListing, TrelkVocamoListing_sen, TrelkVocamoListing_soci}},
        {"Training",
         {VocamoModePage, VocamoRootTestPage, VocamoLearnPage, VocamoTestPage, VocamoResultPage}},
        {"Favorites", {PageFavorite, PageFavorite_sen, PageFavorite_soci}},
        {"History", {PageHistory}},
        {"Settings",
         {PageSetting, Helplist, AboutUS, HelpIcon, HelpLevelUp, HelpHowto, HelpSynonym}},
    };

    QHash<Id, QUrl> files;
    for (const auto &[module, screens] : modules) {
        for (const Id screen : screens) {
            // The name is read from the enum's meta-object, so renaming an enumerator also needs
            // its QML file renamed.
            const QString name = QMetaEnum::fromType<Id>().valueToKey(screen);
            // An id listed under two modules would keep the later address, and one listed nowhere
            // gets no entry.
            files[screen] = QUrl(QString("qrc:/qt/qml/Vocamo/%1/%2.qml").arg(module, name));
        }
    }
    return files;
}
