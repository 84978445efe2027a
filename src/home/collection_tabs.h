#pragma once

namespace cardfort {

class HomeManager;

// Puts the collection's screens into the home tabs that show them (the gacha into the shop tab, the
// equipment into its tab), links them to the home controller and adds their start-up and tab set-ups.
void MountCollectionTabs(HomeManager& home);

}  // namespace cardfort
