#pragma once
// Lookup of identifiers in long lists (key files of up to 10^5 identifiers) without a linear
// scan per lookup. The result is that of FIND_IN_LIST: the first element equal to the text as
// blank-padded texts, letter case significant.
//
// A hash index is built on the first lookup in a list (or by index_identifiers) and kept for
// later lookups in the same list (recognised by its address, its size and a sample of its
// content). Every hit is checked against the list and every miss is confirmed by a scan, so
// an index that has gone stale is rebuilt. A caller that rewrites elements of a list in
// place, keeping its address and size, calls reset_identifier_index() before looking up in
// it again.
#include <string>
#include <string_view>

// Position (1-based) of the first of list[0..n-1] that equals text, 0 when none does.
int find_identifier(const std::string* list, int n, std::string_view text);

// Builds the index of list[0..n-1] now, unless it is kept already, so that the first lookup
// costs no more than the others (a caller that has just read a key list).
void index_identifiers(const std::string* list, int n);

// Forgets every index (tests, and callers that rewrite a list in place).
void reset_identifier_index();
