#include "PopupLoaderController.h"

#include "Clock.h"
#include "ShareData.h"
#include "TrainingRestore.h"

namespace {

constexpr std::chrono::milliseconds pauseBeforeRestore(1000);

} // namespace

void PopupLoaderController::componentComplete()
{
    m_extraction = std::make_unique<PackageExtraction>(shareData(), m_message);
    connect(m_extraction.get(), &PackageExtraction::failed, this, &PopupLoaderController::failed);
    connect(m_extraction.get(), &PackageExtraction::finished, this, [this] {
        restoreLater();
        emit extracted();
    });
}

void PopupLoaderController::restoreLater()
{
    shareData().platform().clock.after(pauseBeforeRestore, this, [this] {
        TrainingRestore::run(shareData(), this, [this] { emit complete(); });
    });
}
