#pragma once

#include "Device.h"
#include "Folders.h"
#include "Settings.h"

class Clock;
class HttpClient;
class Microphone;
class OtherApps;
class QObject;
class Random;
class Speaker;

/// Everything the app knows of the outside world. `main` builds one; tests build their own.
struct Platform
{
    Settings settings;
    Folders folders;
    Device device;
    Clock &clock;
    Random &random;
    HttpClient &http;
    OtherApps &otherApps;
    /// The parent of work that must outlive the screen that started it. It ends with the platform.
    QObject &background;
    Speaker &speaker;
    Microphone &microphone;
};
