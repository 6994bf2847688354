#pragma once
// Runs of the real program with a play script, headless: each run gets a fresh store unless
// the test names one, and keeps its pictures under the test folder's
// pictures/scripted_runs/<test>/<run> for looking at afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/temp_directory.hpp"
#include "tests/app/run_program.hpp"

namespace app_test {

inline constexpr const char* kPngSignature = "\x89PNG\r\n\x1a\n";

inline bool IsPng(const std::filesystem::path& file) { return ReadFile(file).rfind(kPngSignature, 0) == 0; }

// A script kept in tests/app/scripts.
inline std::string ScriptPath(const std::string& name) { return std::string(GRIDBLADE_TEST_SCRIPTS_DIR) + "/" + name; }

class ScriptedRun : public ::testing::Test {
 protected:
  // No display, silent audio; "OUT" in the arguments is the run's pictures folder. A
  // GRIDBLADE_DATA_DIR in `env` plays on that store, otherwise on a fresh one.
  ProgramRun Run(std::vector<std::string> args, ProgramEnv env = {}) {
    ++runs_;
    data = scratch.path() / ("data" + std::to_string(runs_));
    if (const auto given = env.find("GRIDBLADE_DATA_DIR"); given != env.end() && given->second) data = *given->second;
    out = PicturesFolder() / std::to_string(runs_);
    std::filesystem::remove_all(out);
    env.merge(HeadlessEnv(data));
    for (std::string& a : args) {
      if (a == "OUT") a = out.string();
    }
    return RunProgram(args, env, scratch.path());
  }

  // The last run's pictures of those names, each a PNG.
  void ExpectPictures(std::initializer_list<const char*> shots) const {
    for (const char* shot : shots) EXPECT_TRUE(IsPng(out / (std::string(shot) + ".png"))) << shot;
  }

  std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
    std::filesystem::path file = scratch.path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  engine::TempDirectory scratch{"gridblade-program"};
  std::filesystem::path data, out;

 private:
  static std::filesystem::path PicturesFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::current_path() / "pictures" / "scripted_runs" / test->name();
  }

  int runs_ = 0;
};

}  // namespace app_test
