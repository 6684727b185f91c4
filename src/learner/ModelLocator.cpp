/*
 * Publishes the one instance through a file-level pointer, so instance() may be called only
 * between its construction and destruction.
 */
#include "ModelLocator.h"

namespace {

ModelLocator *theLocator = nullptr;

} // namespace

ModelLocator::ModelLocator(const Platform &platform)
    : shareData(platform)
{
    Q_ASSERT(!theLocator);
    theLocator = this;
}

ModelLocator::~ModelLocator()
{
    theLocator = nullptr;
}

ModelLocator &ModelLocator::instance()
{
    Q_ASSERT(theLocator);
    return *theLocator;
}
