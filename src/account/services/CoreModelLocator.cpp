/*
 * Hands out the single shared locator, created on the first call.
 */
#include "CoreModelLocator.h"

CoreModelLocator &CoreModelLocator::instance()
{
    static CoreModelLocator locator;
    return locator;
}
