/*
 * Makes tickets from random tokens and turns a ticket into its SHA-256 hex digest.
 */
#include "services/logic/tickets.h"

#include "services/crypto.h"

namespace cardfort {

std::string NewTicket() { return RandomToken(kTicketLength); }

std::string TicketDigest(const std::string& ticket) { return Sha256Hex(ticket); }

}  // namespace cardfort
