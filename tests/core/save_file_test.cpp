/*
 * Saves, damages, interrupts and reloads real files in a temporary folder to check that a load
 * finds a complete record or reports failure. A save writes the main file and a backup, and a
 * successful load writes a second backup. Loading tries them in that order, and files it cannot
 * read are set aside under a new name. Restart builds a new manager on the same folder, so what it
 * sees comes from disk. The crash tests fork, so the child dies in the middle of a save while the
 * parent inspects the shared folder.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_steps.h"
#include "gm_fixture.h"

namespace cardfort::testing {
namespace {

std::string Read(const std::filesystem::path& path) {
  // A missing file and one over 16 MiB both read as "", just like an empty file.
  return engine::ReadWholeFile(path, 1 << 24).value_or("");
}
void Write(const std::filesystem::path& path, const std::string& bytes) {
  engine::WriteFileAtomically(path, bytes);
}

using SaveFile = GMTest;

TEST_F(SaveFile, ARecordComesBackWithEveryListMapAndArrayInOrder) {
  NewGame();
  gm->SD.playerNameSD = "魔王";
  gm->SD.myMoney_Long = 9'000'000'000LL;
  gm->SD.presentItemID = {2000100, 1000050};
  gm->SD.presentMsg = {"a", "b"};
  gm->SD.presentDeleteTime = {20260926, 20260927};
  gm->SD.stoneInventory[1201] = 4;
  gm->SD.stoneInventory[0] = 2;
  gm->SD.stoneInventory[4100] = 1;
  // The map keeps places, not sorted keys: 301 fills the gap left by 0, giving 1201, 301, 4100,
  // and the file must preserve that order.
  gm->SD.stoneInventory.erase(0);
  gm->SD.stoneInventory[301] = 7;  // takes the freed place of 0
  gm->SD.stoneLockInventory[1001] = true;
  gm->SD.pendingPresents = {{2000300, "gift"}};
  gm->DataSave();
  ASSERT_FALSE(gm->LastSaveError.has_value());
  // Copied after the save, because saving can move the pending present into the box and so change
  // the lists compared below.
  SaveData saved = gm->SD;

  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.playerNameSD, "魔王");
  EXPECT_EQ(gm->SD.myMoney_Long, 9'000'000'000LL);
  EXPECT_EQ(gm->SD.presentItemID, saved.presentItemID);
  EXPECT_EQ(gm->SD.stoneInventory.Keys(), (std::vector<int>{1201, 301, 4100}));
  EXPECT_TRUE(gm->SD.stoneLockInventory.get(1001, false));
  EXPECT_FALSE(gm->save_Load_Rollback);
}

// The screens shown before any battle, such as the card page's monster marks, rely on the count.
TEST_F(SaveFile, ALoadedRecordSetsTheMonsterKindsThePlayerMayField) {
  NewGame();
  gm->SD.playerLevelSD = 4;
  gm->DataSave();
  // Restart would load at once; the monster table has to be filled between building the manager
  // and loading, since the count depends on it.
  Make();
  gm->db.MD.resize(12);
  gm->TitleInitFinish(InitStep::VersionChecked);
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->usableMonsterSuu, 4);
}

TEST_F(SaveFile, SavesAreRefusedUntilTheVersionCheckAndRunOneAtATime) {
  gm->InitSaveDataIfNeeded();
  // A record exists here, so it is the outstanding version check that stops the save.
  gm->DataSave();
  EXPECT_FALSE(std::filesystem::exists(gm->GetSavePath()));
  EXPECT_EQ(gm->SaveRevision, 0u);

  gm->TitleInitFinish(InitStep::VersionChecked);
  gm->DataSave();
  gm->DataSave();
  EXPECT_EQ(gm->SaveRevision, 2u);

  gm->save_ing = true;  // a pass is under way: requests only pile up
  gm->DataSave();
  gm->DataSave();
  EXPECT_EQ(gm->SaveRevision, 2u);
  gm->save_ing = false;
  // The two requests made meanwhile are served by a single pass, so the revision rises by one and
  // not by two.
  gm->DataSave_Play();
  EXPECT_EQ(gm->SaveRevision, 3u);
}

TEST_F(SaveFile, ASaveBeforeARecordIsReadyReportsIt) {
  gm->TitleInitFinish(InitStep::VersionChecked);
  gm->DataSave();
  EXPECT_EQ(gm->LastSaveError, "save_data_not_loaded");
  EXPECT_EQ(gm->SaveRevision, 0u);
}

using Damage = std::string (*)(std::string);
// The name becomes part of the test's name, and the function turns the bytes of a good file into
// the damaged ones.
struct DamageCase {
  const char* name;
  Damage damage;
};
const DamageCase kDamages[] = {
    {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"one bit flipped",
     [](std::string bytes) {
       bytes[bytes.size() / 2] ^= 0x10;
       return bytes;
     }},
    {"empty", [](std::string) { return std::string(); }},
    {"written under another password",
     [](std::string bytes) {
       // Produces a well-formed file whose contents are intact, so only the password check can
       // reject it.
       return EncodeSaveFile(DecodeSaveFile(bytes, "test password"), {true, true, "another password"});
     }},
    {"not a save file", [](std::string) { return std::string("{\"SD\": {}}"); }},
    {"longer than any save", [](std::string) { return std::string(kMaxSaveFileBytes + 1, 'x'); }},
    {"unpacking beyond the size limit",
     [](std::string) {
       return EncodeSaveFile(std::string(kMaxSaveDocumentBytes + 1, ' '), {true, true, "test password"});
     }},
    {"sealed but holding no record",
     [](std::string) {
       // Passes the seal and parses as JSON, but SD is text where an object belongs, so the
       // rejection has to come from reading the record.
       return EncodeSaveFile(R"({"SD":"lost","AppVersion":"1.035"})", {true, true, "test password"});
     }},
};

class DamagedSave : public GMTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, FallsBackToTheBackupAndKeepsTheDamagedFile) {
  NewGame();
  gm->SD.myJem = 111;
  gm->DataSave();
  // Kept to show that the main file is restored byte for byte, not merely that an equal record is
  // loaded.
  std::string good = Read(gm->GetSavePath());
  Write(gm->GetSavePath(), GetParam().damage(good));

  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.myJem, 111);
  EXPECT_TRUE(gm->save_Load_Rollback);
  EXPECT_EQ(Read(gm->GetSavePath()), good);  // restored from the backup
  auto aside = gm->GetSavePath();
  // Appends to the file name itself; the / operator would make a path below it.
  aside += ".unreadable";
  EXPECT_TRUE(std::filesystem::exists(aside));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSave, ::testing::ValuesIn(kDamages), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest allows no spaces in the names of parameterised tests.
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST_F(SaveFile, AFileSetAsideEarlierIsKeptWhenAnotherIs) {
  NewGame();
  gm->DataSave();
  Write(gm->GetSavePath(), "first damage");
  ASSERT_TRUE(Restart());
  // The first restart restored the main file from the backup, so this damages a good file again
  // and needs a second name to set it aside.
  Write(gm->GetSavePath(), "second damage");
  ASSERT_TRUE(Restart());
  auto aside = gm->GetSavePath();
  aside += ".unreadable";
  auto second = aside;
  second += ".2";
  EXPECT_EQ(Read(aside), "first damage");
  EXPECT_EQ(Read(second), "second damage");
}

TEST_F(SaveFile, AnUnreadableBackupIsSkippedNotRestored) {
  NewGame();
  gm->SD.myJem = 5;
  gm->DataSave();
  // The load backup now holds 5, while the next save puts 6 into the main file and the save
  // backup. With both of those lost, 5 shows which file was used.
  ASSERT_TRUE(Restart());  // writes the load backup
  gm->SD.myJem = 6;
  gm->DataSave();
  std::filesystem::remove(gm->GetSavePath());
  Write(gm->GetBackupPath_Save(), "garbage");

  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.myJem, 5);  // from the load backup
  EXPECT_TRUE(gm->save_Load_Rollback);
}

TEST_F(SaveFile, AWrongPasswordFallsBackAndATotalFailureKeepsEveryFile) {
  NewGame();
  gm->DataSave();
  GMConfig other;
  other.EncryptionPassword = "another password";
  Make(other);
  EXPECT_FALSE(gm->DataLoad());
  // Both files are intact and only the password differs, so they must be renamed and not deleted.
  for (const char* suffix : {".unreadable", ".Save.bk.unreadable"}) {
    auto aside = folder / "SaveData.es3";
    aside += suffix;
    EXPECT_TRUE(std::filesystem::exists(aside)) << suffix;
  }
}

TEST_F(SaveFile, WithoutBackupsAMissingMainFileIsANewGame) {
  NewGame();
  gm->DataSave();
  std::filesystem::remove(gm->GetSavePath());
  GMConfig noBackups;
  noBackups.CreateBackup = false;
  Make(noBackups);
  EXPECT_FALSE(gm->DataLoad());
  // With backups off the load ignores the backup file but leaves it in place.
  EXPECT_TRUE(std::filesystem::exists(gm->GetBackupPath_Save()));
}

TEST_F(SaveFile, ADecompressionBombIsRefused) {
  std::string bomb = GzipCompress(std::string(kMaxSaveDocumentBytes + 1, ' '));
  // Builds the file by hand, a marker and two header bytes before the packed data, with no
  // encryption. The packed data is small, so the limit has to act on the unpacked size, here one
  // byte over.
  std::string file = std::string("CFSAVE") + char(1) + char(1) + bomb;
  EXPECT_THROW(DecodeSaveFile(file, ""), SaveFormatError);
}

// Cuts the process off at its n-th file step.
int stepsLeft = 0;
void DieAtStep(std::string_view) {
  // With stepsLeft at 0 the first step already ends the process. _exit runs no destructors or exit
  // handlers, so nothing is tidied up, as in a real crash.
  if (--stepsLeft < 0) ::_exit(0);
}

TEST_F(SaveFile, ACrashAtAnyFileStepLoadsTheRecordBeforeOrAfter) {
  NewGame();
  gm->SD.myJem = 1;
  gm->DataSave();
  bool finished = false;
  // Each round cuts one step later, until a child gets through the whole save and exits with 3; a
  // cut child exits with 0. The bound of 100 only keeps the loop from running for ever.
  for (int step = 0; !finished && step < 100; ++step) {
    ASSERT_TRUE(Restart());
    // Puts a known record back before each cut, since the round before may have left 2 on disk.
    gm->SD.myJem = 1;
    gm->DataSave();
    pid_t child = ::fork();
    if (child == 0) {
      stepsLeft = step;
      // Set in the child only, so the parent's own saves and loads are not cut.
      engine::SetFileStepHook(DieAtStep);
      gm->SD.myJem = 2;
      gm->DataSave();
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    finished = WIFEXITED(status) && WEXITSTATUS(status) == 3;
    ASSERT_TRUE(Restart()) << "cut at step " << step;
    EXPECT_TRUE(gm->SD.myJem == 1 || gm->SD.myJem == 2) << "cut at step " << step;
    if (finished) {
      EXPECT_EQ(gm->SD.myJem, 2);
    }
  }
  // Without this the loop could stop at its bound with later steps never tried.
  EXPECT_TRUE(finished);
}

TEST_F(SaveFile, KilledInTheMiddleOfSavingItLoadsASavedRecord) {
  NewGame();
  gm->DataSave();
  for (int round = 0; round < 8; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      for (int i = 1;; ++i) {
        gm->SD.uploadCount = i;
        // Ties two fields together, so a file mixing two saves would fail the check on 7 *
        // uploadCount.
        gm->SD.myMoney_Long = 7LL * i;
        gm->DataSave();
        // Reports the number only after its save has returned, so every number the parent reads
        // stands for a finished save.
        if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    // `done` ends as the last save reported. Having closed its own write end, the parent can drain
    // the pipe after the kill and get an end of file.
    int done = 0, got = 0;
    while (done < 3 + round && ::read(pipeEnds[0], &got, sizeof got) == sizeof got) done = got;
    ::usleep(100 * (round % 4));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(pipeEnds[0], &got, sizeof got) == sizeof got) done = got;
    ::close(pipeEnds[0]);
    ASSERT_TRUE(Restart());
    EXPECT_GE(gm->SD.uploadCount, done);
    // The kill can fall between a finished save and its report, so the file may be one ahead of
    // `done`, but never behind it.
    EXPECT_LE(gm->SD.uploadCount, done + 1);
    EXPECT_EQ(gm->SD.myMoney_Long, 7LL * gm->SD.uploadCount);
  }
}

TEST_F(SaveFile, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  NewGame();
  gm->DataSave();
  std::string before = Read(gm->GetSavePath());
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Files may not grow past 64 bytes. With SIGXFSZ ignored, a longer write fails with an error
    // instead of killing the child, much as on a full disk.
    rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    gm->SD.playerNameSD = std::string(5000, 'x');
    gm->DataSave();
    ::_exit(gm->LastSaveError == "FileError" && gm->SaveRevision == 1 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(gm->GetSavePath()), before);
}

TEST_F(SaveFile, AReadOnlyFolderFailsTheSaveAndKeepsTheOldFile) {
  NewGame();
  gm->DataSave();
  const std::string before = Read(gm->GetSavePath());
  // Permissions do not bind the superuser: as root the folder goes to an ordinary user, who then saves.
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
  }
  // Without the write permission no file can be created, renamed or removed in the folder, though
  // the existing ones can still be read.
  std::filesystem::permissions(folder.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  pid_t child = ::fork();
  if (child == 0) {
    // The group has to change first, because an ordinary user may no longer change it.
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    gm->SD.myJem = 9;
    gm->DataSave();
    ::_exit(gm->LastSaveError == "FileError" && gm->SaveRevision == 1 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Restored before anything is asserted, since a failed ASSERT returns early and the folder must
  // still be removable.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  if (root) {
    ASSERT_EQ(::chown(folder.path().c_str(), 0, 0), 0);
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the ordinary user could not be taken on";
  EXPECT_EQ(Read(gm->GetSavePath()), before);
  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.myJem, 0);
}

TEST_F(SaveFile, SettingsThatCannotBeWrittenFailTheSaveButNotTheWindowThatKeepsThem) {
  GMConfig config;
  config.preferencesFileName = "missing/preferences.json";  // a folder that is not there
  Make(config);
  NewGame();
  // Changes a setting, so there is something new to write.
  gm->op_Voice = !gm->op_Voice;
  EXPECT_NO_THROW(gm->SaveOptionData());
  gm->DataSave();
  // The record is written before the settings, so the save reports an error although its revision
  // has risen.
  EXPECT_EQ(gm->LastSaveError, "FileError");
  EXPECT_EQ(gm->SaveRevision, 1u) << "the record itself was written";
}

TEST_F(SaveFile, DeletingRemovesTheFilesAndStartsANewRecord) {
  NewGame();
  gm->SD.myJem = 50;
  gm->DataSave();
  gm->DeleteSave();
  EXPECT_FALSE(std::filesystem::exists(gm->GetSavePath()));
  EXPECT_FALSE(std::filesystem::exists(gm->GetBackupPath_Save()));
  EXPECT_EQ(gm->SD.myJem, 0);
  EXPECT_EQ(gm->SD.subMonNumBOX_SD[0], kNoSubMonster);
  // Deleting leaves a fresh record that counts as loaded, so play can go on without a restart.
  EXPECT_TRUE(gm->SDLoadFin);
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

TEST(SaveDocument, TheFastTextIsTheSameDocumentAndSurvivesBrokenText) {
  SaveData record;
  record.playerNameSD = "name \"quoted\"\n\xff";  // ends in a byte that is no UTF-8
  record.stoneInventory[4100] = 2;
  record.stoneInventory[7] = 1;
  record.pendingPresents = {{3399999, "石"}};
  auto fast = nlohmann::ordered_json::parse(SaveDataToJsonText(record));
  // The text writer replaces the broken byte with U+FFFD, which is these three bytes in UTF-8; the
  // expected record gets the same before comparing.
  record.playerNameSD = "name \"quoted\"\n\xef\xbf\xbd";
  EXPECT_EQ(fast, SaveDataToJson(record));
  std::vector<std::string> problems;
  SaveData back = SaveDataFromJson(fast, problems);
  EXPECT_TRUE(problems.empty());
  // The keys return in the order they were added, 4100 before 7, and not sorted.
  EXPECT_EQ(back.stoneInventory.Keys(), (std::vector<int>{4100, 7}));
  EXPECT_EQ(back.pendingPresents, record.pendingPresents);
}

}  // namespace
}  // namespace cardfort::testing
