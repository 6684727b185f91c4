#pragma once

#include "Controller.h"
#include "DeckPosition.h"

#include <QMap>

/// Switches between the four tabs, and carries out the sign-out that the settings tab asks for.
class TrelkVocamoHomeViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *settingView MEMBER m_settingView REQUIRED)
    /// The one tab that has a view, or none in the moment between two tabs.
    Q_PROPERTY(int shownTab MEMBER m_shownTab NOTIFY shownTabChanged)

public:
    Q_INVOKABLE void showTab(int tab);

signals:
    void shownTabChanged();

protected:
    void componentComplete() override;

private:
    static constexpr int noTab = -1;

    void enterTab(int tab);
    void closeApp();
    void deletedDataApp();

    Navigator *m_settingView = nullptr;
    int m_shownTab = 0;
    int m_positionOwner = 0; ///< the tab whose deck and position ShareData holds
    QMap<int, DeckPosition> m_positions;
};
