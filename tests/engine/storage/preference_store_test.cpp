/*
 * Checks that preferences survive in their file, that a flush without changes writes nothing, and
 * that a file which cannot be parsed is moved out of the way.
 */
#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>

#include "engine/storage/atomic_file.h"
#include "support/temp_folder.h"

namespace cardfort::engine {
namespace {

TEST(PreferenceStore, KeepsIntsAndTextsAcrossReopening) {
  TempFolder folder;
  {
    PreferenceStore store(folder / "prefs.json");
    store.SetInt("lang", 1);
    store.SetString("startup_player_id", "abc");
    store.Flush();
  }
  // The first store is already destroyed, so these values can only come from the file.
  PreferenceStore again(folder / "prefs.json");
  EXPECT_EQ(again.GetInt("lang", 0), 1);
  EXPECT_EQ(again.GetString("startup_player_id", ""), "abc");
  EXPECT_EQ(again.GetInt("missing", 42), 42);
  // Asking with a fallback of 42 must not have stored the key.
  EXPECT_FALSE(again.HasKey("missing"));
}

TEST(PreferenceStore, WritesOnlyWhenSomethingChanged) {
  TempFolder folder;
  PreferenceStore store(folder / "prefs.json");
  store.SetInt("a", 1);
  store.Flush();
  // Setting the value it already holds leaves nothing to write, so the count stays at 1.
  store.SetInt("a", 1);
  store.Flush();
  EXPECT_EQ(store.writes(), 1);
  store.DeleteAll();
  store.Flush();
  EXPECT_EQ(store.writes(), 2);
  EXPECT_FALSE(PreferenceStore(folder / "prefs.json").HasKey("a"));
}

TEST(PreferenceStore, SetsAnUnreadableFileAsideAndStartsEmpty) {
  TempFolder folder;
  WriteFileAtomically(folder / "prefs.json", "{not json");
  PreferenceStore store(folder / "prefs.json");
  EXPECT_FALSE(store.HasKey("lang"));
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.bad"));
}

}  // namespace
}  // namespace cardfort::engine
