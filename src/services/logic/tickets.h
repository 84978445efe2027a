#pragma once

#include <string>

// Tickets are random texts handed to a caller once; the database keeps only their digest, so a copy of
// the database lets no one call as a player.
namespace cardfort {

inline constexpr std::size_t kTicketLength = 40;

std::string NewTicket();
std::string TicketDigest(const std::string& ticket);

}  // namespace cardfort
