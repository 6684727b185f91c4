#pragma once

#include <sys/types.h>

/// An X server for this process and its children, so that tests which run side by side never take
/// each other's keyboard focus. It sets DISPLAY, so it is made before the QGuiApplication.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

private:
    pid_t m_server = 0;
};
