#pragma once

#include "Controller.h"
#include "SoundManager.h"

/// A level of the stage map. It tells the hub which stage was tapped.
class ListTestLevelRendererController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList stages MEMBER m_stages)

public:
    /// An `index` of -1 is a tap beside the cells, which stands for the stage selected last.
    Q_INVOKABLE void tap(int index);

private:
    QVariantList m_stages;
    QVariant m_selected;
    SoundManager m_sound{shareData()};
};
