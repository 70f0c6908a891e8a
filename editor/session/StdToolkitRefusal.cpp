/*
 * Rewords a toolkit message by cutting its leading action name and replacing each "insensitive"
 * with "disabled".
 */
#include "StdToolkitRefusal.h"

std::string StdToolkitRefusal::Why(const std::string& message) {
  std::string why = message;
  const std::size_t said = why.find(" refused: ");
  // Cut only after a single word, so "Set refused: x" gives "x"; 10 is the length of " refused: ".
  if (said != std::string::npos && why.find(' ') == said) why = why.substr(said + 10);
  for (std::size_t at = why.find("insensitive"); at != std::string::npos;
       at = why.find("insensitive", at))
    why.replace(at, 11, "disabled");
  return why;
}
