/*
 * Checks that without a sound device a sound still ends as Finished, told after play() has
 * returned, and that the microphone reads as empty.
 */
#include "SystemMicrophone.h"
#include "SystemSpeaker.h"
#include "Testing.h"

TEST(NoSoundDevice, SoundsEndUnheardAndTheMicrophoneHearsNothing)
{
    SystemSpeaker speaker;
    QObject context;
    std::optional<Speaker::Ending> ending;
    speaker.play({":/assets/correct.mp3"}, &context,
                 [&](Speaker::Ending how, Speaker::Serial) { ending = how; });
    EXPECT_FALSE(ending);
    EXPECT_TRUE(eventually([&] { return ending == Speaker::Ending::Finished; }));

    EXPECT_TRUE(SystemMicrophone().open()->read().isEmpty());
}
