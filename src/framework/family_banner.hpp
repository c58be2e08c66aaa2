#pragma once
// The product family's banner: the name PORVA in large letters of asterisks, ten rows.
#include <string>
#include <vector>

// Ten rows of 100 characters, for the long front page.
const std::vector<std::string>& long_family_banner();
// Ten rows of 72 characters, a narrower drawing for the short front page.
const std::vector<std::string>& short_family_banner();
