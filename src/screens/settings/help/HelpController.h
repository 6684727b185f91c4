#pragma once

#include "Controller.h"

/// Leads from the list of help topics to their pages, and back.
class HelpController : public Controller
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Controller::Controller;

    /// Pushes the page that the topic's key names. An unknown key does nothing.
    Q_INVOKABLE void open(const QString &page);
};
