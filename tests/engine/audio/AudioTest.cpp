// Sound without a sound card: clips decode, voices are timed, and nothing ever fails or writes a file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV file of the given length, holding a quiet square wave.
std::vector<uint8_t> MakeWav(double seconds, int rate = 22050) {
    // The fraction is cut off: 0.5 s at 22050 gives 11025 samples, or 22050 bytes of data.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
    // machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 make 36,
    // plus the data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    // The sign flips every 50 samples, so one wave takes 100. The cast keeps the bit pattern of
    // -1000, which put16 then splits into bytes.
    for (uint32_t i = 0; i < samples; ++i) put16(static_cast<uint16_t>((i / 50) % 2 ? 1000 : -1000));
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    // The fixture's app is built in its constructor, before SetUp runs, so the driver has to be
    // chosen here for the first test's Application to see it.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app->Frame(dt);
    }
    // The WAV bytes die when this returns, so the tests using the clip also rely on it not needing
    // them after loading.
    std::shared_ptr<AudioClip> Clip(double seconds) {
        const auto wav = MakeWav(seconds);
        return AudioClip::LoadFromMemory(wav.data(), wav.size(), "tone");
    }

    std::unique_ptr<Application> app = std::make_unique<Application>();
};

TEST_F(AudioTest, ClipsLoadFromMemoryAndFromFilesAndBadOnesAreLogged) {
    EXPECT_EQ(AudioSystem::Instance()->mode(), AudioSystem::Mode::Silent);
    auto clip = Clip(0.5);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);

    const fhtest::TempFolder folder("audio");
    const fs::path& dir = folder.path();
    const auto wav = MakeWav(0.25);
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before Load reads it.
    std::ofstream(dir / "click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(dir / "broken.ogg") << "not a sound at all";
    auto fromFile = AudioClip::Load((dir / "click.wav").string());
    ASSERT_TRUE(fromFile);
    EXPECT_NEAR(fromFile->length(), 0.25, 0.01);

    Log::CaptureStart();
    EXPECT_EQ(AudioClip::Load((dir / "missing.wav").string()), nullptr);
    EXPECT_EQ(AudioClip::Load((dir / "broken.ogg").string()), nullptr);
    // 30 bytes end inside the 44-byte header, partway through the format fields.
    const std::vector<uint8_t> truncated(wav.begin(), wav.begin() + 30);
    EXPECT_EQ(AudioClip::LoadFromMemory(truncated.data(), truncated.size(), "cut"), nullptr);
    EXPECT_EQ(AudioClip::LoadFromMemory(nullptr, 0, "empty"), nullptr);
    const std::string log = Log::CaptureStop();
    // One text for each of the four failed loads above, in the same order: a null result alone
    // would not tell which cause was reported.
    for (const char* expected :
         {"cannot open the sound", "broken.ogg", "cannot read the sound 'cut'", "'empty': no data"})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
}

TEST_F(AudioTest, ASilentVoicePlaysForItsClipsLength) {
    GameObject* object = GameObject::Create("pool");
    auto* source = object->AddComponent<AudioSource>();
    auto* looping = object->AddComponent<AudioSource>();
    source->SetClip(Clip(0.5));
    looping->SetClip(Clip(0.2));
    looping->SetLoop(true);
    source->Play();
    looping->Play();
    EXPECT_TRUE(source->isPlaying());
    // At 0.1 a frame the 0.5 clip is still playing after four frames and over after the fifth. The
    // looping 0.2 clip would have ended after two, so the one voice still counted is the loop.
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(AudioSystem::Instance()->playingCount(), 1u);

    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
    source->PlayOneShot(Clip(0.3));
    // The first one-shot covers 0 to 0.3 and the second 0.1 to 0.4. After three frames only the
    // second is left, and the fourth ends it.
    Frames(1);
    source->PlayOneShot(Clip(0.3));  // overlaps the first
    Frames(2);
    EXPECT_TRUE(source->isPlaying()) << "the second one-shot still plays";
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MutedSourcesPlayOnAndInactiveOnesDoNot) {
    GameObject* object = GameObject::Create("speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip(1));
    source->SetMute(true);
    source->Play();
    // Muting silences a voice but does not end it, so isPlaying says nothing about whether a
    // source can be heard.
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "switched off, it stops";
    Log::CaptureStart();
    source->Play();
    EXPECT_NE(Log::CaptureStop().find("not active; Play refused"), std::string::npos);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    // Volume is clamped, so 3 is stored as 1.
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->Play();
    source->Play();  // a second Play restarts rather than adds
    EXPECT_EQ(AudioSystem::Instance()->playingCount(), 1u);
}

TEST(AudioDriverTest, DriversWithoutADeviceAreSilentAndSaySoOnce) {
    // SDL's disk driver writes its output to the file named here. The process id keeps the name
    // apart from other runs, so the check at the end sees only what this test made.
    const fs::path diskFile = fs::temp_directory_path() / ("fh-disk-audio-" + std::to_string(::getpid()));
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    struct Case {
        const char* driver;
        const char* logged;
    };
    for (const Case& c :
         {Case{"disk", "audio driver 'disk': sound is silent"}, Case{"no-such-driver", "no audio device"}}) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        // Capturing starts before the Application is built and stops after it is gone, so messages
        // from its start and shutdown count too.
        Log::CaptureStart();
        {
            Application app;
            GameObject::Create("s")->AddComponent<AudioSource>();
            // Two clips and a source give the notice several chances to repeat, which the search
            // for a second match below would catch.
            const auto wav = MakeWav(0.1);
            auto a = AudioClip::LoadFromMemory(wav.data(), wav.size(), "a");
            auto b = AudioClip::LoadFromMemory(wav.data(), wav.size(), "b");
            EXPECT_TRUE(a && b) << c.driver << ": clips still decode";
            EXPECT_EQ(AudioSystem::Instance()->mode(), AudioSystem::Mode::Silent) << c.driver;
            // Even without a device, Play hands out a voice id that is not zero.
            EXPECT_NE(AudioSystem::Instance()->Play(a), 0u);
        }
        const std::string log = Log::CaptureStop();
        const size_t first = log.find(c.logged);
        EXPECT_NE(first, std::string::npos) << c.driver << "\n" << log;
        EXPECT_EQ(log.find(c.logged, first + 1), std::string::npos) << "logged once";
    }
    EXPECT_FALSE(fs::exists(diskFile)) << "the disk driver must not write";
    // The environment outlives the test, so the dummy driver is put back for those that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(AudioLifetimeTest, AClipKeptPastTheApplicationStaysValid) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::shared_ptr<AudioClip> kept;
    {
        // The application goes away while a source is still playing the clip; the shared pointer
        // outside this block is what keeps the clip alive.
        Application app;
        const auto wav = MakeWav(0.1);
        kept = AudioClip::LoadFromMemory(wav.data(), wav.size(), "kept");
        GameObject::Create("s")->AddComponent<AudioSource>()->SetClip(kept);
        GameObject::Find("s")->GetComponent<AudioSource>()->Play();
    }
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->length(), 0.1, 0.01);
    kept.reset();  // frees the chunk, then closes the mixer
    EXPECT_EQ(AudioClip::Load("anything.wav"), nullptr) << "no application: nothing loads";
}

}  // namespace
}  // namespace engine
