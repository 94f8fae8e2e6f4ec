// Speeds, times, distances, counts and angles outside what a level can be played with stop the content check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/GameContent.h"
#include "platform/TempFolder.h"
#include "platform/content/ContentError.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each case swaps one value of a copy of the shipped content; the load stops naming file and path.
TEST(ContentRanges, ValuesThatWouldStallOrBreakALevelAreContentErrors) {
  struct Case {
    const char* file;
    const char* shipped;  // the text as shipped, found once in the file
    const char* broken;
    const char* message;  // the start of the error
  };
  constexpr const char* Settings = "records/GameControllerSettings.json";
  constexpr const char* SettingsPath = "content/records/GameControllerSettings.json: /GameControllerSettings/";
  const Case cases[] = {
      // The passenger never reaches the scanner, or never turns to face the camera.
      {Settings, "\"characterMovingSpeed\": 1.6", "\"characterMovingSpeed\": 0", "characterMovingSpeed: "},
      {Settings, "\"characterMovingSpeed\": 1.6", "\"characterMovingSpeed\": -1", "characterMovingSpeed: "},
      {Settings, "\"characterRotationSpeed\": 240", "\"characterRotationSpeed\": 0", "characterRotationSpeed: "},
      {Settings, "\"characterRotationSpeed\": 240", "\"characterRotationSpeed\": -1", "characterRotationSpeed: "},
      // Points and headings no walk ever reaches.
      {Settings, "\"spawnPoint\": [0, 0, -0.2]", "\"spawnPoint\": [0, 0, 1e300]", "spawnPoint/2: "},
      {Settings, "\"copTarget\": [0.9, 0, 3.0]", "\"copTarget\": [-1e300, 0, 3.0]", "copTarget/0: "},
      {Settings, "\"lookupPoint\": [0, 0, 3]", "\"lookupPoint\": [0, 0, 30000]", "lookupPoint/2: "},
      {Settings, "\"arrestCharAngle\": 90", "\"arrestCharAngle\": 1e300", "arrestCharAngle: "},
      {Settings, "\"copSpawnPointAngle\": -90", "\"copSpawnPointAngle\": -1e300", "copSpawnPointAngle: "},
      // A level with no time, time going up level on level, or more passengers than any level holds.
      {Settings, "\"timePerCharacter\": 30", "\"timePerCharacter\": 0", "timePerCharacter: "},
      {Settings, "\"timeDecreaseAmount\": 0.25", "\"timeDecreaseAmount\": -5", "timeDecreaseAmount: "},
      {Settings, "\"charactersPerLevel\": 3", "\"charactersPerLevel\": 100000", "charactersPerLevel: "},
      {"records/CameraControllerSettings.json", "\"lookupPos\": [0, 1.0, 4.8]", "\"lookupPos\": [0, 1e300, 4.8]",
       "content/records/CameraControllerSettings.json: /CameraControllerSettings/lookupPos/1: "},
      // Components: a queue out in the void or turned any which way, drag boxes and triggers past the world's end.
      {"templates/environments/AirportEnvironment.json", "\"queueSpawnAngle\": 0", "\"queueSpawnAngle\": 1e300",
       "content/templates/environments/AirportEnvironment.json: /components/0/queueSpawnAngle: "},
      {"templates/environments/AirportEnvironment.json", "[-0.15, 0, -2.1]", "[-0.15, 0, 1e300]",
       "content/templates/environments/AirportEnvironment.json: /components/0/queuePoints/1/2: "},
      {"templates/vehicle/InspectionCamera.json", "\"max\": [0.75, 0.3, 1.3]", "\"max\": [0.75, 0.3, 5000]",
       "content/templates/vehicle/InspectionCamera.json: /components/2/max/2: "},
      {"templates/dogs/DogsCamera.json", "\"min\": [-0.45, 0, -0.3]", "\"min\": [-5000, 0, -0.3]",
       "content/templates/dogs/DogsCamera.json: /components/1/min/0: "},
      {"templates/vehicle/InspectionCamera.json", "\"size\": [0.6, 0.6, 2.2]", "\"size\": [0.6, 0.6, 1e30]",
       "content/templates/vehicle/InspectionCamera.json: /children/0/components/1/size/2: "},
      // Text no screen can hold.
      {"templates/ui/UIRoot.json", "\"fontSize\": 170", "\"fontSize\": 1e30",
       "content/templates/ui/UIRoot.json: /children/"},
      // A turn no frame can step.
      {"assets/characters.json", "\"degreesPerSecond\": 90", "\"degreesPerSecond\": 1e9",
       "content/assets/characters.json: /animatorController/"},
      // An object placed past what a float holds.
      {"templates/checkpoint/InspectionPoint.json", "\"position\": [0, 0.004, -0.45]",
       "\"position\": [0, 0.004, 1e300]",
       "content/templates/checkpoint/InspectionPoint.json: /children/0/position/2: "},
  };
  for (const Case& c : cases) {
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    std::string text = ReadText(root / c.file);
    const size_t at = text.find(c.shipped);
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.shipped;
    std::ofstream(root / c.file) << text.replace(at, std::string(c.shipped).size(), c.broken);
    const std::string expected = (std::string_view(c.file) == Settings ? SettingsPath : "") + std::string(c.message);
    try {
      Tarvello::GameContent content(root);
      ADD_FAILURE() << "loaded with " << c.broken;
    } catch (const Platform::ContentError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << c.broken << ": " << error.what();
    }
  }
}

}  // namespace
