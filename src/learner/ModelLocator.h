#pragma once

#include "ShareData.h"

/// How controllers reach the global state. Everything below them is handed what it needs instead.
/// The application makes the one instance before any screen.
class ModelLocator
{
public:
    explicit ModelLocator(const Platform &platform);
    ~ModelLocator();
    Q_DISABLE_COPY_MOVE(ModelLocator)

    static ModelLocator &instance();

    ShareData shareData;
};
