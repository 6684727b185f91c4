#pragma once

#include "Controller.h"
#include "PackageExtraction.h"

/// Finishes the loading of the current deck: extracts its package, then restores its learn and
/// question lists. It ends with one complete() or failed().
class PopupLoaderController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    /// The package's file name.
    Q_PROPERTY(QString message MEMBER m_message)

signals:
    /// The deck's folder is whole and in place.
    void extracted();
    void complete();
    void failed();

protected:
    void componentComplete() override;

private:
    void restoreLater();

    QString m_message;
    std::unique_ptr<PackageExtraction> m_extraction;
};
