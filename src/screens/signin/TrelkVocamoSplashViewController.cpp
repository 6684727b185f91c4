/*
 * Opens the session and turns the outcome into a single change of screen. start() picks the
 * content folder, then openSession() looks up the stored learner and hands over to resume() or
 * receive(). Each of these answers with a screen id, or with nothing when the session fails. Only
 * start() acts on the answer: it sets or clears the error text and, given a destination, replaces
 * the view.
 */
#include "TrelkVocamoSplashViewController.h"

#include "AuthenticationApi.h"
#include "DeckFiles.h"
#include "Files.h"
#include "HandOff.h"
#include "ServiceLogin.h"
#include "ShareData.h"
#include "StoredLearner.h"
#include "SystemData.h"

using Splash = TrelkVocamoSplashViewController;

void Splash::start()
{
    const Platform &platform = shareData().platform();
    shareData().contentFolder = SystemData(platform).isIOS() ? platform.folders.applicationStorage
                                                             : platform.folders.documents;
    // A failure is only logged here, and the session is opened all the same.
    if (!Files::makeFolder(DeckFiles::root(shareData())))
        qWarning("Cannot make the folder of the decks");

    const Destination destination = openSession();
    // The empty text on success clears what an earlier failed run left behind.
    change(m_errorText, destination ? QString() : AuthenticationApi::storeFault,
           &Splash::errorTextChanged);
    if (destination)
        navigator().replaceView(*destination);
}

void Splash::componentComplete()
{
    start();
}

Splash::Destination Splash::openSession()
{
    if (!shareData().init())
        return std::nullopt;

    StoredLearner learner(shareData());
    learner.completeSchema();
    const StoredLearner::Lookup stored = learner.find();
    // A failed lookup ends in the error text, whereas a good one without a record leads to the
    // sign-in screen.
    if (!stored.ok)
        return std::nullopt;
    if (!stored.record)
        return ScreenId::LoginView;

    const std::optional<QJsonObject> handOff = shareData().externalObject;
    return handOff ? receive(HandOff(*handOff), *stored.record) : resume(*stored.record);
}

Splash::Destination Splash::resume(const LoginRecord &record)
{
    if (!StoredLearner(shareData()).resume(record))
        return std::nullopt;
    return ScreenId::TrelkVocamoHomeView;
}

Splash::Destination Splash::receive(const HandOff &handOff, const LoginRecord &record)
{
    if (!handOff.isFromKnownApp())
        return ScreenId::LoginView; // which explains what is wrong with it

    ServiceLogin service(shareData().platform());
    const std::optional<User> account = service.getLoggedInUser();
    // Without an account from the service, the name in the stored record decides.
    if (handOff.isFor(account ? *account->username : record.username))
        return resume(record);

    // Anyone can send a hand-off. The stored learner stays signed in, with all their work, until
    // the sign-in screen has signed the new one in.
    return ScreenId::LoginView;
}
