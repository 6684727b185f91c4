/*
 * Gives a controller its way to the navigator around it and to the shared data.
 */
#include "Controller.h"

#include "ModelLocator.h"

void Controller::back()
{
    navigator().popView();
}

ShareData &Controller::shareData()
{
    return ModelLocator::instance().shareData;
}

Navigator &Controller::navigator() const
{
    Navigator *navigator = Navigator::around(this);
    Q_ASSERT(navigator);
    return *navigator;
}
