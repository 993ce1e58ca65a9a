// The programs as a shell sees them: their exit codes, their messages and their files.

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The box round the strongly red pixels of a picture, such as the small model's.
struct Extent {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty where right < left
};

// The box starts inside out, with left at the width and right at -1, so the first red pixel sets
// all four sides and a picture without one stays empty. A file that libpng cannot read gives the
// default box, from 0 to -1, which counts as empty too.
Extent RedExtent(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  // The size depends on the format, so the format is set first. The row stride of 0 below packs
  // the rows without gaps, as the index 3 * (y * width + x) needs.
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  Extent extent{width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const png_byte* pixel = &pixels[3 * (y * width + x)];
      // Red has to reach twice the stronger of green and blue plus 40. Beside green 50 and blue 30
      // it counts from 140 on, on black from 40 on, and a grey never does.
      if (pixel[0] < 2 * std::max(pixel[1], pixel[2]) + 40) continue;
      extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                std::max(extent.bottom, y)};
    }
  }
  return extent;
}

// Runs the built programs through the shell, each test in a folder of its own. Every Launch
// replaces output_ with what that run printed, so a test looks at it before it launches again.
class Programs : public testing::Test {
 protected:
  // In the test's folder, which is also the user's home. Returns the exit code.
  int Launch(std::string_view command, std::string_view environment = "") {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The environment comes after HOME and the unset XDG folders, so a test can set them anew. It
    // may also end in a command such as timeout or setpriv, which then runs the program after it.
    // The program's folder is quoted and the command is not, so the shell splits its arguments and
    // takes '' as an empty one. Errors and plain output end up in one file.
    const std::string line = fmt::format(
        "cd '{0}' && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME='{0}' SDL_VIDEODRIVER=none {1} "
        "'{2}'/{3} >output 2>&1",
        home_.path().string(), environment, programs.string(), command);
    // system gives a wait status, not an exit code. A shell that a signal ended yields -1, which
    // no exit code from 0 to 255 can be mistaken for.
    const int status = std::system(line.c_str());
    output_ = home_.Read("output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Where the build put the made clips and models.
  static std::filesystem::path Made() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/motorhum";
  }

  TempFolder home_;
  std::string output_;
};

// Help must open with the program's purpose and name at least one option. MatchesRegex spans the
// whole output, so the version is the program's name, a space, digits and dots, and a newline,
// with nothing round them.
TEST_F(Programs, AllGiveHelpThatSaysWhatTheyDoAndTheirVersion) {
  const std::pair<std::string, std::string_view> programs[] = {
      {"motorhum", "The engine sound of ten cars and eight motorbikes.\n"},
      {"motorhum-assets",
       "Says what each recording of your own must be, and checks a folder of your own recordings "
       "and models as the app reads it; also makes Motorhum's own clips and models\n"},
      {"motorhum-bench", "benchmark "},
      {"motorhum-make-assets", "Makes Motorhum's clips and models\n"},
      {"motorhum-monkey", "Works Motorhum at random and checks that it holds up.\n"},
      {"motorhum-portrait",
       "Draws a model into a PNG, and warns of it as the app would; exits 1 if it cannot be "
       "read.\n"},
      {"motorhum-replay", "Plays a script against Motorhum in simulated time.\n"},
  };
  for (const auto& [program, does] : programs) {
    EXPECT_EQ(Launch(program + " --help"), 0) << program;
    EXPECT_THAT(output_, AllOf(StartsWith(does), HasSubstr("--")));
    EXPECT_EQ(Launch(program + " --version"), 0) << program;
    EXPECT_THAT(output_, testing::MatchesRegex(program + " [0-9.]+\n"));
  }
}

TEST_F(Programs, TheAppListsTheScenesWhenAskedForOneItLacks) {
  EXPECT_EQ(Launch("motorhum --scene Nowhere"), 1);
  EXPECT_THAT(output_, AllOf(HasSubstr("\"Nowhere\""), HasSubstr("\n  MainMenu 1\n")));
}

TEST_F(Programs, TheAppFindsItsFilesInTheXdgFolders) {
  // Only what the run leaves behind matters here: even with its scene refused, the app makes its
  // preferences under HOME.
  Launch("motorhum --scene Nowhere");
  EXPECT_TRUE(std::filesystem::exists(home_ / ".local/share/motorhum/prefs.db"));

  // A lone brace is no valid JSON, so the app can fail with this name only if it looked in the
  // folder that XDG_CONFIG_HOME gives. The shell expands $PWD after its cd, which makes it the
  // test's folder.
  home_.Write("elsewhere/motorhum/settings.json", "{");
  EXPECT_EQ(Launch("motorhum", "XDG_CONFIG_HOME=\"$PWD/elsewhere\""), 1);
  EXPECT_THAT(output_, HasSubstr("elsewhere/motorhum/settings.json"));
}

// Whatever goes wrong, the user gets one line that starts with "error: " and contains the
// culprit's name. EXPECT_GT also turns down the -1 that Launch gives for a run without an exit
// code.
TEST_F(Programs, FailWithOneLineThatNamesTheCulprit) {
  home_.Write("good", "0 scene MainMenu 1\n0.1 end\n");
  home_.Write("bad", "0 scene MainMenu 1\n0.1 tap horn\n");
  home_.Write("nowhere", "0 scene Nowhere\n");
  home_.Write("broken.json", "{\n  \"store\": ,\n}");
  const std::pair<const char*, const char*> cases[] = {
      {"motorhum --loud", "--loud"},
      {"motorhum --assets absent", "absent"},
      {"motorhum --settings absent.json", "absent.json"},
      {"motorhum --settings broken.json", "broken.json"},
      {"motorhum", "display"},
      {"motorhum-replay absent", "absent: No such file"},
      {"motorhum-replay .", ".: Is a directory"},
      {"motorhum-replay bad", "bad: line 2: "},
      {"motorhum-replay nowhere", "\"Nowhere\"; the scenes are Loading, MainMenu 1, "},
      {"motorhum-replay good --trace absent/trace.csv", "absent/trace.csv"},
      {"motorhum-replay good --wav /dev/full", "/dev/full"},
  };
  for (const auto& [command, culprit] : cases) {
    EXPECT_GT(Launch(command), 0) << command;
    EXPECT_THAT(output_, AllOf(StartsWith("error: "), HasSubstr(culprit))) << command;
    EXPECT_EQ(std::ranges::count(output_, '\n'), 1) << output_;
  }
}

TEST_F(Programs, TheAppEndsWithoutADisplayUnlessItIsToldToDrawUnseen) {
  // Where no display answers, SDL would draw unseen. Without a runtime folder Wayland complains of
  // it, which is not what the user needs to hear. A display that cannot be opened leaves a little
  // of the system's D-Bus memory behind.
  constexpr std::string_view kNoDisplay =
      "SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY= XDG_RUNTIME_DIR= SDL_AUDIODRIVER=dummy "
      "ASAN_OPTIONS=detect_leaks=0";
  // No server answers at display 4711.
  const std::pair<std::string_view, std::string_view> named[] = {
      {"", "A window needs a display: set DISPLAY or WAYLAND_DISPLAY"},
      {"DISPLAY=:4711", "A window needs a display, but the X display :4711 cannot be opened"},
      {"DISPLAY=:4711 WAYLAND_DISPLAY=wayland-4711",
       "A window needs a display, but neither the X display :4711 nor the Wayland display "
       "wayland-4711 can be opened"},
  };
  for (const auto& [displays, error] : named) {
    // These settings come after the empty ones of kNoDisplay, and the later of two wins. A hang
    // would end in timeout's 124 instead of 1. The whole output is compared, so a complaint from
    // Wayland beside the error would fail it.
    EXPECT_EQ(Launch("motorhum", fmt::format("{} {} timeout 60", kNoDisplay, displays)), 1);
    EXPECT_EQ(output_, fmt::format("error: {}\n", error));
  }
  // Where a display is found, what was printed while it was looked for is kept.
  for (const std::string_view asked : {"offscreen", "x11,OffScreen", "wayland,offscreen"}) {
    // timeout exits with 124 when it had to stop the program, so 124 after three seconds means
    // that the app found a display and was still running.
    EXPECT_EQ(Launch("motorhum", fmt::format("{} SDL_VIDEODRIVER={} timeout 3", kNoDisplay, asked)),
              124)
        << asked << ": " << output_;
    // Only the list that starts with wayland tries the library that complains of the missing
    // runtime folder. Its complaint has to appear there and in neither of the others.
    EXPECT_EQ(output_.find("XDG_RUNTIME_DIR") != std::string::npos, asked.starts_with("wayland"))
        << asked << ": " << output_;
  }
}

// Before anything is played or drawn, in the programs' own words.
TEST_F(Programs, RefuseAFolderOfAssetsOrANameToWriteThatWillNotDo) {
  home_.Write("good", "0 scene MainMenu 1\n0.1 end\n");
  home_.Write("file", "");
  std::filesystem::create_directory_symlink("loop", home_ / "loop");
  ASSERT_EQ(mkfifo((home_ / "fifo").c_str(), 0600), 0);
  const std::string long_name(300, 'x');
  const std::string long_error = long_name + ": it cannot be read: file name too long";
  constexpr std::string_view kLoop =
      "loop: it is a link that loops, to loop, and never reaches a file; so it is not read";
  const std::pair<std::string, std::string_view> cases[] = {
      {"motorhum-assets check absent", "absent: there is no such folder"},
      {"motorhum-assets check file", "file: it is a file, not a folder"},
      {"motorhum-assets check loop", kLoop},
      {"motorhum-assets check fifo", "fifo: it is not a folder"},
      {"motorhum-assets check " + long_name, long_error},
      {"motorhum --assets file", "file: it is a file, not a folder"},
      {"motorhum --assets loop", kLoop},
      {"motorhum --assets ''", "no folder was named for --assets"},
      {"motorhum-replay good --assets absent", "absent: there is no such folder"},
      {"motorhum-replay good --assets loop", kLoop},
      {"motorhum-replay good --wav ''", "no name was given for the sound to write"},
      {"motorhum-replay good --wav out.mp3",
       "out.mp3: the sound is a WAV, so its name should end in .wav"},
      {"motorhum-replay good --trace ''", "no name was given for the trace to write"},
      {"motorhum-replay good --wav loop",
       "loop: the sound is a WAV, so its name should end in .wav"},
  };
  for (const auto& [command, error] : cases) {
    EXPECT_EQ(Launch(command), 1) << command;
    EXPECT_EQ(output_, fmt::format("error: {}\n", error));
  }
  EXPECT_FALSE(std::filesystem::exists(home_ / "out.mp3"));
  // Its standard output, here a file, is written as it was opened.
  home_.Write("output", "");
  // The second name shares the file that the shell empties and hands to the program. Had the
  // replay put a new file in the place of output, same-output would still hold the old empty one,
  // so equal contents show that the open file was written.
  std::filesystem::create_hard_link(home_ / "output", home_ / "same-output");
  EXPECT_EQ(Launch("motorhum-replay good --wav /dev/stdout"), 0);
  EXPECT_TRUE(output_.starts_with("RIFF"));
  EXPECT_EQ(home_.Read("same-output"), output_);
}

TEST_F(Programs, AReplayStartsWhereTheAppDoesAndIsTheSameOnEveryRun) {
  // The script names no scene, so the trace has to begin in Loading and reach the menu by itself.
  // Its row at 4.9833 s is 299/60, a sixtieth before the end at 5 s.
  home_.Write("script", "4 tap bikes\n5 end\n");
  ASSERT_EQ(Launch("motorhum-replay script --trace 1.csv --wav 1.wav"), 0) << output_;
  ASSERT_EQ(Launch("motorhum-replay script --trace 2.csv --wav 2.wav"), 0) << output_;

  const std::string trace = home_.Read("1.csv");
  EXPECT_THAT(trace, AllOf(HasSubstr("\n0.0000,Loading,,"), HasSubstr("\n4.9833,MainMenu 1,,")));
  EXPECT_EQ(home_.Read("2.csv"), trace);
  const std::string sound = home_.Read("1.wav");
  constexpr std::size_t kPastTheHeader = 1000;
  // Any byte but 0 past the header counts as sound. The first 1000 bytes are passed over, as the
  // header's own bytes would count otherwise; a file shorter than that gives npos and fails as
  // well.
  EXPECT_NE(sound.find_first_not_of('\0', kPastTheHeader), std::string::npos) << "no click";
  EXPECT_TRUE(home_.Read("2.wav") == sound);
  EXPECT_FALSE(std::filesystem::exists(home_ / ".local")) << "it stored preferences";
}

TEST_F(Programs, TheAssetsListKeepsThePlayersOfOneSceneAndNamesTheScenesForAWrongOne) {
  ASSERT_EQ(Launch("motorhum-assets list --scene MotorhumScene-ZX10Split"), 0) << output_;
  EXPECT_THAT(output_, AllOf(HasSubstr("{\"name\":\"AudioIdlingZX10\","),
                             HasSubstr("{\"scene\":\"MotorhumScene-ZX10Split\",\"sets\":[0]}")));
  // The quote after AudioIdling ends the name, so AudioIdlingZX10 above does not count as a match.
  EXPECT_THAT(output_, Not(HasSubstr("{\"name\":\"AudioIdling\",")));

  EXPECT_EQ(Launch("motorhum-assets list --scene ZX10"), 1);
  EXPECT_THAT(output_, AllOf(HasSubstr("\"ZX10\""), HasSubstr("\n  MotorhumScene-ZX10\n")));
}

TEST_F(Programs, TheAssetsCheckPrintsEachWarningOfAFolderAndFailsIfThereIsAny) {
  const std::filesystem::path made = Made();
  std::filesystem::create_directories(home_ / "good/clips");
  std::filesystem::copy(made / "clips/AudioIdling.wav", home_ / "good/clips");
  EXPECT_EQ(Launch("motorhum-assets check good"), 0) << output_;
  EXPECT_EQ(output_, "");

  // Neither damaged file is read before its scene opens, unless the folder is checked.
  home_.Write("mine/clips/AudioIdling.wav", "RIFF, but no more");
  home_.Write("mine/clips/AudioIdlingg.wav", "");
  home_.Write("mine/models/ZX10.glb", "glTF, but no more");
  EXPECT_EQ(Launch("motorhum-assets check mine"), 1);
  // The pattern has to cover the whole output, and each wildcard stops at the end of its line, so
  // there are three warnings in this order and no fourth.
  EXPECT_THAT(output_, testing::MatchesRegex("warning: mine/clips/AudioIdling.wav: [^\n]*\n"
                                             "warning: mine/clips/AudioIdlingg.wav: [^\n]*\n"
                                             "warning: mine/models/ZX10.glb: [^\n]*\n"));
}

// Permissions keep the user nobody out of a folder as they keep out any user who does not own it,
// and root, who runs the tests, out of none.
TEST_F(Programs, TheAssetsCheckSaysThatAFolderItMayNotReadCannotBeRead) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  std::filesystem::permissions(home_.path(), std::filesystem::perms{0755});
  std::filesystem::create_directories(home_ / "mine/clips");
  std::filesystem::copy(Made() / "clips/AudioIdling.wav", home_ / "mine/clips");
  // Stands in Launch's environment slot, where env runs setpriv and setpriv runs the program.
  // Clearing the groups matters, since root's supplementary groups would otherwise be kept. The
  // shell opens the output file as root before that, so the user nobody need not be able to write
  // there.
  constexpr std::string_view kNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  // The same user passes while the folder still lets it in, which pins the later failure on the
  // mode 0700 alone.
  EXPECT_EQ(Launch("motorhum-assets check mine", kNobody), 0) << output_;
  std::filesystem::permissions(home_ / "mine/clips", std::filesystem::perms{0700});
  EXPECT_EQ(Launch("motorhum-assets check mine", kNobody), 1);
  EXPECT_EQ(output_,
            "warning: mine/clips: it cannot be read: permission is denied; so none of its files "
            "are read\n");
}

// It frames a model whatever its size, so that only the app's own warnings tell how the app will
// draw it.
TEST_F(Programs, APortraitWarnsOfItsModelAsTheAppDoesAndDrawsNothingOfOneItRefuses) {
  const std::filesystem::path made = Made();
  std::filesystem::create_directories(home_ / "made");
  std::filesystem::copy(made / "models/ZX10.glb", home_ / "made");
  // The scale of 100 gives the 400 m of the warning below, so the small model is 4 m across. It is
  // still drawn: size, missing nodes and a wrong name warn with exit code 0, while an old glTF
  // version or a path that cannot be read as a model ends in 1.
  home_.Write("big/ZX10.glb", SmallGlb(R"("translation": [0, 1, 0])",
                                       R"("translation": [0, 1, 0], "scale": [100, 100, 100])"));
  home_.Write("old/H2.glb", SmallGlb(R"("version": "2.0")", R"("version": "1.0")"));
  home_.Write("misspelt/zx10.glb", SmallGlb());
  std::filesystem::create_directories(home_ / "fifo");
  // Opening a FIFO to read waits for a writer, and none comes here, so a portrait that did not
  // look at the kind of file first would hang.
  ASSERT_EQ(mkfifo((home_ / "fifo/ZX10.glb").c_str(), 0600), 0);
  std::filesystem::create_directory_symlink("loop", home_ / "loop");
  const struct {
    std::string file;
    int exit_code;
    std::vector<std::string> lines;  // the start of each, after "warning: " or "error: "
  } cases[] = {
      {"made/ZX10.glb", 0, {}},
      {"big/ZX10.glb",
       0,
       {"warning: big/ZX10.glb: it lacks the nodes headlamps, taillamps, exhaust-tip-0, "
        "silencer-0, ",
        "warning: big/ZX10.glb: it is 400 m across at its largest, and the made model "}},
      {"old/H2.glb",
       1,
       {"warning: old/H2.glb: it is glTF 1.0, and only glTF 2.0 is read; it will not be drawn"}},
      {"misspelt/zx10.glb",
       0,
       {"warning: misspelt/zx10.glb: no vehicle or place is called zx10, so it is not read; "
        "docs/models.md names the models"}},
      {"fifo/ZX10.glb",
       1,
       {"error: fifo/ZX10.glb: it is neither a file nor a folder, so it is not read; only files "
        "are read\n"}},
      {"made", 1, {"error: made: it is a folder, not a .glb file\n"}},
      {"absent.glb", 1, {"error: absent.glb: there is no such file\n"}},
      {"loop", 1, {"error: loop: it is a link that loops, to loop, and never reaches a file; "}},
  };
  for (const auto& [file, exit_code, starts] : cases) {
    const std::string picture = file + ".png";
    // The software GL leaks under LeakSanitizer.
    EXPECT_EQ(Launch(fmt::format("motorhum-portrait {} {} --size 64x64", file, picture),
                     "ASAN_OPTIONS=detect_leaks=0"),
              exit_code)
        << file << ": " << output_;
    std::vector<testing::Matcher<std::string>> lines;
    lines.reserve(starts.size());
    for (const std::string& start : starts) lines.push_back(StartsWith(start));
    std::vector<std::string> printed;
    // Each piece keeps its newline, so an expected start that ends in one also pins the end of its
    // line.
    for (std::size_t start = 0, end; (end = output_.find('\n', start)) != std::string::npos;
         start = end + 1) {
      printed.push_back(output_.substr(start, end - start + 1));
    }
    EXPECT_THAT(printed, testing::ElementsAreArray(lines)) << file;
    EXPECT_EQ(home_.Read(picture).starts_with("\x89PNG"), exit_code == 0) << file;
  }
}

TEST_F(Programs, APortraitSaysWhyItCannotWriteItsPicture) {
  std::filesystem::create_directories(home_ / "made");
  std::filesystem::copy(Made() / "models/ZX10.glb", home_ / "made");
  const std::pair<std::string, std::string> cases[] = {
      {"absent/out.png", "absent/out.png: it cannot be written: its folder does not exist"},
      {"made", "made: it cannot be written: it is a folder"},
      {"made/ZX10.glb/out.png",
       "made/ZX10.glb/out.png: it cannot be written: a part of its path is a file, not a folder"},
      {"/dev/full", "/dev/full: it cannot be written: the disk is full"},
      // In the system's words.
      {std::string(300, 'x') + ".png",
       std::string(300, 'x') + ".png: it cannot be written: file name too long"},
      {"''", "no name was given for the picture to write"},
      {"out.jpg", "out.jpg: the picture is a PNG, so its name should end in .png"},
  };
  for (const auto& [out, error] : cases) {
    EXPECT_EQ(Launch(fmt::format("motorhum-portrait made/ZX10.glb {} --size 16x16", out),
                     "ASAN_OPTIONS=detect_leaks=0"),
              1)
        << out;
    EXPECT_EQ(output_, fmt::format("error: {}\n", error));
  }
  EXPECT_EQ(
      Launch("motorhum-portrait made/ZX10.glb out.PnG --size 16x16", "ASAN_OPTIONS=detect_leaks=0"),
      0)
      << output_;
  EXPECT_TRUE(home_.Read("out.PnG").starts_with("\x89PNG"));
}

// A write that fails part way, as on a full disk, leaves the file that was there as it was, and
// nothing else beside it. Past the shell's limit on a file's size, here 1 KiB, each write fails.
TEST_F(Programs, AFileThatCannotBeWrittenWholeLeavesTheOneThatWasThere) {
  // A limit of 2 blocks of 512 bytes is 1024 bytes. Past it the system sends XFSZ, which would
  // kill the program; the empty trap ignores it, exec passes that on, and the write returns an
  // error instead. sh takes the first word after its script as $0 and the rest as $@, so exec runs
  // the program that Launch appends, with its arguments intact.
  constexpr std::string_view kSmallFiles =
      "ASAN_OPTIONS=detect_leaks=0 sh -c 'trap \"\" XFSZ; ulimit -f 2; exec \"$0\" \"$@\"'";
  std::filesystem::create_directories(home_ / "made");
  std::filesystem::copy(Made() / "models/ZX10.glb", home_ / "made");
  home_.Write("script", "0 scene MainMenu 1\n1 end\n");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"motorhum-portrait made/ZX10.glb out/picture.png --size 256x256", "out/picture.png"},
      {"motorhum-replay script --trace out/trace.csv", "out/trace.csv"},
      {"motorhum-replay script --wav out/sound.wav", "out/sound.wav"},
  };
  for (const auto& [command, file] : cases) {
    std::filesystem::create_directories(home_ / "out");
    // The first run, without a limit, leaves a whole file for the second to endanger, and shows
    // that the command itself works.
    ASSERT_EQ(Launch(command, "ASAN_OPTIONS=detect_leaks=0"), 0) << output_;
    const std::string whole = home_.Read(file);
    ASSERT_GT(whole.size(), 1024) << file << " is too small to be cut short";

    EXPECT_EQ(Launch(command, kSmallFiles), 1) << file;
    EXPECT_EQ(output_, fmt::format("error: {}: it cannot be written: file too large\n", file));
    EXPECT_TRUE(home_.Read(file) == whole) << file;
    const std::filesystem::directory_iterator listed(home_ / "out");
    // The one entry must be the earlier file, so a half-written temporary left beside it fails
    // here.
    EXPECT_THAT(std::vector<std::filesystem::path>(begin(listed), end(listed)),
                testing::ElementsAre(home_ / file));
    std::filesystem::remove_all(home_ / "out");
  }

  // The file that a link leads to is replaced whole, and the link stays a link.
  home_.Write("elsewhere/picture.png", "");
  std::filesystem::create_symlink("elsewhere/picture.png", home_ / "link.png");
  constexpr std::string_view kThroughLink =
      "motorhum-portrait made/ZX10.glb link.png --size 256x256";
  ASSERT_EQ(Launch(kThroughLink, "ASAN_OPTIONS=detect_leaks=0"), 0) << output_;
  EXPECT_TRUE(std::filesystem::is_symlink(home_ / "link.png"));
  const std::string whole = home_.Read("elsewhere/picture.png");
  EXPECT_TRUE(whole.starts_with("\x89PNG"));
  EXPECT_EQ(Launch(kThroughLink, kSmallFiles), 1);
  EXPECT_TRUE(home_.Read("elsewhere/picture.png") == whole);
  // The default iterator is the end, so the distance is the number of entries: the picture and
  // nothing beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_ / "elsewhere"), {}), 1);
}

// A model in millimetres is a thousand times too large, and one in kilometres a thousand times too
// small; either is framed as the same model in metres is. A camera node's view looks on from where
// the node is, here within the model's reach, however large the node's scale has made it.
TEST_F(Programs, APortraitDrawsAModelWholeInAnyUnits) {
  const struct {
    std::string_view view;
    std::vector<std::string_view> scales;  // the first in metres
  } cases[] = {{"front-quarter", {"1", "1000", "0.001"}}, {"eye --fov 90", {"1", "100000"}}};
  for (const auto& [view, scales] : cases) {
    std::vector<Extent> extents;
    for (const std::string_view scale : scales) {
      // The folder carries the scale, because the file has to keep the name ZX10 that the app
      // knows.
      const std::string file = fmt::format("{}/ZX10.glb", scale);
      // The root is lifted by as much as it is scaled, so the result is the whole model enlarged
      // about the origin. At 1000 the root stands 1000 high, and the added node eye, a child of
      // the root at 1.8, lands 1800 along z. The second replacement adds that node, and the first
      // lists it as child 2.
      home_.Write(file, SmallGlb({{R"("translation": [0, 1, 0], "children": [1])",
                                   fmt::format(R"("translation": [0, {0}, 0], "scale": [{0}, {0}, )"
                                               R"({0}], "children": [1, 2])",
                                               scale)},
                                  {"\"translation\": [2, 0, 0]}",
                                   R"("translation": [2, 0, 0]}, {"name": "eye", )"
                                   R"("translation": [0, 0, 1.8]})"}}));
      // The view's first three letters keep the two views apart: both have a scale of 1 and so
      // share 1/ZX10.glb.
      const std::string picture = fmt::format("{}-{}.png", file, view.substr(0, 3));
      EXPECT_EQ(Launch(fmt::format("motorhum-portrait {} {} --views {} --size 96x64", file, picture,
                                   view),
                       "ASAN_OPTIONS=detect_leaks=0"),
                0)
          << output_;
      extents.push_back(RedExtent(home_ / picture));
    }
    const Extent& metres = extents.front();
    // More than half of the 96 pixels must be covered. An empty box, whose right lies left of its
    // left, fails here, so two blank pictures cannot pass for equal.
    ASSERT_GT(metres.right - metres.left, 48) << view << ": the model fills most of the picture";
    for (std::size_t i = 1; i < extents.size(); ++i) {
      SCOPED_TRACE(fmt::format("{} at a scale of {}", view, scales[i]));
      EXPECT_NEAR(extents[i].left, metres.left, 1);
      EXPECT_NEAR(extents[i].top, metres.top, 1);
      EXPECT_NEAR(extents[i].right, metres.right, 1);
      EXPECT_NEAR(extents[i].bottom, metres.bottom, 1);
    }
  }
}

}  // namespace
}  // namespace motorhum
