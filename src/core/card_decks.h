#pragma once

#include "content/card_data.h"

namespace cardfort {

class GM;

// Empties the battle's decks and every card's count of copies drawn.
void ListCardInit(GM& gm);
// The starting monsters' cards, the waiting kinds' entry cards and the party sub-monsters' cards.
void ListCardSet(GM& gm);

void ListCardAddMonster(GM& gm, int mon);
void ListCardAdd(GM& gm, int mon, int card);
// The card record of an id, or null when the id names no card.
CardData* ReturnCardData(GM& gm, int id);
CardData* ReturnCardData_Sub(GM& gm, int id);

}  // namespace cardfort
