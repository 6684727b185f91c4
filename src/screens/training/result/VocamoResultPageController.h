#pragma once

#include "StagePageController.h"

/// The end of a quiz. It stores the quiz's points and uploads the training rows that wait.
class VocamoResultPageController : public StagePageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString header READ header NOTIFY loaded)
    Q_PROPERTY(int value READ value NOTIFY loaded)
    Q_PROPERTY(QUrl picture READ picture NOTIFY loaded)
    Q_PROPERTY(int score READ score CONSTANT)
    Q_PROPERTY(int rightAnswers READ rightAnswers CONSTANT)
    Q_PROPERTY(int questions READ questions CONSTANT)
    /// Whether the stage offers a further round or quiz.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY loaded)
    /// False while the upload runs, so that the next result does not send the same rows.
    Q_PROPERTY(bool ready MEMBER m_isReady NOTIFY readyChanged)

public:
    QString header() const;
    int value() const;
    QUrl picture() const { return m_item.image(); }
    static int score() { return shareData().CurrentScore; }
    static int rightAnswers() { return shareData().CorrectScore; }
    static int questions() { return shareData().NumofQuestion; }
    bool hasNext() const;

    Q_INVOKABLE void next();

signals:
    void loaded();
    void readyChanged();

protected:
    void componentComplete() override;

private:
    int wordsLeft() const;
    void upload();
    void endUpload(bool accepted);

    bool m_isReady = false;
};
