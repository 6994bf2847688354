#pragma once
// Runs the built game program as a user would, with its output caught: the arguments as given,
// the environment of the test with some variables set or removed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace app_test {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out, err;
};

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using ProgramEnv = std::map<std::string, std::optional<std::string>>;

// The environment of a headless run on the store in `dataDir`: the built content, no display,
// silent audio.
inline ProgramEnv HeadlessEnv(const std::filesystem::path& dataDir) {
  return {{"GRIDBLADE_DATA_DIR", dataDir.string()},
          {"GRIDBLADE_CONTENT_DIR", std::nullopt},
          {"GRIDBLADE_STREAMING_DIR", std::nullopt},
          {"SDL_AUDIODRIVER", "dummy"},
          {"DISPLAY", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"SDL_VIDEODRIVER", std::nullopt}};
}

// Starts the program and returns its process id (-1 when it could not start). `env`: a value
// sets the variable, nothing removes it. Output goes through files in `scratch`, which is also
// the program's working folder.
inline pid_t SpawnProgram(const std::vector<std::string>& args, const ProgramEnv& env,
                          const std::filesystem::path& scratch) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (!env.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (value) environment.push_back(name + "=" + *value);
  std::vector<char*> argv{const_cast<char*>(GRIDBLADE_PROGRAM)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outFile = (scratch / "program.out").string(), errFile = (scratch / "program.err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, scratch.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  if (posix_spawn(&pid, GRIDBLADE_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for a program started by SpawnProgram in `scratch` and collects its output.
inline ProgramRun WaitProgram(pid_t pid, const std::filesystem::path& scratch) {
  ProgramRun run;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadFile(scratch / "program.out");
  run.err = ReadFile(scratch / "program.err");
  return run;
}

inline ProgramRun RunProgram(const std::vector<std::string>& args, const ProgramEnv& env,
                             const std::filesystem::path& scratch) {
  return WaitProgram(SpawnProgram(args, env, scratch), scratch);
}

}  // namespace app_test
