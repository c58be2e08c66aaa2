#pragma once
// Reading and writing REAL values of the records of a direct-access file open on a unit.
// Status 0, or minus the positive error number of the failed transfer (RDAREC also -1 for a
// bad record number or word position). Messages go to message_unit when it is 0 or more.

// Reads the first max(n, 0) words of record irec into values (one block read).
void RRAREC(int irec, int unit, float* values, int n, int message_unit, int& status);

// Writes values as the first max(n, 0) words of record irec (the rest of the record is zero).
void WRAREC(int irec, int unit, const float* values, int n, int message_unit, int& status);

// Reads max(n, 0) words of record irec beginning at word iprec.
void RDAREC(int irec, int unit, int iprec, float* values, int n, int message_unit, int& status);
