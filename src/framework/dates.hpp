#pragma once
// Date and time texts of the run framework. Date forms: yymmdd, ccyymmdd, dd-MMM-yy and
// dd-MMM-ccyy (MMM the upper-case English month abbreviation).
#include <string>
#include <string_view>

// Today's date as ccyymmdd, cut or padded to TEXT's length.
void TODAY_DIGITS(std::string& text);
// Today's date as dd-MMM-ccyy; TEXT stays blank when shorter than 11 characters.
void TODAY_TEXT(std::string& text);
// The time of day as hh:mm:ss in the first 8 characters; the rest blank.
void NOW_TEXT(std::string& text);
// Converts IN between the digit and the month-name forms: yymmdd to dd-MMM-yy, ccyymmdd to
// dd-MMM-ccyy and back. OUT is left as it was when IN's form is not recognised, when OUT is
// too short, or when a digit form holds no month 1 to 12.
void CONVERT_DATE(std::string_view in, std::string& out);
// OP "FORMAT", "LONG", "SHORT", "DIF" or "JULIAN" (any letter case) on DATE1 (ccyymmdd or
// dd-MMM-ccyy) and, for "DIF", DATE2; "LONG" and "SHORT" write DATE2, which may be the same
// variable as DATE1. RESULT is -1 for a date that cannot be read or an unknown OP.
void DATE_OPERATION(std::string_view op, std::string_view date1, std::string& date2,
                    int& result);
// T becomes the processor time used so far in hundredths of a second, minus T on entry.
void CPU_CENTISECONDS(int& t);
// Day number of a date (integer arithmetic); the Julian day number from 1 March 1900 to
// 28 February 2100.
int DAY_NUMBER(int day, int month, int year);
