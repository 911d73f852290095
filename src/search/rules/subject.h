#pragma once
// The subject (title) index: a plain module with file-level state over
// MASTER.NDX (one front-coded 6-byte key per 6,144-byte block) and
// SSUBJECT.NDX (subject records in ascending order of their normalised key)
// in the data folder of disc 1. A topic search forgives case, punctuation,
// leading articles, plural and possessive endings, hyphens, Jr. and Sr., and
// finds personal names typed either way round; it ranks the candidates by
// match class, plural level and score and keeps at most 100 headings.
//
// Results stay valid until the next search. Every message goes through the
// content services' message box (ShowKeywordMessage); nothing throws at the
// caller. One thread only.

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CReferenceList;
class CSubjectIndexReference;

inline constexpr DWORD kSubjBlockBytes = 6144;
inline constexpr DWORD kSubjMaxReadBytes = 62000;
inline constexpr int kSubjMaxCandidates = 2000;
inline constexpr int kSubjMaxResults = 100;
inline constexpr int kSubjMaxScore = 2047;

// Record flag bits.
inline constexpr BYTE kSubjRaise = 0x01;
inline constexpr BYTE kSubjNotPreferred = 0x02;
inline constexpr BYTE kSubjSeniorHeading = 0x04;  // a query's "Sr." ranks it lower
inline constexpr BYTE kSubjJuniorHeading = 0x08;  // a query's "Jr." ranks it lower
inline constexpr BYTE kSubjNoPlural = 0x10;
inline constexpr BYTE kSubjMayLead = 0x40;

// Sub-entry links that are no article number.
inline constexpr LONG kSubjNoLink = 0;
inline constexpr LONG kSubjSeeAlso = -1;
inline constexpr LONG kSubjSee = -2;
inline constexpr LONG kSubjCrossReference = -3;

struct SubjSubEntry {
    LONG link = 0;
    DWORD hit = 0;
    BYTE extra = 0;
    std::string text;
};

struct SubjRecord {
    BYTE flags = 0;
    DWORD value = 0;
    std::string key;
    std::string heading;
    std::vector<SubjSubEntry> subEntries;
};

// Parses one record from its bytes; false when it is cut short or its
// count of sub-entries does not fit its size.
bool subj_parse_record(const BYTE* bytes, std::size_t available, SubjRecord& record);

// What normalising a query noticed.
struct SubjNormalized {
    std::string text;
    bool hasComma = false;
    bool juniorRemoved = false;
    bool seniorRemoved = false;
};
SubjNormalized subj_normalize_title(const std::string& title);
// "CHARLES DE GAULLE" -> "GAULLE, CHARLES DE"; empty when there is none.
std::string subj_invert_name(const std::string& normalized);

int subj_open();
void subj_close();
// Topic mode (0): results in the result table, returns 0. Other modes: the
// value of the first record whose key is not below the title.
DWORD subj_search(const char* title, int mode);
int subj_result_count();
// The record of result n and its rank (class bits 0-2, plural level 3-4,
// score 5-15); none out of range.
const SubjRecord* subj_result(int n);
WORD subj_result_rank(int n);
// Fills the reference from result n: heading, sub-entry count, the result
// it comes from. FALSE out of range.
BOOL subj_get_entry(int n, CSubjectIndexReference& reference);
// One reference per sub-entry of the result the reference comes from.
void subj_make_references(const CSubjectIndexReference& reference, CReferenceList& list);
