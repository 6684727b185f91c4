#pragma once

struct Platform;

/// The ways back to the apps that can hand a learner over.
namespace SiblingApps {

/// Opens Orvane with a request for its token, or its store page if it is not installed.
/// On a system that is neither iOS nor Android nothing is opened.
void askOrvaneForToken(const Platform &platform);

/// Opens the OSTEL app at its sign-in.
void openOstel(const Platform &platform);

} // namespace SiblingApps
