#pragma once

#include "Files.h"
#include "ModelLocator.h"
#include "NativeExtension.h"

#include <QQmlApplicationEngine>
#include <QtQml/qqmlregistration.h>

class Navigator;
class QQuickWindow;

/// The application: its global state and its window, which shows the launch image and then the
/// main navigator.
class Vocamo_ios2 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("main() makes the application")
    /// The launch image has had its time.
    Q_PROPERTY(bool created READ isCreated NOTIFY createdChanged)

public:
    explicit Vocamo_ios2(const Platform &platform);

    /// Takes the arguments of a start of the app. A hand-off URL among them leads to a new splash.
    void invoke(const QStringList &arguments);

    bool isCreated() const { return m_isCreated; }
    QQuickWindow *window() const;
    /// The main navigator; null until the application is created.
    Navigator *navigator() const;

signals:
    void createdChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFrameShown();

    /// Keeps application storage to the learner alone. First, so that it outlasts all that writes.
    Files::PrivateFolder m_storage;
    ModelLocator m_model;
    MobileCoreExtension m_extension;
    bool m_isCreated = false;
    QQmlApplicationEngine m_engine;
};
