#pragma once

#include <QQuickItem>

/// What a MenuBar does. Its owner sets the state "FavEditor" or "HistoryEditor"; the bar itself
/// only returns to "Normal".
class MenuBarControl : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The section whose button is disabled.
    Q_PROPERTY(Section section MEMBER m_section NOTIFY sectionChanged)
    /// The question that waits for its answer, or empty.
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)

public:
    enum Section { NoSection, Home, Favorite, History, Setting, More };
    Q_ENUM(Section)

    using QQuickItem::QQuickItem;

    /// These mark a section, or with quorvel() none, and leave an editor. They announce nothing.
    Q_INVOKABLE void setToHome() { showSection(Home); }
    Q_INVOKABLE void setToFavorite() { showSection(Favorite); }
    Q_INVOKABLE void setToHistory() { showSection(History); }
    Q_INVOKABLE void setToSetting() { showSection(Setting); }
    Q_INVOKABLE void quorvel() { showSection(NoSection); }

    Q_INVOKABLE void choose(MenuBarControl::Section section);

    QString question() const;
    Q_INVOKABLE void askToDeleteFavorites() { setAction(Action::DeleteFavorites); }
    Q_INVOKABLE void askToClearHistory() { setAction(Action::ClearHistory); }
    Q_INVOKABLE void cancel() { setAction(Action::None); }
    Q_INVOKABLE void confirm();

signals:
    /// `type` is one of the menu types of VocamoEvents.
    void menuChosen(const QString &type);
    void selectAll();
    /// The editor's action was confirmed.
    void complete();

    void sectionChanged();
    void questionChanged();

private:
    enum class Action { None, DeleteFavorites, ClearHistory };

    void showSection(Section section);
    void setAction(Action action);

    Section m_section = Home;
    Action m_action = Action::None;
};
