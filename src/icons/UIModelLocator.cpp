/*
 * Gives C++ and QML the same single object.
 */
#include "UIModelLocator.h"

#include <QJSEngine>

UIModelLocator &UIModelLocator::instance()
{
    static UIModelLocator locator;
    return locator;
}

UIModelLocator *UIModelLocator::create(QQmlEngine *, QJSEngine *)
{
    // Otherwise the engine would take ownership and delete a static object.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}
